/*
 * Keeps translation, rotation and scale as separate matrices and combines them on request. The
 * setters leave world untouched, so UpdateWorld must follow them before world is read.
 */
#include "engine/core/druxTransform.h"

void druxTransform::Reset() {
    translation = rotation = scale = world = MatrixIdentity();
    yaw = pitch = roll = 0.0f;
}

void druxTransform::SetTranslation(float x, float y, float z) {
    translation.m[3][0] = x;
    translation.m[3][1] = y;
    translation.m[3][2] = z;
    translation.m[3][3] = 1.0f;
}

void druxTransform::SetRotation(float yaw_, float pitch_, float roll_) {
    yaw = yaw_;
    pitch = pitch_;
    roll = roll_;
    rotation = MatrixRotationYawPitchRoll(yaw, pitch, roll);
}

void druxTransform::SetScale(float sx, float sy, float sz) {
    scale.m[0][0] = sx;
    scale.m[1][1] = sy;
    scale.m[2][2] = sz;
}

const Matrix4& druxTransform::UpdateWorld() {
    // With row vectors the leftmost factor acts first: scale, then rotation, then translation, so
    // the offset is neither scaled nor rotated.
    world = MatrixMultiply(MatrixMultiply(scale, rotation), translation);
    return world;
}
