// An Ogg Vorbis decoder over a file held in memory, closed with its owner.
// It hands out at most two channels: streams with more are mixed down to
// stereo, so the samples always match the OpenAL format chosen for them.
// The decoding is the system's Vorbis library, reading the memory through
// callbacks; it is given only the file's first logical stream, and only
// when that stream's codebooks fit kMaxCodebookBytes (see
// VorbisHeaderCheck.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

struct OggVorbis_File;

class VorbisStream {
public:
    VorbisStream() = default;
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;
    ~VorbisStream() { Close(); }

    // The data must outlive the stream (the decoder reads it in place).
    bool Open(std::span<const unsigned char> data);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }

    int Channels() const { return channels_; }  // 1 or 2
    int SampleRate() const { return sampleRate_; }

    // Decodes up to maxSamples interleaved 16-bit samples (all channels
    // together); returns the samples per channel written, 0 at the end.
    int Read(int16_t* out, int maxSamples);
    bool Rewind();

    // Codebook tables of 16 MiB are far beyond what encoders write (well
    // under 1 MiB) and far below what a forged header can claim.
    static constexpr size_t kMaxCodebookBytes = size_t{16} << 20;

    // Where the decoder reads the file (the callbacks' data source).
    struct Cursor {
        const unsigned char* data = nullptr;
        size_t size = 0;
        size_t at = 0;
    };

private:
    struct FileCloser {
        void operator()(OggVorbis_File* file) const;
    };

    // One decoder call: at most `frames` frames into out; 0 at a gap in the
    // data, and 0 with ended_ set at the end.
    int ReadSome(int16_t* out, int frames);

    Cursor cursor_;
    std::unique_ptr<OggVorbis_File, FileCloser> file_;
    int sourceChannels_ = 0;  // as the stream has them
    int channels_ = 0;        // as handed out
    int sampleRate_ = 0;
    bool ended_ = false;
};

// True for data that claims to be an Ogg stream ("OggS" at 0).
bool LooksLikeOgg(std::span<const unsigned char> file);
