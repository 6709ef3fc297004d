// The SDL2 + OpenGL 3.3 core backend for players.
#pragma once

#include <SDL.h>

#include <deque>
#include <memory>

#include "engine/platform/sys/System.h"

namespace sys {

class SdlBackend final : public Backend {
public:
    SdlBackend();
    ~SdlBackend() override;

    const char* Name() const override { return "sdl"; }
    uint32_t Ticks() override { return SDL_GetTicks(); }
    void Sleep1ms() override { SDL_Delay(1); }
    void SpinWait() override {}

    bool OpenWindow(const WindowConfig& config) override;
    void CloseWindow() override;
    void HideWindow() override;
    bool HasWindow() const override { return window_ != nullptr; }
    void* NativeWindow() const override { return window_; }
    void SetTitle(const char* cp1251Title) override;
    void SetIcon(int iconId) override;
    bool SetFullscreen(bool on) override;
    void DrawableSize(int* w, int* h) const override;
    void DesktopSize(int* w, int* h) const override;
    void SetCursorVisible(bool visible) override;

    bool PollEvent(Event* out) override;
    void CaptureMouse(bool on) override;
    void WarpMouse(int x, int y) override;
    void MouseWindowPosition(int* x, int* y) const override;
    bool MouseHasFocus() const override;

    int PowerStatus() override;
    void ShowMessageBox(const char* caption, const char* text) override;
    bool OpenWithShell(const char* target) override;

    GpuDevice* Gpu() override { return gpu_.get(); }
    void Present() override;
    bool SetSwapInterval(int interval) override;

    bool AudioOutputWanted() const override { return true; }

private:
    // Turns one SDL event into ours; false for events we do not pass on.
    bool Translate(const SDL_Event& ev, Event* out);
    bool TranslateKey(const SDL_KeyboardEvent& key, Event* out);
    // Characters typed without a key press of their own (input methods,
    // compose sequences) become key presses without a key code.
    void QueueText(const char* utf8);
    int LockMods() const;
    // Full screen at the desktop size, or the windowed client size centred.
    void PlaceWindow(bool fullscreen);

    SDL_Window* window_ = nullptr;
    std::unique_ptr<GpuDevice> gpu_;
    bool videoStarted_ = false;
    bool placeItself_ = false;  // no window manager: full screen is a desktop-sized borderless window
    int windowedW_ = 1024, windowedH_ = 768;
    std::deque<Event> pending_;
};

}  // namespace sys
