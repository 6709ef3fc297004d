/*
 * Walks a drawn line one pixel per call. FindStart sets the current pixel, and Step moves it by
 * testing the neighbours through PixelAt, whose 0 outside the picture reads as transparent, so
 * Step needs no edge checks. The last step is kept between calls to bar the way back and to finish
 * a crossing.
 */
#include "engine/draw/ImagePathRecord.h"

#include <cstddef>

namespace {

bool Opaque(uint32_t pixel) { return (pixel >> 24) != 0; }

// The order the neighbours are tried in: diagonals first, so that a black
// line running diagonally is followed without a detour.
constexpr int kNeighbours[8][2] = {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};

}  // namespace

uint32_t ImagePathRecord::PixelAt(int px, int py) const {
    if (px < 0 || py < 0 || px >= width || py >= height) return 0;
    const size_t at = static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px);
    return at < pixels.size() ? pixels[at] : 0;
}

void ImagePathRecord::FindStart() {
    for (int px = 0; px < width; ++px) {
        for (int py = 0; py < height; ++py) {
            if (PixelAt(px, py) != kStart) continue;
            x = startX = px;
            y = startY = py;
            return;
        }
    }
}

void ImagePathRecord::Step(int* dx, int* dy) {
    *dx = *dy = 0;
    if (pixels.empty() || IsNoTexture(texture)) return;
    // Second half of a crossing: repeating the last step without a search keeps the walk from
    // turning off at the red pixel.
    if (pending) {
        x += lastDx;
        y += lastDy;
        pending = false;
        *dx = lastDx;
        *dy = lastDy;
        return;
    }
    const uint32_t here = PixelAt(x, y);
    auto take = [&](int sx, int sy) {
        lastDx = *dx = sx;
        lastDy = *dy = sy;
        x += sx;
        y += sy;
    };
    int notedDx = 0, notedDy = 0;
    bool noted = false;
    for (const auto& n : kNeighbours) {
        const int sx = n[0], sy = n[1];
        const uint32_t next = PixelAt(x + sx, y + sy);
        if (!Opaque(next) || (sx == -lastDx && sy == -lastDy)) continue;
        // An opaque pixel beside a diagonal makes it a corner, which must not be cut.
        if (sx != 0 && sy != 0 && (Opaque(PixelAt(x + sx, y)) || Opaque(PixelAt(x, y + sy)))) continue;
        if (here == kPath && next == kMark && PixelAt(x + 2 * sx, y + 2 * sy) == kPath) {
            take(sx, sy);
            pending = true;
            return;
        }
        if (next == kMark || next == kStart) {
            take(sx, sy);
            return;
        }
        // Black is only noted, because a neighbour tried later may be red or magenta and wins.
        if (next == kPath && !noted) {
            notedDx = sx;
            notedDy = sy;
            noted = true;
        }
    }
    // With nothing noted this takes (0, 0), which also clears the last step, so the next call may
    // turn back.
    take(notedDx, notedDy);
}
