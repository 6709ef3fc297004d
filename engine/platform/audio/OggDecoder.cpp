/*
 * Pulls a compressed file through a local VorbisStream into a vector that grows as samples arrive,
 * then trims it to what was decoded.
 */
#include "engine/platform/audio/OggDecoder.h"

#include <algorithm>

#include "engine/platform/audio/VorbisStream.h"

std::optional<OggSound> DecodeWholeOgg(std::span<const unsigned char> file, size_t maxSamples) {
    if (!LooksLikeOgg(file)) return std::nullopt;
    VorbisStream stream;
    if (!stream.Open(file)) return std::nullopt;

    OggSound sound;
    sound.format = {stream.Channels(), 16, stream.SampleRate()};
    const size_t channels = static_cast<size_t>(stream.Channels());
    const size_t chunk = 4096 * channels;
    // Rounded down to whole frames: for stereo, a maxSamples of 7 gives a cap of 6.
    const size_t cap = maxSamples - maxSamples % channels;
    size_t used = 0;
    while (used < cap) {
        const size_t want = std::min(chunk, cap - used);
        // Doubling limits the recopying: stereo grows to 8192, 16384, then 32768 samples, never
        // past the cap.
        if (sound.samples.size() < used + want)
            sound.samples.resize(std::min(cap, std::max(used + want, sound.samples.size() * 2)));
        const int frames = stream.Read(sound.samples.data() + used, static_cast<int>(want));
        if (frames == 0) break;
        used += static_cast<size_t>(frames) * channels;
    }
    sound.samples.resize(used);
    sound.samples.shrink_to_fit();
    if (used == 0) return std::nullopt;
    return sound;
}
