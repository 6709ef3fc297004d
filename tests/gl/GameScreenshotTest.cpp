// The game running on the OpenGL device (offscreen) on the generated sample
// folder, on a wide desktop: the side pieces cover the bars. A screenshot
// of the last frame is left in the build folder for a person to look at.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "GlFixture.h"
#include "launch/CApp.h"
#include "engine/resources/druxMusicMgr.h"
#include "tools/contentgen/content/Content.h"

namespace {

// Runs a fixed number of frames, reads the screen after the last one's
// drawing, and ends.
class ShotApp : public CApp {
public:
    ShotApp(int frames, test::GlTestBackend* gl) : framesLeft_(frames), gl_(gl) {}
    bool Update(float dt) override {
        CApp::Update(dt);
        return --framesLeft_ <= 0;
    }
    bool Draw() override {
        CApp::Draw();
        if (framesLeft_ == 1 && gl_->Gpu()) {
            gl_->DrawableSize(&width, &height);
            shot.assign(size_t(width) * size_t(height), 0);
            gl_->Gpu()->ReadScreen({0, 0, width, height}, shot.data());
        }
        return false;
    }
    std::vector<uint32_t> shot;
    int width = 0, height = 0;

private:
    int framesLeft_;
    test::GlTestBackend* gl_;
};

TEST(GameScreenshot, RunningGameOnAWideScreen) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::filesystem::path folder = std::filesystem::path(TAVRIL_BINARY_DIR) / "artifacts" / "game";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    contentgen::GameFolder game;
    std::string error;
    ASSERT_TRUE(contentgen::BuildGameContent(game, &error)) << error;
    ASSERT_TRUE(game.Write(folder, &error)) << error;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);  // the game runs in its folder

    auto* drux = static_cast<DRUX_Impl*>(AcquireDrux(1));
    auto backend = std::make_unique<test::GlTestBackend>(1280, 720);
    test::GlTestBackend* gl = backend.get();
    drux->UseBackend(std::move(backend));
    auto* app = new ShotApp(30, gl);
    EXPECT_TRUE(app->Run(nullptr, "Tavril")) << SDL_GetError();
    const std::vector<uint32_t> shot = app->shot;
    const int w = app->width, h = app->height;
    delete app;
    delete gMusicMgr;
    gMusicMgr = nullptr;
    drux->DropRef();
    std::filesystem::current_path(previous);

    ASSERT_EQ(w, 1280);
    ASSERT_EQ(h, 720);
    ASSERT_EQ(shot.size(), size_t(w) * size_t(h));
    contentgen::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.Set(x, y, shot[size_t(y) * size_t(w) + size_t(x)] | 0xFF000000u);
    const std::vector<uint8_t> png = image.EncodePng();
    const std::filesystem::path out = std::filesystem::path(TAVRIL_BINARY_DIR) / "artifacts" / "game-screenshot.png";
    std::ofstream(out, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    RecordProperty("screenshot", out.string());

    // 4:3 in 1280 x 720 leaves bars of 160 pixels; the side pieces fill them
    // with their deep blue, and their golden rims border the logical screen.
    auto channel = [&](int x, int y, int shift) { return int(shot[size_t(y) * size_t(w) + size_t(x)] >> shift & 0xFF); };
    for (int y : {40, 360, 700}) {
        EXPECT_GT(channel(20, y, 0), channel(20, y, 16)) << "left bar at y " << y << " is water blue";
        EXPECT_GT(channel(1259, y, 0), channel(1259, y, 16)) << "right bar at y " << y << " is water blue";
        EXPECT_GT(channel(157, y, 16), 150) << "the left piece's golden rim at y " << y;
        EXPECT_GT(channel(1122, y, 16), 150) << "the right piece's golden rim at y " << y;
    }
}

}  // namespace
