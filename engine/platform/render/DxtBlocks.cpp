/*
 * Decodes DXT1, DXT3 and DXT5 blocks to 32-bit texels, and pads block images to a larger surface
 * without decoding them. Both work on 4 x 4 blocks stored row by row, with sizes rounded up to
 * whole blocks by BlocksAcross. The input length is not passed in, so the caller must supply at
 * least DxtLevelBytes for the given size.
 */
#include "engine/platform/render/DxtBlocks.h"

#include <algorithm>
#include <cstring>

namespace {

// A width of 5 needs 2 blocks; sizes below 4 still take one.
int BlocksAcross(int n) { return std::max(1, (n + 3) / 4); }

uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t Read32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

void Expand565(uint16_t c, int rgb[3]) {
    const int r = c >> 11 & 31, g = c >> 5 & 63, b = c & 31;
    // Repeating the high bits in the low ones spreads the range fully: 31 becomes 248 | 7 = 255,
    // and 0 stays 0.
    rgb[0] = r << 3 | r >> 2;
    rgb[1] = g << 2 | g >> 4;
    rgb[2] = b << 3 | b >> 2;
}

// The 16 colours of a colour block; alpha 255 except DXT1's transparent index.
void DecodeColourBlock(const uint8_t* b, bool allowTransparent, uint32_t out[16]) {
    const uint16_t c0 = Read16(b), c1 = Read16(b + 2);
    int p[4][4];
    Expand565(c0, p[0]);
    Expand565(c1, p[1]);
    // The order of the two end colours selects the mode in DXT1; the other formats carry alpha
    // separately and use four colours whatever the order.
    const bool fourColours = c0 > c1 || !allowTransparent;
    for (int i = 0; i < 3; ++i) {
        if (fourColours) {
            p[2][i] = (2 * p[0][i] + p[1][i]) / 3;
            p[3][i] = (p[0][i] + 2 * p[1][i]) / 3;
        } else {
            p[2][i] = (p[0][i] + p[1][i]) / 2;
            p[3][i] = 0;
        }
    }
    for (int k = 0; k < 4; ++k) p[k][3] = (!fourColours && k == 3) ? 0 : 255;
    const uint32_t indices = Read32(b + 4);
    for (int t = 0; t < 16; ++t) {
        // Two bits per texel, starting with the lowest: texel 5 uses bits 10 and 11.
        const int* c = p[indices >> (2 * t) & 3];
        out[t] = static_cast<uint32_t>(c[3]) << 24 | static_cast<uint32_t>(c[0]) << 16 |
                 static_cast<uint32_t>(c[1]) << 8 | static_cast<uint32_t>(c[2]);
    }
}

void ApplyExplicitAlpha(const uint8_t* b, uint32_t texels[16]) {
    for (int t = 0; t < 16; ++t) {
        // Each byte holds two texels, the even one in the low half. Multiplying by 17 maps 15 to
        // 255 exactly.
        const int a = b[t / 2] >> (4 * (t & 1)) & 15;
        texels[t] = (texels[t] & 0x00FFFFFFu) | static_cast<uint32_t>(a * 17) << 24;
    }
}

void ApplyInterpolatedAlpha(const uint8_t* b, uint32_t texels[16]) {
    int a[8];
    a[0] = b[0];
    a[1] = b[1];
    // The order of the end values picks the mode: six steps between them, or four steps plus fixed
    // 0 and 255. With 210 and 70, the first step is (6 * 210 + 70) / 7 = 190.
    if (a[0] > a[1]) {
        for (int i = 1; i < 7; ++i) a[i + 1] = ((7 - i) * a[0] + i * a[1]) / 7;
    } else {
        for (int i = 1; i < 5; ++i) a[i + 1] = ((5 - i) * a[0] + i * a[1]) / 5;
        a[6] = 0;
        a[7] = 255;
    }
    uint64_t bits = 0;
    // The 16 indices of 3 bits fill 48 bits and cross byte borders, so the six bytes are joined
    // before any index is taken.
    for (int i = 0; i < 6; ++i) bits |= static_cast<uint64_t>(b[2 + i]) << (8 * i);
    for (int t = 0; t < 16; ++t) {
        texels[t] = (texels[t] & 0x00FFFFFFu) | static_cast<uint32_t>(a[bits >> (3 * t) & 7]) << 24;
    }
}

// A block that decodes to transparent black in each format.
void TransparentBlock(TexelFormat format, uint8_t* b) {
    const int n = DxtBlockBytes(format);
    // Zero bytes are enough for DXT3 and DXT5, where they decode to alpha 0.
    std::memset(b, 0, n);
    // DXT1: equal end colours pick the three-colour mode; index 3 is transparent.
    if (format == TexelFormat::Dxt1) std::memset(b + 4, 0xFF, 4);
}

}  // namespace

int DxtBlockBytes(TexelFormat format) { return format == TexelFormat::Dxt1 ? 8 : 16; }

size_t DxtLevelBytes(TexelFormat format, int w, int h) {
    return static_cast<size_t>(BlocksAcross(w)) * BlocksAcross(h) * DxtBlockBytes(format);
}

std::vector<uint32_t> DecodeDxt(TexelFormat format, const uint8_t* blocks, int w, int h) {
    std::vector<uint32_t> out(static_cast<size_t>(w) * h);
    const int bw = BlocksAcross(w), bh = BlocksAcross(h), bytes = DxtBlockBytes(format);
    for (int by = 0; by < bh; ++by) {
        for (int bx = 0; bx < bw; ++bx) {
            const uint8_t* b = blocks + (static_cast<size_t>(by) * bw + bx) * bytes;
            uint32_t texels[16];
            if (format == TexelFormat::Dxt1) {
                DecodeColourBlock(b, true, texels);
            } else {
                // The colour half follows the 8 alpha bytes. It must be decoded first, because it
                // writes alpha 255, which the alpha step then replaces.
                DecodeColourBlock(b + 8, false, texels);
                if (format == TexelFormat::Dxt3) ApplyExplicitAlpha(b, texels);
                else ApplyInterpolatedAlpha(b, texels);
            }
            for (int t = 0; t < 16; ++t) {
                const int x = bx * 4 + t % 4, y = by * 4 + t / 4;
                // Blocks at the right and bottom edges can reach past the image: at width 5, the
                // second block contributes only its first column.
                if (x < w && y < h) out[static_cast<size_t>(y) * w + x] = texels[t];
            }
        }
    }
    return out;
}

std::vector<uint8_t> PadDxt(TexelFormat format, const uint8_t* blocks, int w, int h, int surfaceW, int surfaceH) {
    const int bytes = DxtBlockBytes(format);
    const int bw = BlocksAcross(w), bh = BlocksAcross(h);
    const int sw = BlocksAcross(surfaceW), sh = BlocksAcross(surfaceH);
    std::vector<uint8_t> out(static_cast<size_t>(sw) * sh * bytes);
    for (int by = 0; by < sh; ++by) {
        for (int bx = 0; bx < sw; ++bx) {
            uint8_t* dst = &out[(static_cast<size_t>(by) * sw + bx) * bytes];
            // The row length in blocks changes, so blocks are placed one at a time: padding width
            // 5 to 16 copies 2 blocks per row and fills 2.
            if (bx < bw && by < bh) std::memcpy(dst, blocks + (static_cast<size_t>(by) * bw + bx) * bytes, bytes);
            else TransparentBlock(format, dst);
        }
    }
    return out;
}
