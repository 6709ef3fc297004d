/*
 * Scales a vector to unit length; dividing a zero vector by 1 avoids NaN.
 */
#include "engine/core/druxVector3.h"

#include <cmath>

druxVector3& druxVector3::Normalize(druxVector3& out) {
    float length = std::sqrt(x * x + y * y + z * z);
    if (length == 0.0f) length = 1.0f;
    x /= length;
    y /= length;
    z /= length;
    out = *this;
    return out;
}
