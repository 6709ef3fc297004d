// The affine transforms of the model skeletons: three rows of four floats,
// m[r][0..2] the rotation and m[r][3] the translation of row r, applied to
// column vectors (p' = R p + t). This is the opposite convention from the
// device's 4 x 4 matrices (Matrix4, row vectors); the skeleton never hands
// one of these to the device, only the points they produce.
//
// Every output may also be an input: results are built before they are
// stored. They run per joint and per vertex of every fish each frame, so the
// point transforms are inline.
#pragma once

#include "engine/core/druxVector3.h"

struct druxMatrix34 {
    float m[3][4];
};

// The rotation Rz(z) x Ry(y) x Rx(x) of the Euler angles (radians): x is
// applied first. The translation column is 0.
void EulerToMatrix34(const druxVector3& angles, druxMatrix34& out);

// a x b: b applied first, then a.
void MultiplyMatrix34(const druxMatrix34& a, const druxMatrix34& b, druxMatrix34& out);

// m.R v + m.t.
inline void Transform34(const druxVector3& v, const druxMatrix34& m, druxVector3& out) {
    const float x = m.m[0][0] * v.x + m.m[0][1] * v.y + m.m[0][2] * v.z + m.m[0][3];
    const float y = m.m[1][0] * v.x + m.m[1][1] * v.y + m.m[1][2] * v.z + m.m[1][3];
    const float z = m.m[2][0] * v.x + m.m[2][1] * v.y + m.m[2][2] * v.z + m.m[2][3];
    out.x = x, out.y = y, out.z = z;
}

// The transpose of m.R times v: the inverse rotation, translation ignored.
inline void InverseRotate34(const druxVector3& v, const druxMatrix34& m, druxVector3& out) {
    const float x = m.m[0][0] * v.x + m.m[1][0] * v.y + m.m[2][0] * v.z;
    const float y = m.m[0][1] * v.x + m.m[1][1] * v.y + m.m[2][1] * v.z;
    const float z = m.m[0][2] * v.x + m.m[1][2] * v.y + m.m[2][2] * v.z;
    out.x = x, out.y = y, out.z = z;
}

// The inverse of a rigid transform (rotation and translation only) applied
// to p.
inline void InverseTransform34(const druxVector3& p, const druxMatrix34& m, druxVector3& out) {
    const druxVector3 shifted{p.x - m.m[0][3], p.y - m.m[1][3], p.z - m.m[2][3]};
    InverseRotate34(shifted, m, out);
}
