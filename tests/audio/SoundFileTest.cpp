// What LoadSound makes of the files it is given: the WAV and Ogg Vorbis
// layouts it takes, and the truncated, corrupt and foreign files that must
// give a silent sound (still a handle) without reading past the data.
#include <AL/al.h>

#include <cstring>
#include <string>

#include "AudioFixtures.h"

namespace audiotest {
namespace {

// The default values describe a silent sound, so kSilent and an early return from Load compare
// equal. The byte count covers all channels: 1000 stereo 16-bit frames are 4000 bytes.
struct BufferInfo {
    bool loaded = false;
    int channels = 0, bits = 0, frequency = 0, bytes = 0;
};

// GoogleTest picks this up to print both sides of a failed comparison in readable form.
std::ostream& operator<<(std::ostream& out, const BufferInfo& b) {
    return out << (b.loaded ? "loaded" : "silent") << " " << b.channels << "ch " << b.bits << "bit " << b.frequency
               << "Hz " << b.bytes << " bytes";
}

bool operator==(const BufferInfo& a, const BufferInfo& b) {
    return a.loaded == b.loaded && a.channels == b.channels && a.bits == b.bits && a.frequency == b.frequency &&
           a.bytes == b.bytes;
}

const BufferInfo kSilent{};

void PutU16(Bytes& file, size_t at, uint16_t v) {
    file[at] = static_cast<unsigned char>(v);
    file[at + 1] = static_cast<unsigned char>(v >> 8);
}

void PutU32(Bytes& file, size_t at, uint32_t v) {
    PutU16(file, at, static_cast<uint16_t>(v));
    PutU16(file, at + 2, static_cast<uint16_t>(v >> 16));
}

// Works on its own copy, so the caller's file stays whole for the next case, and the minimum keeps
// a large size from padding the file with zeros.
Bytes Cut(Bytes file, size_t size) {
    file.resize(std::min(size, file.size()));
    return file;
}

Bytes Text(const char* text) { return Bytes(text, text + std::strlen(text)); }

class SoundFiles : public AudioTest {
protected:
    void SetUp() override { OpenAudio(); }

