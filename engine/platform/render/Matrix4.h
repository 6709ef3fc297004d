// 4 x 4 matrices with the conventions the game's 3-D code was written for:
// row vectors (a point p maps to p x M, translation in the fourth row),
// a left-handed system, and depth 0..1 from an orthographic projection.
// Products read left to right: MatrixMultiply(a, b) applies a first, then b.
#pragma once

struct Matrix4 {
    float m[4][4];
};

struct Vec4 {
    float x, y, z, w;
};

Matrix4 MatrixIdentity();
Matrix4 MatrixScaling(float sx, float sy, float sz);
Matrix4 MatrixTranslation(float x, float y, float z);
// Rotations by angle (radians); in this left-handed system a positive
// angle turns clockwise when looking along the axis toward the origin.
Matrix4 MatrixRotationX(float angle);
Matrix4 MatrixRotationY(float angle);
Matrix4 MatrixRotationZ(float angle);
// Roll about z first, then pitch about x, then yaw about y.
Matrix4 MatrixRotationYawPitchRoll(float yaw, float pitch, float roll);
Matrix4 MatrixMultiply(const Matrix4& a, const Matrix4& b);
// Maps x from left..right and y from bottom..top onto -1..1, and z from
// zNear..zFar onto 0..1.
Matrix4 MatrixOrthoOffCenterLH(float left, float right, float bottom, float top, float zNear, float zFar);

// (x, y, z, 1) x m.
Vec4 TransformPoint(const Matrix4& m, float x, float y, float z);

bool operator==(const Matrix4& a, const Matrix4& b);
