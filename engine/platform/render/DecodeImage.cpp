#include "engine/platform/render/DecodeImage.h"

#include <stb_image.h>

#include <climits>
#include <cstring>
#include <memory>

namespace {

bool LooksLikePng(const uint8_t* d, size_t n) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return n >= sizeof kSignature && std::memcmp(d, kSignature, sizeof kSignature) == 0;
}

bool LooksLikeJpeg(const uint8_t* d, size_t n) { return n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF; }

struct StbFree {
    void operator()(unsigned char* p) const { stbi_image_free(p); }
};

}  // namespace

bool DecodePngOrJpeg(const uint8_t* data, size_t size, int maxSize, ImageData* out) {
    // Only the two formats the game ships; stb's other decoders stay unused.
    if (!data || size > INT_MAX || !(LooksLikePng(data, size) || LooksLikeJpeg(data, size))) return false;
    const int len = static_cast<int>(size);
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, len, &w, &h, &channels)) return false;
    if (w <= 0 || h <= 0 || w > maxSize || h > maxSize) return false;
    std::unique_ptr<unsigned char, StbFree> rgba(stbi_load_from_memory(data, len, &w, &h, &channels, 4));
    if (!rgba || w <= 0 || h <= 0 || w > maxSize || h > maxSize) return false;

    out->width = w;
    out->height = h;
    out->format = TexelFormat::Argb8;
    out->levels.clear();
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    out->texels.resize(n);
    const unsigned char* p = rgba.get();
    for (size_t i = 0; i < n; ++i, p += 4) {
        out->texels[i] = static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[0]) << 16 |
                         static_cast<uint32_t>(p[1]) << 8 | p[2];
    }
    return true;
}