    // Runs a file through the loader and asks OpenAL itself what ended up in the buffer, so the
    // expectations check the uploaded data and not the loader's own account of it. The sound is
    // unloaded before returning, which lets long case tables run without piling up handles. The
    // handle check is an EXPECT because a function that returns a value cannot use ASSERT.
    BufferInfo Load(const Bytes& file) {
        const int h = Audio().LoadSound(file);
        EXPECT_NE(h, 0) << "every file takes a handle";
        BufferInfo info;
        const SoundClip* clip = Audio().Sound(h);
        if (!clip) return info;
        info.loaded = clip->Loaded();
        if (info.loaded) {
            const ALuint id = clip->Buffer().Id();
            alGetBufferi(id, AL_CHANNELS, &info.channels);
            alGetBufferi(id, AL_BITS, &info.bits);
            alGetBufferi(id, AL_FREQUENCY, &info.frequency);
            alGetBufferi(id, AL_SIZE, &info.bytes);
        }
        Api().UnloadSound(h);
        return info;
    }
};

// Each broken variant differs from a good stereo file in a single header field, so a wrong result
// points at the check for that field. The offsets are those EncodeWav writes: 8 form type, 12 fmt
// tag, 22 channels, 24 rate, 34 bits, 36 data tag, 40 data size.
TEST_F(SoundFiles, WavLayoutsAndTheirBounds) {
    const Bytes mono8 = MakeWav(Tone(1000, 1, 0.5f), 1, 8, 22050);
    const Bytes stereo16 = MakeWav(Tone(1000, 2, 0.5f), 2, 16);
    Bytes longerClaim = stereo16;
    // Near the 32-bit limit on purpose: adding the 44 header bytes in 32 bits would wrap round to
    // 28 and look like a small, valid end.
    PutU32(longerClaim, 40, 0xFFFFFFF0u);
    Bytes shorterClaim = stereo16;
    // 400 bytes are 100 whole stereo frames, fewer than the 1000 present.
    PutU32(shorterClaim, 40, 400);
    Bytes listFirst = stereo16;  // a LIST chunk where "data" should be
    std::memcpy(listFirst.data() + 36, "LIST", 4);
    Bytes bits24 = stereo16;
    PutU16(bits24, 34, 24);
    Bytes channels6 = stereo16;
    PutU16(channels6, 22, 6);
    Bytes channels0 = stereo16;
    PutU16(channels0, 22, 0);
    Bytes noWave = stereo16;
    std::memcpy(noWave.data() + 8, "AVI ", 4);
    Bytes noFmt = stereo16;
    std::memcpy(noFmt.data() + 12, "junk", 4);
    Bytes rate0 = stereo16;
    PutU32(rate0, 24, 0);

    struct Case {
        const char* name;
        Bytes file;
        BufferInfo expected;
    };
    // The one-byte cut leaves 3999 data bytes, which hold 999 whole 4-byte frames, hence 3996. A
    // bare 44-byte header still counts as loaded with no data, while 43 bytes is one short of a
    // header and gives silence.
    const Case cases[] = {
        {"mono 8-bit", mono8, {true, 1, 8, 22050, 1000}},
        {"mono 16-bit", MakeWav(Tone(1000, 1, 0.5f), 1, 16), {true, 1, 16, kRate, 2000}},
        {"stereo 8-bit", MakeWav(Tone(1000, 2, 0.5f), 2, 8), {true, 2, 8, kRate, 2000}},
        {"stereo 16-bit", stereo16, {true, 2, 16, kRate, 4000}},
        {"size beyond the file: clamped", longerClaim, {true, 2, 16, kRate, 4000}},
        {"partial last frame: dropped", Cut(longerClaim, 44 + 4000 - 1), {true, 2, 16, kRate, 3996}},
        {"size below the file: taken", shorterClaim, {true, 2, 16, kRate, 400}},
        {"header only", Cut(stereo16, 44), {true, 2, 16, kRate, 0}},
        {"43 bytes", Cut(stereo16, 43), kSilent},
        {"RIFF alone", Text("RIFF"), kSilent},
        {"LIST chunk before data", listFirst, kSilent},
        {"24-bit", bits24, kSilent},
        {"6 channels", channels6, kSilent},
        {"0 channels", channels0, kSilent},
        {"not WAVE", noWave, kSilent},
        {"no fmt", noFmt, kSilent},
        {"rate 0", rate0, kSilent},
        {"empty", Bytes{}, kSilent},
        {"foreign", Text("ID3\x03 not a sound at all, just some text"), kSilent},
    };
    for (const Case& c : cases) EXPECT_EQ(Load(c.file), c.expected) << c.name;
}

TEST_F(SoundFiles, OggIsDecodedUntilTheDecoderStops) {
    constexpr int kFrames = 20000;
    const Bytes mono = MakeOgg(Tone(kFrames, 1, 0.5f), 1);
    const Bytes stereo = MakeOgg(Tone(kFrames, 2, 0.5f), 2, 32000);
    const BufferInfo monoInfo = Load(mono);
    EXPECT_TRUE(monoInfo.loaded);
    EXPECT_EQ(monoInfo.channels, 1);
    EXPECT_EQ(monoInfo.bits, 16);
    EXPECT_EQ(monoInfo.frequency, kRate);
    // Two bytes a frame in mono, four in stereo below. The margin is in frames, as the decoded
    // length need not match the input exactly.
    EXPECT_NEAR(monoInfo.bytes / 2, kFrames, 2048) << "about the frames encoded";
    const BufferInfo stereoInfo = Load(stereo);
    EXPECT_EQ(stereoInfo.channels, 2);
    EXPECT_EQ(stereoInfo.frequency, 32000);
    EXPECT_NEAR(stereoInfo.bytes / 4, kFrames, 2048);

    // The length in the file's last page is not trusted: a truncated file
    // hands over only what decodes (its whole pages), and a last page
    // claiming far more than it holds changes nothing.
    const Bytes longer = MakeOgg(Tone(20 * kFrames, 1, 0.5f), 1);  // several pages
    const BufferInfo whole = Load(longer);
    // The cut most likely falls inside a page, and that incomplete page cannot be decoded. The
    // three-quarter bound below shows that the missing half was not made up with padding.
    const BufferInfo part = Load(Cut(longer, longer.size() / 2));
    EXPECT_TRUE(part.loaded);
    EXPECT_GT(part.bytes, 0);
    EXPECT_LT(part.bytes, whole.bytes * 3 / 4);
    Bytes lying = mono;
    // Each Ogg page starts with this capture pattern, so the last match is taken as the last page.
    // The search must succeed before the patches below, which index from it.
    const size_t lastPage = std::string(lying.begin(), lying.end()).rfind("OggS");
    ASSERT_NE(lastPage, std::string::npos);
    // The granule position is a 64-bit little-endian count at offset 6. With the high word cleared
    // it claims 2147483632 frames in place of about 20000.
    PutU32(lying, lastPage + 6, 0x7FFFFFF0u);  // granule position, low word
    PutU32(lying, lastPage + 10, 0);
    // With a stale checksum the Ogg layer would drop the page, and the false length would not be
    // put to the test.
    FixOggPageCrc(lying, lastPage);
    const BufferInfo lyingInfo = Load(lying);
    // 2048 frames of 2 bytes each, so 4096 bytes of leeway.
    EXPECT_NEAR(lyingInfo.bytes, monoInfo.bytes, 2 * 2048) << "at most the last block's untrimmed tail";
}

TEST_F(SoundFiles, OggWithMoreThanTwoChannelsIsMixedDownToStereo) {
    constexpr int kFrames = 20000;
    // Three channels (left, centre, right): a tone on the left only.
    std::vector<float> samples(kFrames * 3, 0.0f);
    const std::vector<float> tone = Tone(kFrames, 1, 0.5f);
    // Index i * 3 is the first channel of each three-sample frame; the other two stay at zero.
    for (int i = 0; i < kFrames; ++i) samples[i * 3] = tone[i];
    const Bytes file = MakeOgg(samples, 3);
    const BufferInfo info = Load(file);
    EXPECT_TRUE(info.loaded);
    EXPECT_EQ(info.channels, 2);
    // 20000 frames mixed to stereo are 80000 bytes. Three-wide data passed on unmixed would be
    // 120000 bytes and count as 30000 frames, far outside the margin.
    EXPECT_NEAR(info.bytes / 4, kFrames, 2048) << "frames, not three-wide samples read as stereo";

    const int h = Audio().LoadSound(file);
    Api().StartSound(h, false);
    const Mix mix = Render(6000);
    // The left tone must keep its level through the mixdown, and next to nothing may leak into the
    // right output.
    EXPECT_NEAR(mix.Rms(0, 1000, 6000), SineRms(0.5), 0.03);
    EXPECT_LT(mix.Rms(1, 1000, 6000), 0.02);
}

TEST_F(SoundFiles, BrokenOggGivesASilentSound) {
    const Bytes good = MakeOgg(Tone(10000, 2, 0.5f), 2);
    Bytes garbled = good;
    // XOR with a non-zero mask changes each byte it touches, and the page checksums are left as
    // they were. Starting at 200 keeps the 58-byte first page intact, so the damage lies beyond
    // the stream's opening.
    for (size_t i = 200; i < garbled.size(); i += 7) garbled[i] ^= 0x5A;
    struct Case {
        const char* name;
        Bytes file;
    };
    // 58 bytes is exactly the first page: 27 fixed bytes, one segment length and the 30-byte
    // identification header. The 300-byte cut ends within the remaining headers, before any audio.
    const Case cases[] = {
        {"OggS alone", Text("OggS")},
        {"Ogg", Text("Ogg")},
        {"OggS and garbage", Text("OggS\x00\x02garbage that is not a page at all")},
        {"first page only", Cut(good, 58)},
        {"headers cut short", Cut(good, 300)},
    };
    for (const Case& c : cases) EXPECT_EQ(Load(c.file), kSilent) << c.name;
    Load(garbled);  // whatever it makes of it, it must not crash or read astray
}

TEST_F(SoundFiles, MissingFileTakesAHandleAndStaysSilent) {
    const int h = Api().LoadSound("no such file.wav");
    // Fatal on failure, because the next line dereferences the sound behind this handle.
    ASSERT_NE(h, 0);
    EXPECT_FALSE(Audio().Sound(h)->Loaded());
    Api().StartSound(h, true);
    // Both ways of starting are tried on a sound with no data; neither may report playing or add
    // to the mix.
    Api().StartSoundCopy(h);
    EXPECT_FALSE(Api().IsSoundPlaying(h));
    EXPECT_LT(Render(2000).Rms(0), 1e-6);
    EXPECT_FLOAT_EQ(Api().SoundLevel(h), 1.0f);
}

}  // namespace
}  // namespace audiotest
