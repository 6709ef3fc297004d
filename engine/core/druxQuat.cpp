/*
 * Converts Euler angles to quaternions, blends two quaternions and turns the result into a
 * rotation matrix. Each conversion works from plain components without normalising, so the matrix
 * is a pure rotation only for unit input.
 */
#include "engine/core/druxQuat.h"

#include <cmath>

void EulerToQuat(const druxVector3& angles, druxQuat& out) {
    // Quaternion components use half the rotation angle: a turn of pi about x alone gives (1, 0,
    // 0, 0), up to rounding.
    const float cx = std::cos(angles.x * 0.5f), sx = std::sin(angles.x * 0.5f);
    const float cy = std::cos(angles.y * 0.5f), sy = std::sin(angles.y * 0.5f);
    const float cz = std::cos(angles.z * 0.5f), sz = std::sin(angles.z * 0.5f);
    out = {sx * cy * cz - cx * sy * sz, cx * sy * cz + sx * cy * sz, cx * cy * sz - sx * sy * cz,
           cx * cy * cz + sx * sy * sz};
}

void QuatToMatrix34(const druxQuat& q, druxMatrix34& out) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    float (&m)[3][4] = out.m;
    m[0][0] = 1 - 2 * y * y - 2 * z * z, m[0][1] = 2 * x * y - 2 * w * z, m[0][2] = 2 * x * z + 2 * w * y;
    m[1][0] = 2 * x * y + 2 * w * z, m[1][1] = 1 - 2 * x * x - 2 * z * z, m[1][2] = 2 * y * z - 2 * w * x;
    m[2][0] = 2 * x * z - 2 * w * y, m[2][1] = 2 * y * z + 2 * w * x, m[2][2] = 1 - 2 * x * x - 2 * y * y;
}

void QuatSlerp(const druxQuat& a, druxQuat& b, float t, druxQuat& out) {
    auto square = [](float v) { return v * v; };
    const float sum = square(a.x + b.x) + square(a.y + b.y) + square(a.z + b.z) + square(a.w + b.w);
    const float difference = square(a.x - b.x) + square(a.y - b.y) + square(a.z - b.z) + square(a.w - b.w);
    // The two sums differ by four times the dot product, so this holds when the dot is negative.
    // Negating all of b keeps its rotation but shortens the arc.
    if (sum < difference) b = {-b.x, -b.y, -b.z, -b.w};
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (1.0f + dot > 1e-8f) {
        float k0 = 1.0f - t, k1 = t;
        // Nearly equal inputs keep the linear weights, because s would approach zero. This also
        // keeps a dot rounded above 1 out of acos.
        if (1.0f - dot > 1e-8f) {
            const float omega = std::acos(dot), s = std::sin(omega);
            // For dot 0 and t 0.5, omega is pi/2 and both weights are about 0.707, which keeps
            // unit length.
            k0 = std::sin((1.0f - t) * omega) / s;
            k1 = std::sin(t * omega) / s;
        }
        out = {k0 * a.x + k1 * b.x, k0 * a.y + k1 * b.y, k0 * a.z + k1 * b.z, k0 * a.w + k1 * b.w};
        return;
    }
    // Opposite quaternions: kept as it always was, w left at a.z unblended.
    // The negation above makes the dot product non-negative, so unit
    // quaternions never get here (a NaN component does).
    constexpr float kHalfPi = 0.5f * 3.14159265f;
    const druxQuat perpendicular{-a.y, a.x, -a.w, a.z};
    const float k0 = std::sin((1.0f - t) * kHalfPi), k1 = std::sin(t * kHalfPi);
    out = {k0 * a.x + k1 * perpendicular.x, k0 * a.y + k1 * perpendicular.y, k0 * a.z + k1 * perpendicular.z,
           perpendicular.w};
}
