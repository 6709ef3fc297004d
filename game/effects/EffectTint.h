// The tint of a fading effect picture: an alpha of 0..255, truncated, over
// a colour. Alphas outside that range (a distance, a life gone below 0)
// count as their nearer end, NaN as 0.
#pragma once

#include <cstdint>

inline uint32_t EffectTint(float alpha, uint32_t rgb = 0xFFFFFFu) {
    const int a = alpha > 0.0f ? (alpha < 255.0f ? static_cast<int>(alpha) : 255) : 0;
    return static_cast<uint32_t>(a) << 24 | (rgb & 0xFFFFFFu);
}
