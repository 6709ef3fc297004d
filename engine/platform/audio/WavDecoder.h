// WAV sound files with the canonical 44-byte header: "RIFF" at 0, "WAVE" at
// 8, "fmt " at 12, channels (1 or 2) at 22, sample rate at 24, bits per
// sample (8 or 16) at 34, "data" at 36, data size at 40, samples from 44.
// Any other chunk before "data" (LIST, fact) makes the file unreadable here.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "engine/platform/audio/PcmFormat.h"

struct WavSound {
    PcmFormat format;
    // Points into the file's bytes: whole frames only, never past its end.
    std::span<const unsigned char> samples;
};

inline constexpr size_t kWavHeaderBytes = 44;

// True for data that claims to be a WAV file ("RIFF" at 0).
bool LooksLikeWav(std::span<const unsigned char> file);
// The samples of a WAV file, or nothing when the header is short or fails a check.
std::optional<WavSound> ParseWav(std::span<const unsigned char> file);
