// The image path follower of a particle emitter: a path drawn in opaque
// pixels on a transparent picture, magenta (0xFFFF00FF) at the start, black
// (0xFF000000) along the way and red (0xFFFF0000) where the path crosses
// itself or ends. Each step moves one pixel along the black line: never
// back, never across a corner, straight over a red crossing, and at once
// onto a red or magenta neighbour.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/DrawRecords.h"

struct ImagePathRecord {
    static constexpr uint32_t kStart = 0xFFFF00FFu;
    static constexpr uint32_t kPath = 0xFF000000u;
    static constexpr uint32_t kMark = 0xFFFF0000u;

    TextureHandle texture = nullptr;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, rows of width pixels
    int width = 0, height = 0;     // the texture surface
    int x = 0, y = 0;              // the current pixel
    int lastDx = 0, lastDy = 0;    // the last step, each -1, 0 or 1
    int startX = 0, startY = 0;
    bool pending = false;  // half-way over a crossing: the next step lands beyond it

    // The first magenta pixel, columns left to right and each top to bottom,
    // becomes the current and the start pixel; without one both stay.
    void FindStart();
    // One step; the move made goes to *dx, *dy ((0, 0) when there is none,
    // or without pixels).
    void Step(int* dx, int* dy);
    // Outside the picture every pixel is transparent.
    uint32_t PixelAt(int px, int py) const;
};
