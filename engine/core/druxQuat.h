// Rotation quaternions of the skeleton's key frames: x, y, z the vector
// part, w the scalar part.
#pragma once

#include "engine/core/druxMatrix34.h"
#include "engine/core/druxVector3.h"

struct druxQuat {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;
};

// The same rotation as EulerToMatrix34 of the angles.
void EulerToQuat(const druxVector3& angles, druxQuat& out);

// Sets the rotation part of out to the rotation of the unit quaternion q;
// the translation column is left as it is.
void QuatToMatrix34(const druxQuat& q, druxMatrix34& out);

// Spherical interpolation from a (t = 0) to b (t = 1) along the shorter arc.
// To take that arc it negates b in place when b lies on the far side of a,
// so the caller's b may change.
void QuatSlerp(const druxQuat& a, druxQuat& b, float t, druxQuat& out);
