#include "engine/core/druxColour.h"

#include <cmath>

namespace {

// Truncation toward zero as the word arithmetic expects; values far outside
// any channel range (or NaN) would make the conversion undefined, so they
// count as 0.
uint32_t Channel(float f) {
    const double scaled = static_cast<double>(f) * 255.0;
    if (!(std::fabs(scaled) < 2147483648.0)) return 0;
    return static_cast<uint32_t>(static_cast<int32_t>(scaled));
}

}  // namespace

druxColour& druxColour::FromARGB(uint32_t v) {
    a = static_cast<float>(v >> 24) / 255.0f;
    r = static_cast<float>((v >> 16) & 255u) / 255.0f;
    g = static_cast<float>((v >> 8) & 255u) / 255.0f;
    b = static_cast<float>(v & 255u) / 255.0f;
    return *this;
}

uint32_t druxColour::ToARGB() const {
    return ((Channel(a) * 256u + Channel(r)) * 256u + Channel(g)) * 256u + Channel(b);
}

druxColour& druxColour::Lerp(druxColour& out, const druxColour& other, float t) const {
    if (t < 0.0f) t = 0.0f;
    if (t > 1.0f) t = 1.0f;
    const float s = 1.0f - t;
    out.r = r * s + other.r * t;
    out.g = g * s + other.g * t;
    out.b = b * s + other.b * t;
    out.a = a * s + other.a * t;
    return out;
}
