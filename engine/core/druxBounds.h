// Axis-aligned rectangle grown point by point. Deliberately without a
// constructor: its user sets empty = true before the first Extend.
#pragma once

struct druxBounds {
    float x1, y1, x2, y2;
    bool empty;

    void Extend(float x, float y);
    // Half-open: the left and top edges are inside, the right and bottom
    // edges are not. The empty flag is not consulted.
    bool Contains(float x, float y) const;
    // Strict: rectangles that only touch do not overlap.
    bool Overlaps(const druxBounds& other) const;
};
