// Every PNG layout and the JPEG kinds the game may ship, through the texture
// loader on the headless device: each gives the texels it should.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <jpeglib.h>

#include "ImageBytes.h"
#include "RenderFixture.h"

namespace {

using test::PngColour;
using test::PngLayout;

// At 1 bit a sample, a row of 13 fills one byte and 5 bits of the next.
constexpr int kW = 13, kH = 11;  // odd sizes: partial bytes of packed rows, partial interlace blocks

struct PngCase {
    const char* name;
    PngLayout layout;
};

PngLayout Layout(PngColour colour, int depth, bool interlaced = false) {
    PngLayout l;
    l.width = kW;
    l.height = kH;
    l.colour = colour;
    l.bitDepth = depth;
    l.interlaced = interlaced;
    // One entry for each index the depth can express, all opaque. No two share a red value, so a
    // wrong index changes the colour; entry 1 is 0xFF25FE0B.
    if (colour == PngColour::Palette) {
        for (int i = 0; i < (1 << depth) && i < 256; ++i) {
            l.palette.push_back(0xFF000000u | static_cast<uint32_t>(i * 37 % 256) << 16 |
                                static_cast<uint32_t>(255 - i) << 8 | static_cast<uint32_t>(i * 11 % 256));
        }
    }
    return l;
}

// Replaces the opaque alphas with an even ramp from 0 at the first entry to 255 at the last: with
// 16 entries, entry 1 gets 255 / 15 = 17. The palette needs at least two entries, since the
// divisor is its size less one.
PngLayout WithPaletteAlpha(PngLayout l) {
    for (size_t i = 0; i < l.palette.size(); ++i)
        l.palette[i] = (l.palette[i] & 0xFFFFFFu) | static_cast<uint32_t>(i * 255 / (l.palette.size() - 1)) << 24;
    return l;
}

// The key is given in samples at the layout's own depth, not scaled to 8 bits. For grey layouts
// Expected looks at the first value only.
PngLayout WithKey(PngLayout l, uint16_t a, uint16_t b = 0, uint16_t c = 0) {
    l.transparent = std::array<uint16_t, 3>{a, b, c};
    return l;
}

// The sample of channel c at (x, y), at the layout's depth. 16-bit samples
// repeat their high byte, so that scaling to 8 bits is exact however done.
uint16_t Sample(const PngLayout& l, int x, int y, int c) {
    // The channel term keeps the channels of an 8-bit or 16-bit texel different from one another,
    // so swapped channels are noticed.
    const int v = (x * 7 + y * 13 + c * 29 + (x * y) % 5) & 0xFF;
    // For a palette the sample is an index, wrapped to stay inside the palette.
    if (l.colour == PngColour::Palette) return static_cast<uint16_t>((x + 3 * y) % static_cast<int>(l.palette.size()));
    if (l.bitDepth == 16) return static_cast<uint16_t>(v * 257);
    return static_cast<uint16_t>(v & ((1 << l.bitDepth) - 1));
}

// Interleaved by channel, then texel, then row, with a whole 16-bit element per sample even at 1
// bit; the samples are handed to EncodePng unpacked.
std::vector<uint16_t> Samples(const PngLayout& l) {
    std::vector<uint16_t> s;
    for (int y = 0; y < l.height; ++y)
        for (int x = 0; x < l.width; ++x)
            for (int c = 0; c < test::PngChannels(l.colour); ++c) s.push_back(Sample(l, x, y, c));
    return s;
}

// What the picture means, as 0xAARRGGBB.
uint32_t Expected(const PngLayout& l, int x, int y) {
    // A palette entry already carries its alpha, so it is the whole answer.
    if (l.colour == PngColour::Palette) return l.palette[Sample(l, x, y, 0)];
    // Scaling takes the full range to 0..255: at 2 bits the maximum is 3 and sample 1 gives 255 /
    // 3 = 85; at 16 bits v * 257 * 255 / 65535 gives back v.
    const int max = (1 << l.bitDepth) - 1;
    auto to8 = [&](int c) { return static_cast<uint32_t>(Sample(l, x, y, c) * 255 / max); };
    const bool grey = l.colour == PngColour::Grey || l.colour == PngColour::GreyAlpha;
    const uint32_t r = to8(0), g = grey ? r : to8(1), b = grey ? r : to8(2);
    uint32_t a = 255;
    if (l.colour == PngColour::GreyAlpha) a = to8(1);
    if (l.colour == PngColour::Rgba) a = to8(3);
    // The key is compared with raw samples, before scaling, and an rgb texel must match in all
    // three channels. A match clears the alpha but keeps the colour.
    if (l.transparent) {
        const auto& key = *l.transparent;
        const bool match = grey ? Sample(l, x, y, 0) == key[0]
                                : Sample(l, x, y, 0) == key[0] && Sample(l, x, y, 1) == key[1] &&
                                      Sample(l, x, y, 2) == key[2];
        if (match) a = 0;
    }
    return a << 24 | r << 16 | g << 8 | b;
}

}  // namespace

