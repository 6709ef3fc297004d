// A colour as four floats 0..1, converted to and from 0xAARRGGBB words.
#pragma once

#include <cstdint>

struct druxColour {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;

    druxColour& FromARGB(uint32_t v);
    // Channels are truncated, not clamped: a channel outside 0..1 spills into
    // its neighbours, which some callers' colour words rely on.
    uint32_t ToARGB() const;
    // t is clamped to 0..1.
    druxColour& Lerp(druxColour& out, const druxColour& other, float t) const;
};
