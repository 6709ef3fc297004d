#include "engine/platform/audio/VorbisStream.h"

#include <climits>
#include <cstring>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

bool LooksLikeOgg(std::span<const unsigned char> file) {
    return file.size() >= 4 && std::memcmp(file.data(), "OggS", 4) == 0;
}

bool VorbisStream::Open(std::span<const unsigned char> data) {
    Close();
    if (data.empty() || data.size() > static_cast<size_t>(INT_MAX)) return false;
    int error = 0;
    decoder_ = stb_vorbis_open_memory(data.data(), static_cast<int>(data.size()), &error, nullptr);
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
    if (decoder_) stb_vorbis_close(decoder_);
    decoder_ = nullptr;
    channels_ = 0;
    sampleRate_ = 0;
}

int VorbisStream::Read(int16_t* out, int maxSamples) {
    if (!decoder_ || !out || maxSamples < channels_) return 0;
    const int frames = stb_vorbis_get_samples_short_interleaved(decoder_, channels_, out, maxSamples);
    return frames > 0 ? frames : 0;
}

bool VorbisStream::Rewind() { return decoder_ && stb_vorbis_seek_start(decoder_) != 0; }
