#include "engine/core/druxVec2.h"

#include <cmath>

#include "engine/core/ReciprocalSqrt.h"

void druxVec2::Turn(float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    const float nx = c * x - s * y;
    const float ny = s * x + c * y;
    x = nx;
    y = ny;
}

float druxVec2::AngleTo(const druxVec2* other) const {
    if (!other) return std::atan2(y, x);
    const float a = ReciprocalSqrt(x * x + y * y);
    const float b = ReciprocalSqrt(other->x * other->x + other->y * other->y);
    // No clamping of the dot product: the approximate lengths can push it a
    // hair past 1, which gives NaN as it always has.
    return std::acos(x * a * (other->x * b) + y * a * (other->y * b));
}
