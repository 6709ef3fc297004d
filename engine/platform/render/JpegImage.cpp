#include "engine/platform/render/JpegImage.h"

#include <bit>
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE
#include <cstring>
#include <vector>

// jerror.h after jpeglib.h: its message list depends on the configuration.
#include <jpeglib.h>
#include <jerror.h>

#include "engine/platform/render/PictureBudget.h"

// The library reports errors through error_exit, which must not return:
// ours longjmps. Each step below that calls into the library sets its own
// jump point and holds nothing with a destructor, so an error only ever
// jumps over the library's C frames back into that step; everything with a
// destructor lives in DecodeJpeg, above the jump points (the texels grow
// only within their reserved capacity, so growing them never throws or
// moves them).
//
// The texels are written by the library as bytes B, G, R, A: the layout of
// a little-endian 0xAARRGGBB word.
static_assert(std::endian::native == std::endian::little);

namespace {

struct Errors {
    jpeg_error_mgr library;  // first: the library hands back a pointer to it
    std::jmp_buf jump;
};

[[noreturn]] void OnError(j_common_ptr info) { std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1); }

// Warnings that mean the picture's data is missing or corrupt: the library
// would go on and fill the gaps with grey, so such a picture is damaged.
bool IsDamage(int code) {
    switch (code) {
        case JWRN_JPEG_EOF:
        case JWRN_HIT_MARKER:
        case JWRN_HUFF_BAD_CODE:
        case JWRN_ARITH_BAD_CODE:
        case JWRN_MUST_RESYNC:
        case JWRN_BOGUS_PROGRESSION:
            return true;
        default:
            return false;
    }
}

// Level -1 is a warning; the rest is tracing. Nothing is printed.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0 && IsDamage(info->err->msg_code)) OnError(info);
}

// The decompressor, destroyed on every way out.
class Decompressor {
public:
    Decompressor() {
        jpeg_std_error(&errors_.library);
        errors_.library.error_exit = OnError;
        errors_.library.emit_message = OnMessage;
        info_.err = &errors_.library;
        created_ = Create();
    }
    ~Decompressor() {
        if (created_) jpeg_destroy_decompress(&info_);
    }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    bool Created() const { return created_; }
    jpeg_decompress_struct* Info() { return &info_; }
    std::jmp_buf& Jump() { return errors_.jump; }

private:
    bool Create() {
        if (setjmp(errors_.jump)) return false;
        jpeg_create_decompress(&info_);
        return true;
    }

    Errors errors_{};
    jpeg_decompress_struct info_{};
    bool created_ = false;
};

bool ReadHeader(jpeg_decompress_struct* info, std::jmp_buf& jump, const uint8_t* data, size_t size) {
    if (setjmp(jump)) return false;
    jpeg_mem_src(info, data, static_cast<unsigned long>(size));
    jpeg_read_header(info, TRUE);
    return true;
}

// Decodes every row into texels (capacity for the whole picture reserved),
// adding rows as they come, so a file whose data ends early never has the
// whole picture's memory touched; then reads on to the end-of-image marker.
bool ReadRows(jpeg_decompress_struct* info, std::jmp_buf& jump, std::vector<uint32_t>* texels) {
    if (setjmp(jump)) return false;
    info->out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(info);
    const JDIMENSION w = info->output_width;
    if (w != info->image_width || info->output_height != info->image_height || info->output_components != 4)
        return false;
    while (info->output_scanline < info->output_height) {
        const size_t y = info->output_scanline;
        texels->resize((y + 1) * w);
        JSAMPROW row = reinterpret_cast<JSAMPROW>(texels->data() + y * w);
        if (jpeg_read_scanlines(info, &row, 1) != 1) return false;
    }
    jpeg_finish_decompress(info);
    return true;
}

}  // namespace

bool IsJpegData(const uint8_t* d, size_t n) { return d && n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF; }

bool DecodeJpeg(const uint8_t* data, size_t size, int maxSide, ImageData* out) {
    if (!IsJpegData(data, size)) return false;
    Decompressor jpeg;
    if (!jpeg.Created() || !ReadHeader(jpeg.Info(), jpeg.Jump(), data, size)) return false;
    const jpeg_decompress_struct& header = *jpeg.Info();
    // Grey or colour only; the component count also bounds what a
    // progressive picture's coefficients take.
    const bool grey = header.num_components == 1 && header.jpeg_color_space == JCS_GRAYSCALE;
    const bool colour =
        header.num_components == 3 && (header.jpeg_color_space == JCS_YCbCr || header.jpeg_color_space == JCS_RGB);
    if (!(grey || colour) || !PictureFitsBudget(header.image_width, header.image_height, maxSide)) return false;

    std::vector<uint32_t> texels;
    texels.reserve(static_cast<size_t>(header.image_width) * header.image_height);
    if (!ReadRows(jpeg.Info(), jpeg.Jump(), &texels)) return false;

    out->width = static_cast<int>(header.image_width);
    out->height = static_cast<int>(header.image_height);
    out->format = TexelFormat::Argb8;
    out->levels.clear();
    out->texels = std::move(texels);
    return true;
}
