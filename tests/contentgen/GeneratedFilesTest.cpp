// The binary files the generator makes: glyph files, WAV headers and
// Vorbis streams, checked byte by byte against their formats.
#include <gtest/gtest.h>

#include <cstring>

#include "tools/contentgen/Audio.h"
#include "tools/contentgen/BitmapFontFile.h"
#include "tools/contentgen/ZotFile.h"

using namespace contentgen;

namespace {

// Reads four bytes, lowest first. Each is widened to unsigned before the shift, since a byte of
// 0x80 or more shifted by 24 as a plain int would run into the sign bit. FF FF FF FF comes back as
// -1. There is no bounds check, so callers assert the buffer's size first.
int32_t ReadInt32(const std::vector<uint8_t>& b, size_t at) {
    return int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24);
}

}  // namespace

TEST(GeneratedFiles, FontCoversCodePage1251) {
    RasterFont font;
    std::string error;
    ASSERT_TRUE(RasteriseFont({DefaultFontPath(false), 18}, &font, &error)) << error;
    const std::vector<uint8_t> file = EncodeGlyphFile(font.glyphs);
    ASSERT_EQ(file.size(), size_t(kGlyphFileSize));
    EXPECT_EQ(std::memcmp(file.data(), "WOTH", 4), 0);

    // Controls and the code page's one hole have no glyph; letters,
    // Cyrillic included, have one with ink on the page.
    for (int b : {0x00, 0x0A, 0x1F, 0x98}) EXPECT_EQ(ReadInt32(file, 12 + size_t(b) * 24), -1) << "byte " << b;
    // Records of 24 bytes follow a 12-byte header, so 'A' (65) starts at 12 + 65 * 24 = 1572. The
    // non-Latin bytes are the two forms of Cyrillic Io, which lie apart from the rest, and the
    // first and last capital and small letters of the main block.
    for (int b : {int('A'), int('z'), int('?'), 0xA8, 0xB8, 0xC0, 0xDF, 0xE0, 0xFF}) {
        const GlyphRecord& g = font.glyphs[size_t(b)];
        // An x of -1 means no glyph, so the test must stop before it reads page pixels from there.
        ASSERT_GE(g.x, 0) << "byte " << b;
        EXPECT_GT(g.w, 0) << "byte " << b;
        EXPECT_EQ(g.h, font.lineHeight) << "byte " << b;
        EXPECT_LE(g.x + g.w, font.page.Width()) << "byte " << b;
        EXPECT_LE(g.y + g.h, font.page.Height()) << "byte " << b;
        // Collects the top byte of every pixel in the glyph's box; one pixel that is not blank
        // makes it non-zero.
        uint32_t ink = 0;
        for (int y = g.y; y < g.y + g.h; ++y)
            for (int x = g.x; x < g.x + g.w; ++x) ink |= font.page.At(x, y) >> 24;
        EXPECT_NE(ink, 0u) << "byte " << b << " has an empty glyph";
        EXPECT_EQ(ReadInt32(file, 12 + size_t(b) * 24), g.x);
        EXPECT_EQ(ReadInt32(file, 12 + size_t(b) * 24 + 20), g.after);
    }
    // A space advances without ink.
    const GlyphRecord& space = font.glyphs[' '];
    EXPECT_EQ(space.w, 0);
    EXPECT_GT(space.before + space.after, 0);
    // The page is a power of two high, as the texture loader pads it anyway.
    EXPECT_EQ(font.page.Height() & (font.page.Height() - 1), 0);
}

TEST(GeneratedFiles, MissingFontFileIsAnError) {
    RasterFont font;
    std::string error;
    EXPECT_FALSE(RasteriseFont({"/nonexistent/font.ttf", 18}, &font, &error));
    // The message has to name the file that could not be read.
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);
}

