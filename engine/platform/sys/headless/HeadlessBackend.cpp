#include "engine/platform/sys/headless/HeadlessBackend.h"

#include <cstdio>

namespace sys {

std::unique_ptr<HeadlessBackend> CreateHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

bool HeadlessBackend::OpenWindow(const WindowConfig& config) {
    open_ = true;
    fullscreen_ = config.fullscreen;
    windowedW_ = config.width;
    windowedH_ = config.height;
    width_ = fullscreen_ ? desktopW_ : windowedW_;
    height_ = fullscreen_ ? desktopH_ : windowedH_;
    return true;
}

bool HeadlessBackend::SetFullscreen(bool on) {
    fullscreen_ = on;
    width_ = on ? desktopW_ : windowedW_;
    height_ = on ? desktopH_ : windowedH_;
    return true;
}

bool HeadlessBackend::PollEvent(Event* out) {
    if (script_.empty() || static_cast<int32_t>(script_.front().at - now_) > 0) return false;
    *out = script_.front().event;
    script_.pop_front();
    return true;
}

void HeadlessBackend::ShowMessageBox(const char* caption, const char* text) {
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
}

}  // namespace sys
