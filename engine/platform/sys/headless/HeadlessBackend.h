// The headless backend: no window, a virtual millisecond clock, scripted
// input, recorded GPU work and silent audio. The clock moves only when the
// frame loop sleeps or spins, or when a test advances it, so a run is
// deterministic and as fast as the code under test.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/sys/System.h"
#include "engine/platform/sys/headless/RecordingDevice.h"

namespace sys {

class HeadlessBackend final : public Backend {
public:
    HeadlessBackend();
    ~HeadlessBackend() override;

    const char* Name() const override { return "headless"; }

    uint32_t Ticks() override { return now_; }
    void Sleep1ms() override { ++now_; }
    void SpinWait() override { ++now_; }
    void AdvanceClock(uint32_t ms) { now_ += ms; }
    void SetClock(uint32_t ms) { now_ = ms; }

    bool OpenWindow(const WindowConfig& config) override;
    void CloseWindow() override;
    void HideWindow() override { visible_ = false; }
    bool HasWindow() const override { return open_; }
    void* NativeWindow() const override { return open_ ? const_cast<HeadlessBackend*>(this) : nullptr; }
    void SetTitle(const char* cp1251Title) override { title_ = cp1251Title ? cp1251Title : ""; }
    void SetIcon(int iconId) override { iconId_ = iconId; }
    bool SetFullscreen(bool on) override;
    void DrawableSize(int* w, int* h) const override;
    void DesktopSize(int* w, int* h) const override;
    void SetCursorVisible(bool visible) override { cursorVisible_ = visible; }

    // Scripted input: an event is delivered once the clock reaches its time,
    // in the order queued. Mouse moves, enter and leave update what the
    // backend reports as the pointer position and mouse focus, as a real
    // window system does while its events are taken.
    void QueueEvent(uint32_t atMs, const Event& e) { script_.push_back({atMs, e}); }
    void QueueEventNow(const Event& e) { QueueEvent(now_, e); }
    // A close request from the window manager at the given time: the usual
    // way for a test to end a run.
    void QueueCloseAt(uint32_t atMs);
    size_t PendingEvents() const { return script_.size(); }
    bool PollEvent(Event* out) override;
    void CaptureMouse(bool on) override { captured_ = on; }
    void WarpMouse(int x, int y) override;
    void MouseWindowPosition(int* x, int* y) const override { *x = mouseX_; *y = mouseY_; }
    bool MouseHasFocus() const override { return open_ && mouseFocus_; }

    int PowerStatus() override { return power_; }
    void ShowMessageBox(const char* caption, const char* text) override;
    bool OpenWithShell(const char* target) override;

    GpuDevice* Gpu() override { return gpu_.get(); }
    // The recorded GPU work, for tests; null until the window exists.
    RecordingDevice* Recorder() { return gpu_.get(); }
    void Present() override {
        ++presents_;
        if (gpu_) gpu_->Present();
    }
    bool SetSwapInterval(int interval) override;

    // Silent unless a test asks for a device (a loopback one to hear what
    // was mixed, deterministically).
    bool AudioOutputWanted() const override { return audioOutput_ != AudioOutput::None; }
    AudioOutput AudioOutputKind() const override { return audioOutput_; }
    void SetAudioOutput(AudioOutput output) { audioOutput_ = output; }

    // What tests configure and read back.
    void SetDesktopSize(int w, int h) { desktopW_ = w; desktopH_ = h; }
    void SetMousePosition(int x, int y) { mouseX_ = x; mouseY_ = y; }
    void SetPowerStatus(int status) { power_ = status; }
    // The next windows cannot be made, as on a machine without a display.
    void SetWindowOpenFails(bool fails) { openFails_ = fails; }
    bool Fullscreen() const { return fullscreen_; }
    bool Visible() const { return open_ && visible_; }
    bool CursorVisible() const { return cursorVisible_; }
    bool Captured() const { return captured_; }
    const std::string& Title() const { return title_; }
    int IconId() const { return iconId_; }
    int SwapInterval() const { return swapInterval_; }
    int SwapIntervalChanges() const { return swapIntervalChanges_; }
    int WindowsOpened() const { return windowsOpened_; }
    int Presents() const { return presents_; }
    const std::vector<std::string>& ShellTargets() const { return shellTargets_; }
    const std::vector<std::pair<int, int>>& Warps() const { return warps_; }
    const WindowConfig& LastWindowConfig() const { return config_; }

private:
    struct Scripted {
        uint32_t at;
        Event event;
    };
    std::deque<Scripted> script_;
    uint32_t now_ = 1000;
    bool open_ = false, visible_ = false, openFails_ = false;
    bool fullscreen_ = true;
    bool captured_ = false;
    bool mouseFocus_ = true;
    bool cursorVisible_ = true;
    int mouseX_ = 0, mouseY_ = 0;
    int windowedW_ = 1024, windowedH_ = 768;
    int desktopW_ = 1024, desktopH_ = 768;
    int power_ = -2;
    int iconId_ = 0;
    int swapInterval_ = -1, swapIntervalChanges_ = 0;
    int windowsOpened_ = 0, presents_ = 0;
    std::string title_;
    WindowConfig config_;
    std::unique_ptr<RecordingDevice> gpu_;
    std::vector<std::string> shellTargets_;
    std::vector<std::pair<int, int>> warps_;
    AudioOutput audioOutput_ = AudioOutput::None;
};

}  // namespace sys
