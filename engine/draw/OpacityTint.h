// How every picture that fades is tinted: white with the opacity as its
// alpha byte, (a x 255, truncated) << 24 | 0xFFFFFF. An opacity outside 0..1
// counts as its nearer end.
#pragma once

#include <cstdint>

inline uint32_t OpacityTint(float a) {
    const float clamped = a > 0.0f ? (a < 1.0f ? a : 1.0f) : 0.0f;
    return uint32_t(clamped * 255.0f) << 24 | 0xFFFFFFu;
}
