// Decodes a whole Ogg Vorbis file at once, for sounds that play from one
// buffer. The decoder runs until it stops, so only samples that really came
// out are handed on (the length the file claims is not trusted).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/platform/audio/PcmFormat.h"

struct OggSound {
    PcmFormat format;               // 16-bit, 1 or 2 channels
    std::vector<int16_t> samples;   // interleaved, whole frames
};

// At most this many 16-bit samples (64 MiB; over six minutes of 44.1 kHz
// stereo) are kept from one sound: the rest of a longer file is dropped.
inline constexpr size_t kMaxOggSoundSamples = size_t{32} << 20;

std::optional<OggSound> DecodeWholeOgg(std::span<const unsigned char> file,
                                       size_t maxSamples = kMaxOggSoundSamples);
