// The renderer on the OpenGL device, offscreen: SDL's EGL-based offscreen
// video driver gives a real 3.3-core context on Mesa's software rasteriser
// with no display, and its output is the same from run to run. The backend
// here is a small one of the tests' own (an SDL window and the GL device,
// no input); presenting leaves the back buffer in place to be read.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/sys/sdl/GlDevice.h"

namespace test {

class GlTestBackend final : public sys::Backend {
public:
    explicit GlTestBackend(int desktopW, int desktopH) : desktopW_(desktopW), desktopH_(desktopH) {}
    ~GlTestBackend() override { CloseWindow(); }

    const char* Name() const override { return "gl-test"; }
    uint32_t Ticks() override { return ++ticks_; }
    void Sleep1ms() override { ++ticks_; }
    void SpinWait() override { ++ticks_; }

    bool OpenWindow(const sys::WindowConfig& config) override {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        videoStarted_ = true;
        sys::PrepareGlAttributes(config.depthBuffer);
        const int w = config.fullscreen ? desktopW_ : config.width;
        const int h = config.fullscreen ? desktopH_ : config.height;
        windowedW_ = config.width;
        windowedH_ = config.height;
        window_ = SDL_CreateWindow("gl test", 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window_) gpu_ = sys::CreateGlDevice(window_, config.depthBuffer);
        if (!gpu_) {
            CloseWindow();
            return false;
        }
        return true;
    }
    void CloseWindow() override {
        gpu_.reset();
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoStarted_ = false;
    }
    void HideWindow() override {}
    bool HasWindow() const override { return window_ != nullptr; }
    void* NativeWindow() const override { return window_; }
    void SetTitle(const char*) override {}
    void SetIcon(int) override {}
    // The offscreen driver has no real full screen: the window takes the
    // desktop's size, which is what the renderer sees of a switch.
    bool SetFullscreen(bool on) override {
        if (!window_) return false;
        SDL_SetWindowSize(window_, on ? desktopW_ : windowedW_, on ? desktopH_ : windowedH_);
        return true;
    }
    void DrawableSize(int* w, int* h) const override {
        *w = *h = 0;
        if (window_) SDL_GL_GetDrawableSize(window_, w, h);
    }
    void DesktopSize(int* w, int* h) const override {
        *w = desktopW_;
        *h = desktopH_;
    }
    void SetCursorVisible(bool) override {}
    bool PollEvent(sys::Event*) override { return false; }
    void CaptureMouse(bool) override {}
    void WarpMouse(int, int) override {}
    void MouseWindowPosition(int* x, int* y) const override { *x = *y = 0; }
    bool MouseHasFocus() const override { return false; }
    int PowerStatus() override { return -2; }
    void ShowMessageBox(const char*, const char*) override {}
    bool OpenWithShell(const char*) override { return false; }
    GpuDevice* Gpu() override { return gpu_.get(); }
    void Present() override { ++presents_; }
    bool SetSwapInterval(int interval) override { return gpu_ && gpu_->SetSwapInterval(interval); }
    bool AudioOutputWanted() const override { return false; }

    SDL_Window* Window() const { return window_; }
    int Presents() const { return presents_; }

private:
    int desktopW_, desktopH_;
    int windowedW_ = 0, windowedH_ = 0;
    uint32_t ticks_ = 1000;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<GpuDevice> gpu_;
    int presents_ = 0;
};

}  // namespace test

class GlRender : public ::testing::Test {
protected:
    // A window of w x h (its drawable is the back buffer) on a desktop of
    // desktopW x desktopH (the size a switch to full screen gives).
    void Open(int w, int h, bool depth = true, int desktopW = 0, int desktopH = 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        drux_ = static_cast<DRUX_Impl*>(AcquireDrux(1));
        auto backend = std::make_unique<test::GlTestBackend>(desktopW ? desktopW : w, desktopH ? desktopH : h);
        backend_ = backend.get();
        drux_->UseBackend(std::move(backend));
        drux_->ChangeState(DRUX_STATE_FULLSCREEN, 0);
        drux_->ChangeState(DRUX_STATE_WIDTH, w);
        drux_->ChangeState(DRUX_STATE_HEIGHT, h);
        drux_->ChangeState(DRUX_STATE_DEPTHBUFFER, depth);
        ASSERT_TRUE(drux_->OpenPlatform()) << SDL_GetError();
        gpu_ = drux_->Render().Gpu();
        ASSERT_NE(gpu_, nullptr);
        w_ = w;
        h_ = h;
    }

    void TearDown() override {
        if (!drux_) return;
        if (drux_->HasWindow()) drux_->ClosePlatform();
        drux_->DropRef();
        drux_ = nullptr;
    }

    c_DRUX* Api() { return drux_; }

    // Back-buffer pixels, 0xAARRGGBB, top row first.
    std::vector<uint32_t> Read(int x, int y, int w, int h) {
        std::vector<uint32_t> out(static_cast<size_t>(w) * h);
        EXPECT_TRUE(gpu_->ReadScreen({x, y, w, h}, out.data()));
        return out;
    }
    uint32_t Pixel(int x, int y) { return Read(x, y, 1, 1)[0]; }

    static QuadRecord Quad(TextureHandle texture, int blend, float x, float y, float w, float h, uint32_t colour,
                           float z = 0) {
        QuadRecord q{};
        q.v[0] = {x, y, z, colour, 0, 0};
        q.v[1] = {x + w, y, z, colour, 1, 0};
        q.v[2] = {x + w, y + h, z, colour, 1, 1};
        q.v[3] = {x, y + h, z, colour, 0, 1};
        q.texture = texture;
        q.blend = blend;
        return q;
    }

    DRUX_Impl* drux_ = nullptr;
    test::GlTestBackend* backend_ = nullptr;
    GpuDevice* gpu_ = nullptr;
    int w_ = 0, h_ = 0;
};

// Channels within a tolerance, for blending that rounds.
inline ::testing::AssertionResult NearColour(uint32_t actual, uint32_t expected, int tolerance) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int a = static_cast<int>(actual >> shift & 0xFF), e = static_cast<int>(expected >> shift & 0xFF);
        if (std::abs(a - e) > tolerance) {
            char text[96];
            std::snprintf(text, sizeof text, "actual 0x%08X, expected 0x%08X (+-%d per channel)", actual, expected,
                          tolerance);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}
