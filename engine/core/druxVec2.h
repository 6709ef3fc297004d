// Two-dimensional vector of the particle and effect code.
#pragma once

struct druxVec2 {
    float x = 0.0f, y = 0.0f;

    // Rotates in place by angle radians.
    void Turn(float angle);
    // Null: the vector's own direction, atan2(y, x). Otherwise the unsigned
    // angle 0..pi between the two vectors (approximate normalisation).
    float AngleTo(const druxVec2* other) const;
};
