/*
 * Draws anti-aliased rounded rectangles, their rims and round-ended lines into an Image by
 * visiting the pixels of a bounding box. The distance from a pixel's centre to the shape's edge
 * becomes a coverage from 0 to 1, which is passed to Blend as the weight. A distance of zero gives
 * half coverage, so edges soften over one pixel.
 */
#include "tools/contentgen/Shapes.h"

#include <algorithm>
#include <cmath>

namespace contentgen {

namespace {

// Signed distance from a pixel centre to the rounded rectangle's edge,
// negative inside.
float RoundedDistance(int px, int py, float x, float y, float w, float h, float r) {
    const float hw = w / 2.0f, hh = h / 2.0f;
    // Folding with fabs lets one corner stand for all four. For a 10 by 10 box at 0, 0 with r 2,
    // pixel 0, 5 gives qx 1.5, qy -2.5 and a distance of -0.5.
    const float qx = std::fabs(px + 0.5f - (x + hw)) - (hw - r);
    const float qy = std::fabs(py + 0.5f - (y + hh)) - (hh - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

template <typename Shade>
void ForRounded(float x, float y, float w, float h, Shade shade) {
    for (int py = int(std::floor(y)); py <= int(std::ceil(y + h)); ++py)
        for (int px = int(std::floor(x)); px <= int(std::ceil(x + w)); ++px) shade(px, py);
}

}  // namespace

void FillRounded(Image& image, float x, float y, float w, float h, float r, uint32_t top, uint32_t bottom) {
    // A radius above half the shorter side would turn the inset box negative, so it is cut there.
    r = std::min({r, w / 2.0f, h / 2.0f});
    ForRounded(x, y, w, h, [&](int px, int py) {
        const float cover = std::clamp(0.5f - RoundedDistance(px, py, x, y, w, h, r), 0.0f, 1.0f);
        const float t = h > 1.0f ? std::clamp((py + 0.5f - y) / h, 0.0f, 1.0f) : 0.0f;
        image.Blend(px, py, LerpArgb(top, bottom, t), cover);
    });
}

void FrameRounded(Image& image, float x, float y, float w, float h, float r, float thickness, uint32_t argb) {
    r = std::min({r, w / 2.0f, h / 2.0f});
    ForRounded(x, y, w, h, [&](int px, int py) {
        const float d = RoundedDistance(px, py, x, y, w, h, r);
        // The second term fades the inner edge: with thickness 2, cover is full from d -0.5 to
        // -1.5 and half at -2.
        const float cover = std::min(std::clamp(0.5f - d, 0.0f, 1.0f), std::clamp(d + thickness + 0.5f, 0.0f, 1.0f));
        image.Blend(px, py, argb, cover);
    });
}

void ThickLine(Image& image, float x0, float y0, float x1, float y1, float width, uint32_t argb) {
    const float r = width / 2.0f;
    const float dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
    const int minX = int(std::floor(std::min(x0, x1) - r - 1)), maxX = int(std::ceil(std::max(x0, x1) + r + 1));
    const int minY = int(std::floor(std::min(y0, y1) - r - 1)), maxY = int(std::ceil(std::max(y0, y1) + r + 1));
    for (int py = minY; py <= maxY; ++py)
        for (int px = minX; px <= maxX; ++px) {
            const float cx = px + 0.5f, cy = py + 0.5f;
            // Clamping t to the segment rounds the ends; equal end points leave t at 0 and draw a
            // disc.
            const float t = length2 > 0.0f ? std::clamp(((cx - x0) * dx + (cy - y0) * dy) / length2, 0.0f, 1.0f) : 0.0f;
            const float d = std::hypot(cx - (x0 + t * dx), cy - (y0 + t * dy));
            image.Blend(px, py, argb, std::clamp(r - d + 0.5f, 0.0f, 1.0f));
        }
}

}  // namespace contentgen
