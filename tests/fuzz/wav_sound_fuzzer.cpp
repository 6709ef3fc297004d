// Bytes in, a sound out: the WAV side of the sound loader. Every sample the
// parser hands on is read, so a view past the input shows up at once.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/platform/audio/SoundClip.h"
#include "engine/platform/audio/WavDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const unsigned char> file(data, size);
    if (const auto wav = ParseWav(file)) {
        const PcmFormat& f = wav->format;
        if ((f.channels != 1 && f.channels != 2) || (f.bitsPerSample != 8 && f.bitsPerSample != 16) ||
            f.frequency <= 0 || wav->samples.size() % static_cast<size_t>(f.FrameBytes()) != 0 ||
            wav->samples.data() < data || wav->samples.data() + wav->samples.size() > data + size)
            __builtin_trap();
        volatile unsigned sum = 0;
        for (unsigned char byte : wav->samples) sum = sum + byte;
    }
    SoundClip clip(false);
    clip.Load(file);
    return 0;
}
