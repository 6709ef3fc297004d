// An Ogg Vorbis decoder over a file held in memory, closed with its owner.
// It hands out at most two channels: streams with more are mixed down to
// stereo, so the samples always match the OpenAL format chosen for them.
//
// The decoder takes all its memory from an arena owned here: some corrupt
// headers make it give up without freeing what it had allocated, and the
// arena also caps what a hostile header can make it allocate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

struct stb_vorbis;

class VorbisStream {
public:
    VorbisStream() = default;
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;
    ~VorbisStream() { Close(); }

    // The data must outlive the stream (the decoder reads it in place).
    bool Open(std::span<const unsigned char> data);
    void Close();
    bool IsOpen() const { return decoder_ != nullptr; }

    int Channels() const { return channels_; }  // 1 or 2
    int SampleRate() const { return sampleRate_; }

    // Decodes up to maxSamples interleaved 16-bit samples (all channels
    // together); returns the samples per channel written, 0 at the end.
    int Read(int16_t* out, int maxSamples);
    bool Rewind();

    // Arena sizes tried in turn (doubling) until the headers fit.
    static constexpr size_t kFirstArenaBytes = size_t{256} << 10;
    static constexpr size_t kMaxArenaBytes = size_t{16} << 20;
    size_t ArenaBytes() const { return arenaBytes_; }

private:
    std::unique_ptr<char[]> arena_;
    size_t arenaBytes_ = 0;
    stb_vorbis* decoder_ = nullptr;
    int channels_ = 0;
    int sampleRate_ = 0;
};

// True for data that claims to be an Ogg stream ("OggS" at 0).
bool LooksLikeOgg(std::span<const unsigned char> file);
