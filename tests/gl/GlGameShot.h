// The game run on the OpenGL device (offscreen) in a game folder for a
// fixed number of frames, with the screen read after the last frame's
// drawing, and the picture kept in the build folder for a person to look at.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DRUX_Impl.h"
#include "engine/resources/druxMusicMgr.h"
#include "launch/CApp.h"
#include "support/GlTestBackend.h"
#include "tools/contentgen/Image.h"

namespace test {

struct GlGameShot {
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, top row first
    int width = 0, height = 0;
    bool ran = false;

    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    int Channel(int x, int y, int shift) const { return int(At(x, y) >> shift & 0xFF); }
    // Written as build/.../artifacts/<name>; gives its path.
    std::filesystem::path SavePng(const std::string& name) const {
        contentgen::Image image(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) image.Set(x, y, At(x, y) | 0xFF000000u);
        const std::filesystem::path out = std::filesystem::path(TAVRIL_BINARY_DIR) / "artifacts" / name;
        std::filesystem::create_directories(out.parent_path());
        const std::vector<uint8_t> png = image.EncodePng();
        std::ofstream(out, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        return out;
    }
};

namespace detail {

class ShotApp : public CApp {
public:
    ShotApp(int frames, GlTestBackend* gl, std::function<void(CApp&)> setUp)
        : framesLeft_(frames), gl_(gl), setUp_(std::move(setUp)) {}
    bool Startup() override {
        if (!CApp::Startup()) return false;
        if (setUp_) setUp_(*this);
        return true;
    }
    bool Update(float dt) override {
        CApp::Update(dt);
        return --framesLeft_ <= 0;
    }
    bool Draw() override {
        CApp::Draw();
        if (framesLeft_ == 1 && gl_->Gpu()) {
            gl_->DrawableSize(&shot.width, &shot.height);
            shot.pixels.assign(size_t(shot.width) * size_t(shot.height), 0);
            gl_->Gpu()->ReadScreen({0, 0, shot.width, shot.height}, shot.pixels.data());
        }
        return false;
    }
    GlGameShot shot;

private:
    int framesLeft_;
    GlTestBackend* gl_;
    std::function<void(CApp&)> setUp_;
};

}  // namespace detail

// Runs the game in folder on a desktop of desktopW x desktopH for frames
// frames; setUp runs right after the start-up, when the screens and the
// menu windows exist.
inline GlGameShot RunGameOnGl(const std::filesystem::path& folder, int desktopW, int desktopH, int frames,
                              std::function<void(CApp&)> setUp = {}) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);  // the game runs in its folder
    auto* drux = static_cast<DRUX_Impl*>(AcquireDrux(1));
    auto backend = std::make_unique<GlTestBackend>(desktopW, desktopH);
    GlTestBackend* gl = backend.get();
    drux->UseBackend(std::move(backend));
    auto* app = new detail::ShotApp(frames, gl, std::move(setUp));
    const bool ran = app->Run(nullptr, "Tavril");
    EXPECT_TRUE(ran) << SDL_GetError();
    GlGameShot shot = app->shot;
    shot.ran = ran;
    delete app;
    delete gMusicMgr;
    gMusicMgr = nullptr;
    drux->DropRef();
    std::filesystem::current_path(previous);
    return shot;
}

}  // namespace test
