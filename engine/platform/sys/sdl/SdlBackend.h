// The SDL2 + OpenGL 3.3 core backend for players.
#pragma once

#include <SDL.h>

#include "engine/platform/sys/System.h"

namespace sys {

class SdlBackend final : public Backend {
public:
    const char* Name() const override { return "sdl"; }
    uint32_t Ticks() override { return SDL_GetTicks(); }
    void Sleep1ms() override { SDL_Delay(1); }
    void SpinWait() override {}
    bool OpenWindow(const WindowConfig&) override { return false; }
    void CloseWindow() override {}
    void HideWindow() override {}
    bool HasWindow() const override { return false; }
    void* NativeWindow() const override { return nullptr; }
    void SetTitle(const char*) override {}
    void SetIcon(int) override {}
    bool SetFullscreen(bool) override { return false; }
    void DrawableSize(int* w, int* h) const override { *w = 1024; *h = 768; }
    void DesktopSize(int* w, int* h) const override { *w = 1024; *h = 768; }
    void SetCursorVisible(bool) override {}
    bool PollEvent(Event*) override { return false; }
    void CaptureMouse(bool) override {}
    void WarpMouse(int, int) override {}
    void MouseWindowPosition(int* x, int* y) const override { *x = 0; *y = 0; }
    bool MouseHasFocus() const override { return false; }
    int PowerStatus() override { return -2; }
    void ShowMessageBox(const char*, const char*) override {}
    bool OpenWithShell(const char*) override { return false; }
    GpuDevice* Gpu() override { return nullptr; }
    void Present() override {}
    bool SetSwapInterval(int) override { return false; }
    bool AudioOutputWanted() const override { return true; }
};

}  // namespace sys
