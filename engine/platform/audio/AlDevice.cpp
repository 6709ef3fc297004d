/*
 * Opens and closes one OpenAL device, either the system default or a loopback device whose mix is
 * pulled through Render. A rate above 0 is what marks a device as loopback, so the rate is set
 * only after a successful open, and it moves and resets together with the pointer.
 */
#include "engine/platform/audio/AlDevice.h"

#include <AL/alext.h>

#include <utility>

namespace {

LPALCRENDERSAMPLESSOFT RenderEntry() {
    // Looked up once, on the first call; a null result is kept too.
    static const auto entry =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    return entry;
}

}  // namespace

AlDevice AlDevice::OpenDefault() {
    AlDevice device;
    device.device_ = alcOpenDevice(nullptr);
    return device;
}

AlDevice AlDevice::OpenLoopback(int frequency) {
    AlDevice device;
    if (frequency <= 0 || !alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") || !RenderEntry())
        return device;
    const auto open =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (!open) return device;
    device.device_ = open(nullptr);
    if (device.device_) device.loopbackRate_ = frequency;
    return device;
}

AlDevice::AlDevice(AlDevice&& other) noexcept
    : device_(std::exchange(other.device_, nullptr)), loopbackRate_(std::exchange(other.loopbackRate_, 0)) {}

AlDevice& AlDevice::operator=(AlDevice&& other) noexcept {
    if (this != &other) {
        Reset();
        device_ = std::exchange(other.device_, nullptr);
        loopbackRate_ = std::exchange(other.loopbackRate_, 0);
    }
    return *this;
}

void AlDevice::Reset() {
    if (device_) alcCloseDevice(device_);
    device_ = nullptr;
    loopbackRate_ = 0;
}

bool AlDevice::Render(float* out, int frames) const {
    if (!device_ || !IsLoopback() || !out || frames <= 0) return false;
    // The entry cannot be null here: only OpenLoopback sets a rate, and it checks the entry first.
    RenderEntry()(device_, out, frames);
    return true;
}
