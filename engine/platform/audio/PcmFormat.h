// Layout of decoded samples: what an OpenAL buffer needs to know about them.
#pragma once

#include <AL/al.h>

struct PcmFormat {
    int channels = 0;       // 1 or 2
    int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed, little-endian)
    int frequency = 0;      // samples per second

    int FrameBytes() const { return channels * bitsPerSample / 8; }
    ALenum AlFormat() const {
        if (channels == 1) return bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
        return bitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
    }
};
