// Anti-aliased shapes beyond Image's own, for panels and buttons: rounded
// rectangles filled with a vertical gradient, their rims, and thick lines.
#pragma once

#include <cstdint>

#include "tools/contentgen/Image.h"

namespace contentgen {

// A rectangle of (x, y, w, h) with corners of radius r; top and bottom are
// the colours of its first and last rows.
void FillRounded(Image& image, float x, float y, float w, float h, float r, uint32_t top, uint32_t bottom);
// The rim of that rectangle, thickness pixels inward from its edge.
void FrameRounded(Image& image, float x, float y, float w, float h, float r, float thickness, uint32_t argb);
// A line with round ends, width pixels wide.
void ThickLine(Image& image, float x0, float y0, float x1, float y1, float width, uint32_t argb);

}  // namespace contentgen
