// The headless backend: no window, a virtual millisecond clock, scripted
// input, recorded GPU work and silent audio.
#pragma once

#include <deque>

#include "engine/platform/sys/System.h"

namespace sys {

class HeadlessBackend final : public Backend {
public:
    const char* Name() const override { return "headless"; }

    uint32_t Ticks() override { return now_; }
    void Sleep1ms() override { ++now_; }
    void SpinWait() override { ++now_; }
    void AdvanceClock(uint32_t ms) { now_ += ms; }

    bool OpenWindow(const WindowConfig& config) override;
    void CloseWindow() override { open_ = false; }
    bool HasWindow() const override { return open_; }
    void* NativeWindow() const override { return open_ ? const_cast<HeadlessBackend*>(this) : nullptr; }
    void SetTitle(const char*) override {}
    void SetIcon(int) override {}
    bool SetFullscreen(bool on) override;
    void DrawableSize(int* w, int* h) const override { *w = width_; *h = height_; }
    void DesktopSize(int* w, int* h) const override { *w = desktopW_; *h = desktopH_; }
    void SetDesktopSize(int w, int h) { desktopW_ = w; desktopH_ = h; }
    void SetCursorVisible(bool) override {}

    // Scripted input: an event is delivered once the clock reaches its time.
    void QueueEvent(uint32_t atMs, const Event& e) { script_.push_back({atMs, e}); }
    bool PollEvent(Event* out) override;
    void CaptureMouse(bool on) override { captured_ = on; }
    void WarpMouse(int x, int y) override { mouseX_ = x; mouseY_ = y; }
    void MouseWindowPosition(int* x, int* y) const override { *x = mouseX_; *y = mouseY_; }
    bool MouseHasFocus() const override { return open_; }

    int PowerStatus() override { return -2; }
    void ShowMessageBox(const char* caption, const char* text) override;

    GpuDevice* Gpu() override { return nullptr; }
    void Present() override {}
    bool SetSwapInterval(int) override { return false; }

    // Silent unless a test asks for a device (a loopback one to hear what
    // was mixed, deterministically).
    bool AudioOutputWanted() const override { return audioOutput_ != AudioOutput::None; }
    AudioOutput AudioOutputKind() const override { return audioOutput_; }
    void SetAudioOutput(AudioOutput output) { audioOutput_ = output; }

private:
    struct Scripted {
        uint32_t at;
        Event event;
    };
    std::deque<Scripted> script_;
    uint32_t now_ = 1000;
    bool open_ = false;
    bool fullscreen_ = true;
    bool captured_ = false;
    int mouseX_ = 0, mouseY_ = 0;
    int width_ = 1024, height_ = 768;
    int windowedW_ = 1024, windowedH_ = 768;
    int desktopW_ = 1024, desktopH_ = 768;
    AudioOutput audioOutput_ = AudioOutput::None;
};

}  // namespace sys
