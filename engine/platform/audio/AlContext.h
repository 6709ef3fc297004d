// One OpenAL context on a device, current while it lives: made current on
// creation, and no longer current before it is destroyed.
#pragma once

#include <AL/alc.h>

class AlDevice;

class AlContext {
public:
    AlContext() = default;
    // Asks for `sources` sources (the library's default is far fewer than
    // the sound and stream tables can use). Empty on failure.
    static AlContext Create(const AlDevice& device, int sources);

    AlContext(AlContext&& other) noexcept;
    AlContext& operator=(AlContext&& other) noexcept;
    AlContext(const AlContext&) = delete;
    AlContext& operator=(const AlContext&) = delete;
    ~AlContext() { Reset(); }

    void Reset();
    explicit operator bool() const { return context_ != nullptr; }

private:
    ALCcontext* context_ = nullptr;
};
