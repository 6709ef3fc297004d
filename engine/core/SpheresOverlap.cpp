/*
 * Compares the distance between the two centres with the sum of the radii.
 */
#include "engine/core/SpheresOverlap.h"

#include <cmath>

bool SpheresOverlap(float x1, float y1, float z1, float r1, float x2, float y2, float z2, float r2) {
    const float dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
    return r1 + r2 >= std::sqrt(dx * dx + dy * dy + dz * dz);
}