TEST(GeneratedFiles, WavHeaderIsCanonical) {
    Pcm pcm;
    pcm.rate = 11025;
    pcm.channels = 2;
    // Four samples in two channels are two frames, and at 2 bytes a sample they make the 8 data
    // bytes expected below.
    pcm.samples = {0.0f, 1.0f, -1.0f, 0.5f};
    const std::vector<uint8_t> wav = EncodeWav16(pcm);
    ASSERT_EQ(wav.size(), 44u + 8u);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    // The RIFF size leaves out the first 8 bytes of the file: 52 - 8 = 44.
    EXPECT_EQ(ReadInt32(wav, 4), 36 + 8);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(ReadInt32(wav, 16), 16);
    EXPECT_EQ(wav[20] | wav[21] << 8, 1);   // PCM
    EXPECT_EQ(wav[22] | wav[23] << 8, 2);   // channels
    EXPECT_EQ(ReadInt32(wav, 24), 11025);
    // Bytes per second: 11025 frames of 2 channels at 2 bytes each, 44100.
    EXPECT_EQ(ReadInt32(wav, 28), 11025 * 4);
    EXPECT_EQ(wav[32] | wav[33] << 8, 4);   // block align
    EXPECT_EQ(wav[34] | wav[35] << 8, 16);  // bits
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    EXPECT_EQ(ReadInt32(wav, 40), 8);
    // Samples start at byte 44, so 46 and 48 hold the 1.0 and -1.0. Full scale is the same both
    // ways, and -1.0 does not become -32768. The cast restores the sign that joining two bytes
    // loses.
    EXPECT_EQ(int16_t(wav[46] | wav[47] << 8), 32767);
    EXPECT_EQ(int16_t(wav[48] | wav[49] << 8), -32767);
}

TEST(GeneratedFiles, VorbisStreamIsOgg) {
    const Pcm tune = ComposeLoop(3, 1, 120.0f, {57}, 22050);
    ASSERT_EQ(tune.channels, 2);
    EXPECT_EQ(tune.Frames(), 22050 * 2);  // one bar of four beats at 120 bpm
    std::vector<uint8_t> ogg;
    std::string error;
    ASSERT_TRUE(EncodeVorbis(tune, 0.1f, &ogg, &error)) << error;
    ASSERT_GT(ogg.size(), 100u);
    EXPECT_EQ(std::memcmp(ogg.data(), "OggS", 4), 0);
    // An Ogg page header of 27 bytes and a one-entry segment table put the first packet at 28; its
    // type byte comes before the name.
    EXPECT_EQ(std::memcmp(ogg.data() + 29, "vorbis", 6), 0);
}

// Pictures are in order when each one new to the animation has the next unused number, starting at
// 0. Going back to an earlier one is allowed, as in 0, 1, 0, 2, and an animation without frames
// passes.
TEST(GeneratedFiles, ZotPictureOrder) {
    const struct {
        std::vector<int> pictures;
        bool inOrder;
    } cases[] = {{{0, 0, 1}, true}, {{0, 1, 0, 2}, true}, {{1}, false}, {{0, 2}, false}, {{-1}, false}, {{}, true}};
    for (const auto& c : cases) {
        ZotAnimation a;
        for (int p : c.pictures) a.frames.push_back({p});
        EXPECT_EQ(ZotPicturesInOrder(a), c.inOrder) << ::testing::PrintToString(c.pictures);
    }
    ZotAnimation a;
    a.pictureBase = "osmi_";
    a.frames = {{0, 10, 20, 0, 0, 30, 40}};
    EXPECT_EQ(ZotPictureName(a.pictureBase, 1), "osmi_1.png");
    // The picture index leads the line and the other fields follow in the order they were given.
    // The line feed in the pattern makes sure nothing comes after the seventh number.
    EXPECT_NE(ZotText(a).find("RECT = 0, 10, 20, 0, 0, 30, 40\n"), std::string::npos) << ZotText(a);
    EXPECT_NE(ZotText(a).find("FRAMES = 1\n"), std::string::npos);
}
