// The tints scene objects give their sprites: white with an alpha.
#pragma once

#include <cstdint>

// alpha x 2^24 + 0xFFFFFF in 32 bits: an alpha outside 0..255 keeps its low
// byte, as the product does.
inline uint32_t WhiteTint(int alpha) { return static_cast<uint32_t>(alpha) << 24 | 0x00FFFFFFu; }

// An alpha computed in floats, truncated to a count 0..255. NaN (a scene
// file can make positions NaN) counts 0 instead of an undefined conversion.
inline int AlphaCount(float alpha) {
    if (!(alpha > 0.0f)) return 0;
    if (alpha >= 255.0f) return 255;
    return static_cast<int>(alpha);
}
