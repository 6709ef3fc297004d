// A small backend of the tests' own for drawing on OpenGL offscreen: an SDL
// window with the GL device and nothing else (no input, a counting clock).
// Presenting leaves the back buffer in place, so tests can read it after a
// frame. Header-only: the GL tests and the benchmarks share it.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/platform/sys/System.h"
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
    // Moves the clock on by more than the one tick every reading adds.
    void AdvanceClock(uint32_t ms) { ticks_ += ms; }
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
