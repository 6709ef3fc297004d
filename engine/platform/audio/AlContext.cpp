/*
 * Creates an OpenAL context on a device, makes it current and destroys it again. A loopback device
 * gets extra attributes that fix its output format, and any failure leaves the object empty. The
 * device has to outlive the context, because Reset still calls into the library with it.
 */
#include "engine/platform/audio/AlContext.h"

#include <AL/alext.h>

#include <utility>
#include <vector>

#include "engine/platform/audio/AlDevice.h"

AlContext AlContext::Create(const AlDevice& device, int sources) {
    AlContext context;
    if (!device) return context;
    std::vector<ALCint> attributes = {ALC_MONO_SOURCES, sources, ALC_STEREO_SOURCES, 0};
    if (device.IsLoopback()) {
        // A fixed, plain mix: float stereo, no head-related filtering and no
        // limiter, so what a source plays reaches the output unchanged.
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,  //
                                             ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,       //
                                             ALC_FREQUENCY, device.LoopbackRate(),       //
                                             ALC_HRTF_SOFT, ALC_FALSE,                   //
                                             ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE});
    }
    // The attribute list is made of key and value pairs, ended by a single 0.
    attributes.push_back(0);
    context.context_ = alcCreateContext(device.Get(), attributes.data());
    if (context.context_ && !alcMakeContextCurrent(context.context_)) context.Reset();
    return context;
}

AlContext::AlContext(AlContext&& other) noexcept : context_(std::exchange(other.context_, nullptr)) {}

AlContext& AlContext::operator=(AlContext&& other) noexcept {
    if (this != &other) {
        Reset();
        context_ = std::exchange(other.context_, nullptr);
    }
    return *this;
}

void AlContext::Reset() {
    if (!context_) return;
    // A context must not be current when it is destroyed; if another one has become current
    // meanwhile, that one is left alone.
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    context_ = nullptr;
}
