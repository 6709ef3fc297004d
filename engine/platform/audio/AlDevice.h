// One OpenAL output device, closed with its owner: the system's default
// device, or a loopback device that mixes only when asked to render (tests
// use it to hear exactly what was played, without real time).
#pragma once

#include <AL/alc.h>

class AlDevice {
public:
    AlDevice() = default;
    // Empty when there is no output device (no sound card, CI).
    static AlDevice OpenDefault();
    // Stereo float samples at the given rate; empty when the library lacks
    // loopback support.
    static AlDevice OpenLoopback(int frequency);

    AlDevice(AlDevice&& other) noexcept;
    AlDevice& operator=(AlDevice&& other) noexcept;
    AlDevice(const AlDevice&) = delete;
    AlDevice& operator=(const AlDevice&) = delete;
    ~AlDevice() { Reset(); }

    void Reset();
    ALCdevice* Get() const { return device_; }
    explicit operator bool() const { return device_ != nullptr; }
    bool IsLoopback() const { return loopbackRate_ > 0; }
    int LoopbackRate() const { return loopbackRate_; }

    // Loopback only: mixes the next frames into out (interleaved left, right).
    bool Render(float* out, int frames) const;

private:
    ALCdevice* device_ = nullptr;
    int loopbackRate_ = 0;
};
