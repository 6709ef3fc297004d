#include "engine/platform/audio/VorbisStream.h"

#include <climits>
#include <cstring>

#include "engine/platform/audio/VorbisHeaderCheck.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

bool LooksLikeOgg(std::span<const unsigned char> file) {
    return file.size() >= 4 && std::memcmp(file.data(), "OggS", 4) == 0;
}

bool VorbisStream::Open(std::span<const unsigned char> data) {
    Close();
    if (data.empty() || data.size() > static_cast<size_t>(INT_MAX)) return false;
    if (!VorbisHeadersAreSafe(data, kMaxArenaBytes)) return false;
    for (size_t bytes = kFirstArenaBytes; bytes <= kMaxArenaBytes && !decoder_; bytes *= 2) {
        std::unique_ptr<char[]> arena(new char[bytes]);
        const stb_vorbis_alloc alloc{arena.get(), static_cast<int>(bytes)};
        int error = 0;
        decoder_ = stb_vorbis_open_memory(data.data(), static_cast<int>(data.size()), &error, &alloc);
        if (decoder_) {
            arena_ = std::move(arena);
            arenaBytes_ = bytes;
        } else if (error != VORBIS_outofmem) {
            return false;
        }
    }
    if (!decoder_) return false;
    const stb_vorbis_info info = stb_vorbis_get_info(decoder_);
    if (info.channels < 1 || info.sample_rate == 0 || info.sample_rate > static_cast<unsigned>(INT_MAX)) {
        Close();
        return false;
    }
    channels_ = info.channels == 1 ? 1 : 2;
    sampleRate_ = static_cast<int>(info.sample_rate);
    return true;
}

void VorbisStream::Close() {
    if (decoder_) stb_vorbis_close(decoder_);  // before the arena it lives in
    decoder_ = nullptr;
    arena_.reset();
    arenaBytes_ = 0;
    channels_ = 0;
    sampleRate_ = 0;
}

int VorbisStream::Read(int16_t* out, int maxSamples) {
    if (!decoder_ || !out || maxSamples < channels_) return 0;
    const int frames = stb_vorbis_get_samples_short_interleaved(decoder_, channels_, out, maxSamples);
    return frames > 0 ? frames : 0;
}

bool VorbisStream::Rewind() { return decoder_ && stb_vorbis_seek_start(decoder_) != 0; }
