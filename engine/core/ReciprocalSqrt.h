#pragma once

#include <bit>
#include <cstdint>

// Fast approximate 1 / sqrt(x): one refinement step with the factor 0.4999.
// Angles computed from it differ slightly from exact ones, and the scene's
// motion was tuned with these values. Inline: the particle systems call it
// for every particle every frame.
inline float ReciprocalSqrt(float x) {
    const int32_t i = std::bit_cast<int32_t>(x);
    // The shift is arithmetic on int32; the subtraction is done unsigned so a
    // negative x does not overflow a signed int.
    const uint32_t bits = 0x5F3759DFu - static_cast<uint32_t>(i >> 1);
    const float y = std::bit_cast<float>(bits);
    // Left to right: for x = 0 the product stays 0 instead of 0 x inf.
    return y * (1.5f - 0.4999f * x * y * y);
}
