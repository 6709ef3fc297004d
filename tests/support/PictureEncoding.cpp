/*
 * Turns sample arrays into PNG and JPEG bytes in memory, and patches finished PNGs. For a PNG, the
 * layout sets up the header and palette, the samples are packed into rows at the bit depth, and
 * libpng hands its output to a callback that appends to a byte vector. A JPEG goes through libjpeg
 * one scanline at a time into a buffer the library allocates. The patching half walks chunks by
 * their length fields and overwrites big-endian values; an edit inside a chunk leaves its CRC
 * stale until it is recomputed.
 */
#include "PictureEncoding.h"

#include <png.h>
#include <zlib.h>

#include <cstdio>  // jpeglib.h needs FILE
#include <cstdlib>
#include <jpeglib.h>

// Test pictures are made from valid layouts: any library error here is a
// fault of the test, and the libraries' default handlers abort loudly.

namespace test {

// Samples per pixel, not bytes: a palette pixel is one index, so it counts 1 like grey.
int PngChannels(PngColour colour) {
    switch (colour) {
        case PngColour::Grey:
        case PngColour::Palette: return 1;
        case PngColour::GreyAlpha: return 2;
        case PngColour::Rgb: return 3;
        case PngColour::Rgba: return 4;
    }
    return 0;
}

namespace {

void AppendBytes(png_structp png, png_bytep data, size_t n) {
    // The io pointer is the output vector that EncodePng registers with png_set_write_fn.
    auto* out = static_cast<PictureBytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}

// Passed explicitly because a null flush function makes libpng use its default, which treats the
// io pointer as a FILE*.
void NoFlush(png_structp) {}

// One row of samples packed at the bit depth, most significant bits first
// (16-bit samples big-endian), as PNG stores them.
std::vector<uint8_t> PackRow(const uint16_t* samples, size_t count, int depth) {
    // Rounds up to whole bytes: 3 samples at 4 bits are 12 bits, and (12 + 7) / 8 gives 2 bytes.
    // The zero fill matters, since depths below 8 OR their bits in.
    std::vector<uint8_t> row((count * static_cast<size_t>(depth) + 7) / 8, 0);
    for (size_t i = 0; i < count; ++i) {
        const uint16_t v = samples[i];
        if (depth == 16) {
            row[2 * i] = static_cast<uint8_t>(v >> 8);
            row[2 * i + 1] = static_cast<uint8_t>(v);
        } else if (depth == 8) {
            row[i] = static_cast<uint8_t>(v);
        } else {
            const size_t bit = i * static_cast<size_t>(depth);
            // At depth 2, sample 1 starts at bit 2 and is shifted left by 8 - 2 - 2 = 4, so it
            // lands in bits 5 and 4. A value too big for the depth would spill into the bits of
            // the sample before it.
            row[bit / 8] |= static_cast<uint8_t>(v << (8 - depth - bit % 8));
        }
    }
    return row;
}

}  // namespace

PictureBytes EncodePng(const PngLayout& layout, const std::vector<uint16_t>& samples) {
    PictureBytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, AppendBytes, NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(layout.width), static_cast<png_uint_32>(layout.height),
                 layout.bitDepth, static_cast<int>(layout.colour),
                 layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    bool anyAlpha = false;
    // Alphas are collected for all entries, but the tRNS chunk is written only if one of them
    // differs from 255.
    for (uint32_t c : layout.palette) {
        palette.push_back({static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)});
        alphas.push_back(static_cast<png_byte>(c >> 24));
        anyAlpha = anyAlpha || alphas.back() != 255;
    }
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    if (anyAlpha) png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    if (layout.transparent) {
        png_color_16 key{};
        // A grey picture's key is read from gray and an RGB one's from red, green and blue, so the
        // first value goes to both gray and red.
        key.gray = (*layout.transparent)[0];
        key.red = (*layout.transparent)[0];
        key.green = (*layout.transparent)[1];
        key.blue = (*layout.transparent)[2];
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    // Counted in samples, because PackRow does the conversion to bytes. The samples vector must
    // hold height times this many values.
    const size_t perRow = static_cast<size_t>(layout.width) * PngChannels(layout.colour);
    std::vector<std::vector<uint8_t>> rows;
    std::vector<png_bytep> pointers;
    for (int y = 0; y < layout.height; ++y) rows.push_back(PackRow(&samples[y * perRow], perRow, layout.bitDepth));
    for (auto& row : rows) pointers.push_back(row.data());
    // libpng keeps these pointers rather than copying the rows, so rows and pointers must live
    // until png_write_png returns.
    png_set_rows(png, info, pointers.data());
    // No transform is needed: PackRow has already packed small depths and put 16-bit samples in
    // big-endian order.
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

PictureBytes EncodeRgbaPng(int w, int h, const std::vector<uint32_t>& argb) {
    std::vector<uint16_t> samples;
    samples.reserve(argb.size() * 4);
    for (uint32_t c : argb) {
        // Reorders ARGB to the R, G, B, A order of PNG: 0x80FF0010 becomes 255, 0, 16, 128.
        for (int shift : {16, 8, 0, 24}) samples.push_back(static_cast<uint16_t>((c >> shift) & 0xFF));
    }
    PngLayout layout;
    layout.width = w;
    layout.height = h;
    return EncodePng(layout, samples);
}

PictureBytes EncodeJpeg(const JpegLayout& layout, const std::vector<uint8_t>& samples) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // Starting from null and 0 makes jpeg_mem_dest allocate the buffer itself and replace it as
    // the output grows. The caller owns the result, hence the free at the end.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(layout.width);
    info.image_height = static_cast<JDIMENSION>(layout.height);
    info.input_components = layout.grey ? 1 : 3;
    info.in_color_space = layout.grey ? JCS_GRAYSCALE : JCS_RGB;
    // Needs the input colour space set beforehand, and resets the other parameters, so quality and
    // progression must come after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, layout.quality, TRUE);
    if (layout.progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    const size_t stride = static_cast<size_t>(layout.width) * info.input_components;
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(&samples[info.next_scanline * stride]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // The pointer and size are final only after jpeg_finish_compress has flushed the last bytes.
    PictureBytes out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

void PutBigEndian(PictureBytes& bytes, size_t at, uint32_t value) {
    // The shifts run 24, 16, 8, 0, so the high byte comes first. The four bytes must already
    // exist; the vector is not grown.
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

namespace {

uint32_t BigEndianAt(const PictureBytes& bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) << 24 | static_cast<uint32_t>(bytes[at + 1]) << 16 |
           static_cast<uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

}  // namespace

std::vector<PngChunk> PngChunks(const PictureBytes& png) {
    std::vector<PngChunk> chunks;
    // Starts after the 8-byte signature. The 12 bytes are a chunk's length, type and CRC, the
    // least a chunk can take.
    for (size_t at = 8; at + 12 <= png.size();) {
        PngChunk c;
        c.at = at;
        c.length = BigEndianAt(png, at);
        c.type.assign(png.begin() + static_cast<ptrdiff_t>(at + 4), png.begin() + static_cast<ptrdiff_t>(at + 8));
        chunks.push_back(c);
        // A chunk claiming more data than remains is still listed, as the last one. The loop
        // condition keeps this subtraction from wrapping, and stopping here keeps a huge length
        // from moving the position past the end.
        if (c.length > png.size() - at - 12) break;
        at += 12 + c.length;
    }
    return chunks;
}

void FixPngCrc(PictureBytes& png, size_t at) {
    const uint32_t length = BigEndianAt(png, at);
    // The CRC covers the type and the data but not the length field, so it starts 4 bytes in and
    // runs for length + 4.
    const uLong crc = crc32(0L, png.data() + at + 4, static_cast<uInt>(length + 4));
    PutBigEndian(png, at + 8 + length, static_cast<uint32_t>(crc));
}

PictureBytes WithPngSize(PictureBytes png, uint32_t w, uint32_t h) {
    // The header chunk starts at 8; its length and type take 8 bytes, so width lies at 16 and
    // height at 20. The pixel data stays as it was encoded.
    PutBigEndian(png, 16, w);
    PutBigEndian(png, 20, h);
    FixPngCrc(png, 8);
    return png;
}

}  // namespace test
