/*
 * Decodes DDS data held in memory into an ImageData. DecodeDds checks the magic, the header length
 * and the picture size before it looks at the pixel format, and then hands over to one of two
 * decoders. The compressed path copies blocks level by level without unpacking them; the
 * uncompressed path converts each pixel through its channel masks. Both rely on the header having
 * been checked to be at least 128 bytes long.
 */
#include "engine/platform/render/DdsImage.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/platform/render/DxtBlocks.h"
#include "engine/platform/render/PictureBudget.h"

namespace {

// Header layout (little-endian words after the 4-byte magic).
constexpr size_t kHeaderEnd = 128;
constexpr size_t kHeightAt = 12, kWidthAt = 16, kMipCountAt = 28;
constexpr size_t kFormatFlagsAt = 80, kFourCcAt = 84, kBitCountAt = 88, kMasksAt = 92;
constexpr uint32_t kFlagAlphaPixels = 0x1, kFlagFourCc = 0x4, kFlagRgb = 0x40;

uint32_t Word(const uint8_t* d, size_t at) {
    // The top byte is widened to unsigned before the shift, since shifting a set bit 7 into the
    // sign of an int must be avoided.
    return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<uint32_t>(d[at + 3]) << 24;
}

// Packs in the same byte order as Word, so the results can serve as case labels against a word
// read from the file.
constexpr uint32_t FourCc(char a, char b, char c, char d) {
    return static_cast<uint8_t>(a) | static_cast<uint8_t>(b) << 8 | static_cast<uint8_t>(c) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24;
}

// One channel of a 32-bit pixel under a mask, scaled to 0..255.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint32_t max = 0;

    explicit Channel(uint32_t m) : mask(m) {
        // A zero mask leaves max at 0, and Read would divide by it, so Usable must be asked first.
        // Mask 0xF800 gives shift 11 and max 31, and a field value of 16 reads as 16 * 255 / 31 =
        // 131.
        if (m) {
            shift = std::countr_zero(m);
            max = m >> shift;
        }
    }
    // Contiguous bits make max one less than a power of two; a mask reduced to binary 101 gives 6
    // & 5 = 4 and is refused.
    bool Usable() const { return mask && ((max + 1) & max) == 0; }  // contiguous bits
    uint32_t Read(uint32_t px) const { return ((px & mask) >> shift) * 255u / max; }
};

bool DecodeUncompressed(const uint8_t* d, size_t size, int w, int h, bool hasAlpha, ImageData* out) {
    const Channel r(Word(d, kMasksAt)), g(Word(d, kMasksAt + 4)), b(Word(d, kMasksAt + 8)),
        a(Word(d, kMasksAt + 12));
    if (!r.Usable() || !g.Usable() || !b.Usable()) return false;
    // An unusable alpha mask does not fail the image; it is decoded as opaque.
    const bool alpha = hasAlpha && a.Usable();
    const size_t n = static_cast<size_t>(w) * h;
    // Dividing the bytes present avoids a multiplication of the pixel count that could overflow.
    if ((size - kHeaderEnd) / 4 < n) return false;
    out->format = alpha ? TexelFormat::Argb8 : TexelFormat::Xrgb8;
    out->texels.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const uint32_t px = Word(d, kHeaderEnd + 4 * i);
        out->texels[i] = (alpha ? a.Read(px) : 255u) << 24 | r.Read(px) << 16 | g.Read(px) << 8 | b.Read(px);
    }
    return true;
}

bool DecodeCompressed(const uint8_t* d, size_t size, int w, int h, TexelFormat format, ImageData* out) {
    const uint32_t fileLevels = Word(d, kMipCountAt);
    // The count is capped at 32 before the cast to int, and a count of 0 still asks for level 0.
    const int wanted = std::max(1, std::min(static_cast<int>(std::min<uint32_t>(fileLevels, 32)), FullMipChain(w, h)));
    size_t at = kHeaderEnd;
    out->format = format;
    out->levels.clear();
    for (int level = 0; level < wanted; ++level) {
        const size_t bytes = DxtLevelBytes(format, std::max(1, w >> level), std::max(1, h >> level));
        // at never passes size, so the subtraction cannot wrap. A level cut short ends the list,
        // and the whole levels before it are kept.
        if (size - at < bytes) break;
        out->levels.emplace_back(d + at, d + at + bytes);
        at += bytes;
    }
    return !out->levels.empty();
}

}  // namespace

bool IsDdsData(const uint8_t* data, size_t size) { return data && size >= 4 && std::memcmp(data, "DDS ", 4) == 0; }

bool DecodeDds(const uint8_t* d, size_t size, int maxSize, ImageData* out) {
    if (!IsDdsData(d, size) || size < kHeaderEnd) return false;
    const uint32_t h = Word(d, kHeightAt), w = Word(d, kWidthAt);
    // The size is judged before anything is allocated or out is changed.
    if (!PictureFitsBudget(w, h, maxSize)) return false;
    out->width = static_cast<int>(w);
    out->height = static_cast<int>(h);
    // Both forms are cleared so that a reused out cannot keep data from its previous image.
    out->texels.clear();
    out->levels.clear();

    const uint32_t flags = Word(d, kFormatFlagsAt);
    // The four-character code wins when both format flags are set.
    if (flags & kFlagFourCc) {
        switch (Word(d, kFourCcAt)) {
            case FourCc('D', 'X', 'T', '1'): return DecodeCompressed(d, size, out->width, out->height, TexelFormat::Dxt1, out);
            case FourCc('D', 'X', 'T', '3'): return DecodeCompressed(d, size, out->width, out->height, TexelFormat::Dxt3, out);
            case FourCc('D', 'X', 'T', '5'): return DecodeCompressed(d, size, out->width, out->height, TexelFormat::Dxt5, out);
            default: return false;
        }
    }
    if ((flags & kFlagRgb) && Word(d, kBitCountAt) == 32) {
        return DecodeUncompressed(d, size, out->width, out->height, (flags & kFlagAlphaPixels) != 0, out);
    }
    return false;
}
