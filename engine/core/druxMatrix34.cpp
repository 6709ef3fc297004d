/*
 * Builds rotations from Euler angles and chains affine transforms, treating the unstored fourth
 * row as 0 0 0 1.
 */
#include "engine/core/druxMatrix34.h"

#include <cmath>

void EulerToMatrix34(const druxVector3& angles, druxMatrix34& out) {
    const float cx = std::cos(angles.x), sx = std::sin(angles.x);
    const float cy = std::cos(angles.y), sy = std::sin(angles.y);
    const float cz = std::cos(angles.z), sz = std::sin(angles.z);
    out = {{{cz * cy, cz * sy * sx - sz * cx, cz * sy * cx + sz * sx, 0.0f},
            {sz * cy, sz * sy * sx + cz * cx, sz * sy * cx - cz * sx, 0.0f},
            {-sy, cy * sx, cy * cx, 0.0f}}};
}

void MultiplyMatrix34(const druxMatrix34& a, const druxMatrix34& b, druxMatrix34& out) {
    druxMatrix34 r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
        // That implied row adds a's own translation: with identity rotations, x shifts of 5 and 3
        // give 3 + 5 = 8.
        r.m[i][3] += a.m[i][3];
    }
    out = r;
}
