/*
 * Grows a rectangle around points and tests it against a point or another rectangle.
 */
#include "engine/core/druxBounds.h"

#include <algorithm>
#include <cmath>

void druxBounds::Extend(float x, float y) {
    // The first point becomes both corners, since the coordinates hold nothing usable before it.
    if (empty) {
        x1 = x2 = x;
        y1 = y2 = y;
        empty = false;
        return;
    }
    x1 = std::min(x1, x);
    x2 = std::max(x2, x);
    y1 = std::min(y1, y);
    y2 = std::max(y2, y);
}

bool druxBounds::Contains(float x, float y) const { return x1 <= x && x < x2 && y1 <= y && y < y2; }

bool druxBounds::Overlaps(const druxBounds& other) const {
    // Sum of the two extents against the distance of the doubled centres.
    const bool onX = (x2 - x1) + (other.x2 - other.x1) > std::fabs((x1 + x2) - (other.x1 + other.x2));
    // Spans 0..10 and 10..20 give 20 > 20, which is false.
    const bool onY = (y2 - y1) + (other.y2 - other.y1) > std::fabs((y1 + y2) - (other.y1 + other.y2));
    return onX && onY;
}
