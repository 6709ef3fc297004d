/*
 * Stands in for a window system by keeping plain state that a test can set and read back. Opening
 * a window creates the recording device and closing destroys it, so Gpu() and anything read from
 * the recorder are valid only in between. Input comes from a queue that PollEvent drains against
 * the virtual clock.
 */
#include "engine/platform/sys/headless/HeadlessBackend.h"

#include <cstdio>

#include "engine/platform/sys/headless/RecordingDevice.h"

namespace sys {

std::unique_ptr<HeadlessBackend> CreateHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

HeadlessBackend::HeadlessBackend() = default;
HeadlessBackend::~HeadlessBackend() = default;

bool HeadlessBackend::OpenWindow(const WindowConfig& config) {
    if (openFails_) return false;
    config_ = config;
    title_ = config.title ? config.title : "";
    config_.title = nullptr;  // the caller's buffer may not outlive the window
    open_ = visible_ = true;
    fullscreen_ = config.fullscreen;
    windowedW_ = config.width;
    windowedH_ = config.height;
    ++windowsOpened_;
    gpu_ = std::make_unique<RecordingDevice>();
    gpu_->SetScreenHasDepth(config.depthBuffer);
    return true;
}

void HeadlessBackend::CloseWindow() {
    gpu_.reset();
    open_ = visible_ = false;
    captured_ = false;
}

bool HeadlessBackend::SetFullscreen(bool on) {
    fullscreen_ = on;
    return true;
}

void HeadlessBackend::DrawableSize(int* w, int* h) const {
    *w = fullscreen_ ? desktopW_ : windowedW_;
    *h = fullscreen_ ? desktopH_ : windowedH_;
}

void HeadlessBackend::DesktopSize(int* w, int* h) const {
    *w = desktopW_;
    *h = desktopH_;
}

void HeadlessBackend::QueueCloseAt(uint32_t atMs) {
    Event e;
    e.kind = Event::Kind::CloseRequest;
    QueueEvent(atMs, e);
}

bool HeadlessBackend::PollEvent(Event* out) {
    // The signed difference keeps the order right when the clock wraps: an event at 5 with the
    // clock at 0xFFFFFFFB is 10 ms ahead and waits. Only the front is tested, so an event queued
    // behind a later one waits for it too.
    if (script_.empty() || static_cast<int32_t>(script_.front().at - now_) > 0) return false;
    *out = script_.front().event;
    script_.pop_front();
    switch (out->kind) {
        case Event::Kind::MouseMove:
        case Event::Kind::ButtonDown:
        case Event::Kind::ButtonUp:
            mouseX_ = out->x;
            mouseY_ = out->y;
            break;
        case Event::Kind::MouseEnter:
            mouseFocus_ = true;
            break;
        case Event::Kind::MouseLeave:
            mouseFocus_ = false;
            break;
        default:
            break;
    }
    return true;
}

void HeadlessBackend::WarpMouse(int x, int y) {
    mouseX_ = x;
    mouseY_ = y;
    warps_.emplace_back(x, y);
}

void HeadlessBackend::ShowMessageBox(const char* caption, const char* text) {
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
}

bool HeadlessBackend::OpenWithShell(const char* target) {
    shellTargets_.emplace_back(target ? target : "");
    return true;
}

bool HeadlessBackend::SetSwapInterval(int interval) {
    // Counts real changes only; the stored value starts at -1, so a first call with 0 counts.
    // Without a window the value is kept here but not passed to a device opened later.
    if (interval != swapInterval_) ++swapIntervalChanges_;
    swapInterval_ = interval;
    if (gpu_) gpu_->SetSwapInterval(interval);
    return true;
}

}  // namespace sys
