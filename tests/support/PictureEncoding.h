// Test pictures made in code: PNG through the PNG library's writer (every
// colour type and bit depth, interlaced, with tRNS), JPEG through the JPEG
// library's compressor (baseline or progressive, grey or colour), and the
// chunk surgery that hostile PNGs need. No test framework here, so the fuzz
// seed maker and the benchmarks use it too.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace test {

using PictureBytes = std::vector<uint8_t>;

// The PNG colour types, with the file's own values.
enum class PngColour { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };
int PngChannels(PngColour colour);

struct PngLayout {
    int width = 1, height = 1;
    PngColour colour = PngColour::Rgba;
    int bitDepth = 8;
    bool interlaced = false;
    std::vector<uint32_t> palette;  // 0xAARRGGBB; the alphas go to tRNS when any is not 255
    // The tRNS key of a grey (first value only) or RGB picture, in samples.
    std::optional<std::array<uint16_t, 3>> transparent;
};

// samples: row-major pixels, each its channels' samples (or palette index)
// at the layout's bit depth.
PictureBytes EncodePng(const PngLayout& layout, const std::vector<uint16_t>& samples);
// An 8-bit RGBA PNG of 0xAARRGGBB texels, row-major.
PictureBytes EncodeRgbaPng(int w, int h, const std::vector<uint32_t>& argb);

struct JpegLayout {
    int width = 1, height = 1;
    bool grey = false;
    bool progressive = false;
    int quality = 90;
};
// samples: row-major, 1 (grey) or 3 (R, G, B) bytes a pixel.
PictureBytes EncodeJpeg(const JpegLayout& layout, const std::vector<uint8_t>& samples);

// One chunk of a PNG: where it starts (its length field) and its parts.
struct PngChunk {
    size_t at = 0;
    std::string type;
    uint32_t length = 0;  // as the file claims it
};
std::vector<PngChunk> PngChunks(const PictureBytes& png);
// Rewrites the CRC of the chunk at `at` to match its bytes.
void FixPngCrc(PictureBytes& png, size_t at);
// A PNG whose header claims w x h (its CRC kept right).
PictureBytes WithPngSize(PictureBytes png, uint32_t w, uint32_t h);

void PutBigEndian(PictureBytes& bytes, size_t at, uint32_t value);

}  // namespace test
