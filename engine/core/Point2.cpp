#include "engine/core/Point2.h"

#include <cmath>

float Point2::HeadingTo(float tx, float ty) const {
    if (tx == x && ty == y) return -1.0f;
    // A vertical target divides by zero on purpose: atan(+-inf) = +-pi/2
    // gives straight up and straight down.
    const float e = 180.0f - std::atan((ty - y) / (tx - x)) * 180.0f / 3.1415927f;
    return tx >= x ? e + 90.0f : e - 90.0f;
}

float Point2::DistanceTo(float tx, float ty) const {
    const float dx = tx - x, dy = ty - y;
    return std::sqrt(dx * dx + dy * dy);
}

void Point2::StepToward(float step, float tx, float ty) {
    if (step < DistanceTo(tx, ty)) {
        const float h = HeadingTo(tx, ty) * 0.017453292f;
        x = x - step * std::sin(h);
        y = y - step * std::cos(h);
    } else {
        x = tx;
        y = ty;
    }
}