TEST_F(HeadlessRender, EveryPngLayoutGivesItsExactTexels) {
    Open();
    // These layouts are named first because their keys are taken from their own samples, so at
    // least one texel is sure to match. For grey2 the sample at (1, 0) is 7 & 3 = 3.
    const PngLayout grey8 = Layout(PngColour::Grey, 8), rgb8 = Layout(PngColour::Rgb, 8),
                    rgb16 = Layout(PngColour::Rgb, 16), grey2 = Layout(PngColour::Grey, 2);
    const PngCase cases[] = {
        {"grey 1", Layout(PngColour::Grey, 1)},
        {"grey 2", grey2},
        {"grey 4", Layout(PngColour::Grey, 4)},
        {"grey 8", grey8},
        {"grey 16", Layout(PngColour::Grey, 16)},
        {"grey 2 with tRNS", WithKey(grey2, Sample(grey2, 1, 0, 0))},
        {"grey 8 with tRNS", WithKey(grey8, Sample(grey8, 2, 3, 0))},
        {"grey and alpha 8", Layout(PngColour::GreyAlpha, 8)},
        {"grey and alpha 16", Layout(PngColour::GreyAlpha, 16)},
        {"rgb 8", rgb8},
        {"rgb 16", rgb16},
        {"rgb 8 with tRNS", WithKey(rgb8, Sample(rgb8, 4, 4, 0), Sample(rgb8, 4, 4, 1), Sample(rgb8, 4, 4, 2))},
        {"rgb 16 with tRNS", WithKey(rgb16, Sample(rgb16, 0, 1, 0), Sample(rgb16, 0, 1, 1), Sample(rgb16, 0, 1, 2))},
        {"palette 1", Layout(PngColour::Palette, 1)},
        {"palette 2", Layout(PngColour::Palette, 2)},
        {"palette 4", Layout(PngColour::Palette, 4)},
        {"palette 8", Layout(PngColour::Palette, 8)},
        {"palette 8 with tRNS", WithPaletteAlpha(Layout(PngColour::Palette, 8))},
        {"rgba 8", Layout(PngColour::Rgba, 8)},
        {"rgba 16", Layout(PngColour::Rgba, 16)},
        {"interlaced grey 1", Layout(PngColour::Grey, 1, true)},
        {"interlaced palette 4 with tRNS", WithPaletteAlpha(Layout(PngColour::Palette, 4, true))},
        {"interlaced rgb 16", Layout(PngColour::Rgb, 16, true)},
        {"interlaced rgba 8", Layout(PngColour::Rgba, 8, true)},
    };
    for (const PngCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto png = test::EncodePng(c.layout, Samples(c.layout));
        const TextureHandle t = Api()->LoadImageTexture(png.data(), static_cast<int>(png.size()), false);
        // The fatal checks stop the test before a missing or wrongly sized texture is read; the
        // cases after it are then not run.
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(Api()->TextureWidth(t, true), kW);
        ASSERT_EQ(Api()->TextureHeight(t, true), kH);
        const auto& texels = *Rec().Texels(t);
        // Rows are stepped by the width asked for with false, which may exceed the picture's;
        // stepping by kW would then read from the wrong rows.
        const int pitch = Api()->TextureWidth(t, false);
        int wrong = 0;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const uint32_t want = Expected(c.layout, x, y), got = texels[static_cast<size_t>(y) * pitch + x];
                // The counter moves only on a mismatch. Three are reported in detail, and the
                // total is checked after the loops.
                if (want != got && ++wrong <= 3)
                    ADD_FAILURE() << "texel " << x << "," << y << ": expected " << std::hex << want << ", got " << got;
            }
        }
        EXPECT_EQ(wrong, 0);
        Api()->ReleaseTexture(t);
    }
}

namespace {

// Four flat quadrants of 16 x 16, aligned with the JPEG blocks.
const uint32_t kQuadrants[4] = {0xFFC03010u, 0xFF20A040u, 0xFF3050D0u, 0xFFF0F0F0u};
const uint8_t kGreyQuadrants[4] = {30, 100, 170, 240};

// Quadrants are numbered left to right, then down: (20, 5) is in 1 and (5, 20) in 2. Both
// coordinates must be within 0..31, or the index leaves the tables.
uint32_t QuadrantColour(bool grey, int x, int y) {
    const int q = (y / 16) * 2 + x / 16;
    if (!grey) return kQuadrants[q];
    const uint32_t v = kGreyQuadrants[q];
    return 0xFF000000u | v << 16 | v << 8 | v;
}

std::vector<uint8_t> QuadrantSamples(bool grey) {
    std::vector<uint8_t> s;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const uint32_t c = QuadrantColour(grey, x, y);
            // In a grey colour all three channels are equal, so the low byte is the sample.
            if (grey) s.push_back(static_cast<uint8_t>(c));
            else s.insert(s.end(), {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c)});
        }
    return s;
}

