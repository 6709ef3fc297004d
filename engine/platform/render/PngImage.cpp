#include "engine/platform/render/PngImage.h"

#include <png.h>

#include <bit>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/platform/render/PictureBudget.h"

// libpng reports errors by longjmp. Each step below that calls into it sets
// its own jump point and holds nothing with a destructor, so an error only
// ever jumps over the library's C frames back into that step; everything
// with a destructor lives in DecodePng, above the jump points (the texels
// grow only within their reserved capacity, so growing them never throws
// or moves them).
//
// The texels are written by the library as bytes B, G, R, A: the layout of
// a little-endian 0xAARRGGBB word.
static_assert(std::endian::native == std::endian::little);

namespace {

struct Input {
    const uint8_t* data;
    size_t size;
    size_t at;
};

void ReadInput(png_structp png, png_bytep out, size_t n) {
    auto* in = static_cast<Input*>(png_get_io_ptr(png));
    if (n > in->size - in->at) png_error(png, "file ends early");
    std::memcpy(out, in->data + in->at, n);
    in->at += n;
}

[[noreturn]] void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnWarning(png_structp, png_const_charp) {}

// Whatever a chunk claims, the library gets no block larger than a whole
// decoded picture; it turns a refusal into an error.
png_voidp Allocate(png_structp, png_alloc_size_t bytes) {
    return bytes <= kMaxPictureBytes ? std::malloc(bytes) : nullptr;
}
void Release(png_structp, png_voidp p) { std::free(p); }

// The read and info structures, destroyed on every way out.
class ReadStructs {
public:
    ReadStructs() {
        png_ = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning, nullptr, Allocate,
                                        Release);
        if (png_) info_ = png_create_info_struct(png_);
    }
    ~ReadStructs() {
        if (png_) png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr);
    }
    ReadStructs(const ReadStructs&) = delete;
    ReadStructs& operator=(const ReadStructs&) = delete;

    png_structp Png() const { return png_; }
    png_infop Info() const { return info_; }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

// Up to the first data chunk: the header, the palette and tRNS.
bool ReadHeader(png_structp png, png_infop info, Input* in) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, in, ReadInput);
    // A damaged critical chunk or compressed stream refuses the picture.
    // Ancillary chunks other than tRNS are skipped unread (a damaged one
    // cannot refuse a sound picture, nor make the library inflate it).
    png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_WARN_DISCARD);
    png_set_benign_errors(png, 0);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_chunk_malloc_max(png, kMaxPictureBytes);
    png_read_info(png, info);
    return true;
}

// Every layout to 8-bit B, G, R, A; true when the rows come out so.
// *passes: how often every row is read (7 for an interlaced picture).
bool PrepareRows(png_structp png, png_infop info, int* passes) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    *passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == static_cast<size_t>(png_get_image_width(png, info)) * 4;
}

// The rows into texels (capacity for w x h reserved), then the chunks after
// them up to IEND, so that the checksums of the last data chunk and of the
// compressed stream are checked too. Rows read once are added as they come,
// so a file whose data ends early never has the whole picture's memory
// touched; interlaced rows are read in every pass and made at once.
bool ReadRows(png_structp png, int passes, uint32_t w, uint32_t h, std::vector<uint32_t>* texels) {
    if (setjmp(png_jmpbuf(png))) return false;
    if (passes > 1) texels->resize(static_cast<size_t>(w) * h);
    for (int pass = 0; pass < passes; ++pass) {
        for (uint32_t y = 0; y < h; ++y) {
            if (passes == 1) texels->resize(static_cast<size_t>(y + 1) * w);
            png_read_row(png, reinterpret_cast<png_bytep>(texels->data() + static_cast<size_t>(y) * w), nullptr);
        }
    }
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

bool IsPngData(const uint8_t* d, size_t n) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return d && n >= sizeof kSignature && std::memcmp(d, kSignature, sizeof kSignature) == 0;
}

bool DecodePng(const uint8_t* data, size_t size, int maxSide, ImageData* out) {
    if (!IsPngData(data, size)) return false;
    ReadStructs structs;
    if (!structs.Info()) return false;
    png_structp png = structs.Png();
    png_infop info = structs.Info();
    Input in{data, size, 0};
    if (!ReadHeader(png, info, &in)) return false;
    const uint32_t w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    int passes = 1;
    if (!PictureFitsBudget(w, h, maxSide) || !PrepareRows(png, info, &passes)) return false;

    std::vector<uint32_t> texels;
    texels.reserve(static_cast<size_t>(w) * h);
    if (!ReadRows(png, passes, w, h, &texels)) return false;

    out->width = static_cast<int>(w);
    out->height = static_cast<int>(h);
    out->format = TexelFormat::Argb8;
    out->levels.clear();
    out->texels = std::move(texels);
    return true;
}
