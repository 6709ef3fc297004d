// Image files built in memory for the texture tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "support/PictureEncoding.h"

// texel(x, y) gives 0xAARRGGBB.
inline std::vector<uint8_t> MakePng(int w, int h, const std::function<uint32_t(int, int)>& texel) {
    // Texels lie row by row with no padding, texel (x, y) at y * w + x. The cast to size_t keeps
    // the product from being worked out as an int.
    std::vector<uint32_t> argb(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) argb[static_cast<size_t>(y) * w + x] = texel(x, y);
    }
    return test::EncodeRgbaPng(w, h, argb);
}

// Writes the low byte first whatever the host's byte order. The buffer must already reach at + 4
// bytes, as nothing here grows it.
inline void PutWord(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A DDS header; fourCc null for an uncompressed 32-bit one with the masks.
inline std::vector<uint8_t> MakeDdsHeader(int w, int h, const char* fourCc, uint32_t alphaMask = 0xFF000000u,
                                          int mipCount = 1) {
    // Fields not written below stay zero. This is the header alone: a caller wanting a whole
    // picture appends the texel data.
    std::vector<uint8_t> b(128, 0);
    std::memcpy(b.data(), "DDS ", 4);
    PutWord(b, 4, 124);
    PutWord(b, 8, 0x1007 | (mipCount > 1 ? 0x20000 : 0));
    PutWord(b, 12, static_cast<uint32_t>(h));
    PutWord(b, 16, static_cast<uint32_t>(w));
    PutWord(b, 28, static_cast<uint32_t>(mipCount));
    PutWord(b, 76, 32);
    if (fourCc) {
        PutWord(b, 80, 0x4);
        std::memcpy(&b[84], fourCc, 4);
    } else {
        // An alpha mask of zero also drops the alpha flag, giving a 32-bit picture that declares
        // no alpha.
        PutWord(b, 80, 0x40 | (alphaMask ? 0x1 : 0));
        PutWord(b, 88, 32);
        PutWord(b, 92, 0x00FF0000u);
        PutWord(b, 96, 0x0000FF00u);
        PutWord(b, 100, 0x000000FFu);
        PutWord(b, 104, alphaMask);
    }
    PutWord(b, 108, 0x1000);
    return b;
}