// The library's struct must stay the first member: the error handler is given a pointer to it and
// casts that to the whole struct to reach the jump buffer.
struct ReferenceErrors {
    jpeg_error_mgr library;
    std::jmp_buf jump;
};

// The same file decoded by the same library the plain way (its default
// output colours), as 0xFFRRGGBB; empty when it fails.
std::vector<uint32_t> ReferenceDecode(const std::vector<uint8_t>& file) {
    jpeg_decompress_struct info{};
    ReferenceErrors errors{};
    info.err = jpeg_std_error(&errors.library);
    // The library's own handler ends the process, and a replacement must not return, so this one
    // jumps back to the setjmp below.
    errors.library.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<ReferenceErrors*>(c->err)->jump, 1); };
    // Static vectors are not left half-alive when a jump skips the code between. They persist from
    // call to call, hence the clear.
    static std::vector<uint8_t> row;  // outside the jump's reach
    static std::vector<uint32_t> out;
    out.clear();
    // Set before the first call that can report an error. It gives zero at first and non-zero
    // after a jump, when the decoder is released and the empty result tells of the failure.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    // Set after the header is read, which picks a default, and before decompression starts. Grey
    // files then also give three bytes a texel, which the row size and the loop below count on.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // The output width is settled only once decompression has started.
    row.resize(static_cast<size_t>(info.output_width) * 3);
    // Each read moves output_scanline on by the row it delivers, which is what ends the loop.
    while (info.output_scanline < info.output_height) {
        JSAMPROW p = row.data();
        jpeg_read_scanlines(&info, &p, 1);
        for (size_t x = 0; x < info.output_width; ++x)
            out.push_back(0xFF000000u | static_cast<uint32_t>(row[3 * x]) << 16 |
                          static_cast<uint32_t>(row[3 * x + 1]) << 8 | row[3 * x + 2]);
    }
    // Finishing is allowed only after every row has been read.
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return out;
}

// The largest difference in any one of the four bytes, alpha included: 0xFF102030 against
// 0xFF132031 gives 3. The bytes become int first, so that a negative difference does not wrap.
int ChannelDistance(uint32_t a, uint32_t b) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return worst;
}

}  // namespace

TEST_F(HeadlessRender, JpegsMatchTheLibrarysOwnDecodeAndKeepFlatColours) {
    Open();
    struct Case {
        const char* name;
        bool grey, progressive;
    };
    for (const Case& c : {Case{"baseline colour", false, false}, Case{"baseline grey", true, false},
                          Case{"progressive colour", false, true}, Case{"progressive grey", true, true}}) {
        SCOPED_TRACE(c.name);
        test::JpegLayout layout;
        layout.width = layout.height = 32;
        layout.grey = c.grey;
        layout.progressive = c.progressive;
        // High quality keeps the compression loss small enough for the flat colour limit below.
        layout.quality = 95;
        const auto jpeg = test::EncodeJpeg(layout, QuadrantSamples(c.grey));
        const std::vector<uint32_t> reference = ReferenceDecode(jpeg);
        // Also catches a failed reference decode, which is empty, before it is indexed.
        ASSERT_EQ(reference.size(), 32u * 32u);
        const TextureHandle t = Api()->LoadImageTexture(jpeg.data(), static_cast<int>(jpeg.size()), false);
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(Api()->TextureWidth(t, true), 32);
        const auto& texels = *Rec().Texels(t);
        // Two measures: every texel against the reference, and only the middle 8 x 8 of each
        // quadrant against the colour that was encoded. At x = 20, 20 % 16 = 4 is the first column
        // counted in the right half.
        int worstReference = 0, worstFlat = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // The step is 32, so stored rows are taken to be exactly as wide as the picture.
                const uint32_t got = texels[static_cast<size_t>(y) * 32 + x];
                worstReference = std::max(worstReference, ChannelDistance(got, reference[static_cast<size_t>(y) * 32 + x]));
                // Away from the quadrants' edges, where the colours meet.
                if (x % 16 >= 4 && x % 16 < 12 && y % 16 >= 4 && y % 16 < 12)
                    worstFlat = std::max(worstFlat, ChannelDistance(got, QuadrantColour(c.grey, x, y)));
            }
        }
        // The reference comes from the same file, so compression loss is in both and one step of
        // difference is enough; the source colours have not been through it and get three.
        EXPECT_LE(worstReference, 1);
        EXPECT_LE(worstFlat, 3);
        Api()->ReleaseTexture(t);
    }
}
