/*
 * Turns Ogg Vorbis bytes in memory into interleaved 16-bit mono or stereo. Open cuts the data to
 * its first stream and points a cursor at it, which the callbacks move as vorbisfile reads and
 * seeks. Read then gathers frames from repeated ReadSome calls until its request is filled or
 * ended_ is set, and Rewind clears that flag for another pass.
 */
#include "engine/platform/audio/VorbisStream.h"

#include "engine/platform/audio/VorbisHeaderCheck.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace {

using Cursor = VorbisStream::Cursor;

size_t ReadBytes(void* out, size_t size, size_t count, void* source) {
    auto* c = static_cast<Cursor*>(source);
    if (size == 0) return 0;
    // Whole items only. The subtraction can't wrap, because Seek and this function both keep at
    // within size.
    const size_t items = std::min(count, (c->size - c->at) / size);
    std::memcpy(out, c->data + c->at, items * size);
    c->at += items * size;
    return items;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
    auto* c = static_cast<Cursor*>(source);
    const ogg_int64_t base = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? static_cast<ogg_int64_t>(c->at)
                             : whence == SEEK_END ? static_cast<ogg_int64_t>(c->size)
                                                  : -1;
    // Compared without adding base and offset, so a huge offset can't overflow. With size 100 and
    // at 40, SEEK_CUR accepts -40 to 60; an unknown whence has base -1 and fails.
    if (base < 0 || offset < -base || offset > static_cast<ogg_int64_t>(c->size) - base) return -1;
    c->at = static_cast<size_t>(base + offset);
    return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<Cursor*>(source)->at); }

// The close callback is null because the cursor only borrows the bytes.
const ov_callbacks kMemory = {ReadBytes, Seek, nullptr, Tell};

// Left and right gains of each channel of the layouts Vorbis defines for 3
// to 8 channels: sides and rears go with their front, centres into both at
// -3 dB, the low-frequency channel is left out. Nothing is scaled down, so
// loud surround content may clip, as a plain mix does.
constexpr float kHalf = 0.70710678f;
struct Gain {
    float left, right;
};
constexpr Gain kL{1, 0}, kR{0, 1}, kC{kHalf, kHalf}, kLfe{0, 0};
constexpr std::array<std::array<Gain, 8>, 9> kMixdown = {{
    {}, {}, {},
    {{kL, kC, kR}},
    {{kL, kR, kL, kR}},
    {{kL, kC, kR, kL, kR}},
    {{kL, kC, kR, kL, kR, kLfe}},
    {{kL, kC, kR, kL, kR, kC, kLfe}},
    {{kL, kC, kR, kL, kR, kL, kR, kLfe}},
}};

// Beyond 8 channels the layout is the encoder's own: the first two are taken
// as left and right.
Gain MixGain(int channels, int channel) {
    if (channels < static_cast<int>(kMixdown.size())) return kMixdown[static_cast<size_t>(channels)][static_cast<size_t>(channel)];
    return channel == 0 ? kL : channel == 1 ? kR : kLfe;
}

int16_t ToSample(float v) {
    // Full scale is asymmetric: -1.0 gives -32768, while 1.0 gives 32768 and is clamped to 32767.
    const long s = std::lrint(v * 32768.0f);
    return static_cast<int16_t>(std::clamp(s, -32768L, 32767L));
}

}  // namespace

bool LooksLikeOgg(std::span<const unsigned char> file) {
    return file.size() >= 4 && std::memcmp(file.data(), "OggS", 4) == 0;
}

void VorbisStream::FileCloser::operator()(OggVorbis_File* file) const {
    // ov_clear frees what the library holds inside the struct, not the struct itself, so both
    // steps are needed.
    ov_clear(file);
    delete file;
}

bool VorbisStream::Open(std::span<const unsigned char> data) {
    Close();
    const auto stream = FirstVorbisStream(data, kMaxCodebookBytes);
    if (!stream) return false;
    // The decoder keeps the address of cursor_, so it has to be a member that stays put while the
    // file is open.
    cursor_ = {stream->data(), stream->size(), 0};
    auto file = std::make_unique<OggVorbis_File>();
    // A failed open has already released what it took.
    if (ov_open_callbacks(&cursor_, file.get(), nullptr, 0, kMemory) != 0) return false;
    // FileCloser takes over only after a successful open, so ov_clear isn't run on a struct whose
    // open failed.
    file_.reset(file.release());
    const vorbis_info* info = ov_info(file_.get(), -1);
    if (!info || info->channels < 1 || info->rate <= 0 || info->rate > INT_MAX) {
        Close();
        return false;
    }
    sourceChannels_ = info->channels;
    channels_ = info->channels == 1 ? 1 : 2;
    sampleRate_ = static_cast<int>(info->rate);
    return true;
}

void VorbisStream::Close() {
    file_.reset();
    cursor_ = {};
    sourceChannels_ = 0;
    channels_ = 0;
    sampleRate_ = 0;
    ended_ = false;
}

int VorbisStream::ReadSome(int16_t* out, int frames) {
    int link = 0;
    if (sourceChannels_ <= 2) {
        const long bytes = ov_read(file_.get(), reinterpret_cast<char*>(out), frames * channels_ * 2, 0, 2, 1, &link);
        // A gap leaves ended_ unset, so the loop in Read simply asks again; any other error ends
        // the stream like a normal end.
        if (bytes == OV_HOLE) return 0;
        if (bytes <= 0) {
            ended_ = true;
            return 0;
        }
        return static_cast<int>(bytes / (channels_ * 2));
    }
    // The library points pcm at its own buffers, one array per channel, good only until the next
    // decoder call.
    float** pcm = nullptr;
    const long got = ov_read_float(file_.get(), &pcm, frames, &link);
    if (got == OV_HOLE) return 0;
    if (got <= 0) {
        ended_ = true;
        return 0;
    }
    // With six channels, 0.5 in front left, centre and rear left adds up to about 1.354 on the
    // left, which ToSample clips to 32767.
    for (long i = 0; i < got; ++i) {
        float left = 0.0f, right = 0.0f;
        for (int c = 0; c < sourceChannels_; ++c) {
            const Gain g = MixGain(sourceChannels_, c);
            left += g.left * pcm[c][i];
            right += g.right * pcm[c][i];
        }
        out[2 * i] = ToSample(left);
        out[2 * i + 1] = ToSample(right);
    }
    return static_cast<int>(got);
}

// One decoder call may give fewer frames than asked, hence the loop. A closed stream, or room for
// less than one frame, also returns 0.
int VorbisStream::Read(int16_t* out, int maxSamples) {
    if (!file_ || !out || maxSamples < channels_) return 0;
    const int wanted = maxSamples / channels_;
    int frames = 0;
    while (frames < wanted && !ended_) frames += ReadSome(out + static_cast<size_t>(frames) * channels_, wanted - frames);
    return frames;
}

bool VorbisStream::Rewind() {
    // If the seek fails, ended_ keeps its value, so a finished stream goes on returning 0 from
    // Read.
    if (!file_ || ov_raw_seek(file_.get(), 0) != 0) return false;
    ended_ = false;
    return true;
}
