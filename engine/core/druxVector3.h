// Three-dimensional vector of the fish and the 3-D models.
#pragma once

struct druxVector3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    // Divides in place by the length (a zero vector stays zero) and copies
    // the result to out.
    druxVector3& Normalize(druxVector3& out);
};
