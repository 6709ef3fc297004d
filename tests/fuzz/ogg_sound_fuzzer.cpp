// Bytes in, a sound out: the Ogg Vorbis side of the sound loader, and the
// piecewise decoding that streams use (read, rewind, read again).
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/platform/audio/OggDecoder.h"
#include "engine/platform/audio/SoundClip.h"
#include "engine/platform/audio/VorbisStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const unsigned char> file(data, size);
    // A small cap keeps the checked decode quick; the loader below runs
    // with its own.
    if (const auto ogg = DecodeWholeOgg(file, size_t{1} << 20)) {
        const PcmFormat& f = ogg->format;
        if ((f.channels != 1 && f.channels != 2) || f.bitsPerSample != 16 || f.frequency <= 0 ||
            ogg->samples.empty() || ogg->samples.size() % static_cast<size_t>(f.channels) != 0)
            __builtin_trap();
    }
    SoundClip clip(false);
    clip.Load(file);

    VorbisStream stream;
    if (stream.Open(file)) {
        std::array<int16_t, 8192> buffer{};
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < 4; ++i) {
                const int frames = stream.Read(buffer.data(), static_cast<int>(buffer.size()));
                if (frames < 0 || frames * stream.Channels() > static_cast<int>(buffer.size())) __builtin_trap();
                if (frames == 0) break;
            }
            stream.Rewind();
        }
    }
    return 0;
}
