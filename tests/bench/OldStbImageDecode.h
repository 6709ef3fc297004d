// The picture decoding the engine had before it used the system's PNG and
// JPEG libraries, kept only for the picture benchmark's record: the image
// library's info call, its decode to 8-bit RGBA, and the swizzle to
// 0xAARRGGBB texels. Never built into the engine.
#pragma once

#include <stb_image.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

inline bool OldStbDecode(const uint8_t* data, size_t size, int maxSize, int* w, int* h, std::vector<uint32_t>* texels) {
    if (!data || size > INT_MAX) return false;
    const int len = static_cast<int>(size);
    int channels = 0;
    if (!stbi_info_from_memory(data, len, w, h, &channels)) return false;
    if (*w <= 0 || *h <= 0 || *w > maxSize || *h > maxSize) return false;
    unsigned char* rgba = stbi_load_from_memory(data, len, w, h, &channels, 4);
    if (!rgba) return false;
    const size_t n = static_cast<size_t>(*w) * static_cast<size_t>(*h);
    texels->resize(n);
    const unsigned char* p = rgba;
    for (size_t i = 0; i < n; ++i, p += 4) {
        (*texels)[i] = static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[0]) << 16 |
                       static_cast<uint32_t>(p[1]) << 8 | p[2];
    }
    stbi_image_free(rgba);
    return true;
}
