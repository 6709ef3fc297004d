// The world matrix of one 3-D object drawn inside the 2-D frame, in the
// device's convention (Matrix4: row vectors, translation in the fourth row):
// world = scale x rotation x translation, so the object is scaled first,
// then turned, then moved.
//
//   druxTransform t;                       // everything identity
//   t.SetRotation(yaw, pitch, roll);
//   t.SetScale(s, s, s);
//   t.SetTranslation(x, y, z);
//   device->SetTransform(DEVICE_TRANSFORM_WORLD, t.UpdateWorld());
#pragma once

#include "engine/platform/render/Matrix4.h"

class druxTransform {
public:
    druxTransform() { Reset(); }

    // The four matrices identity, the three angles 0.
    void Reset();
    // The fourth row of the translation matrix becomes (x, y, z, 1).
    void SetTranslation(float x, float y, float z);
    // Roll about z first, then pitch about x, then yaw about y (radians).
    void SetRotation(float yaw, float pitch, float roll);
    // The diagonal of the scale matrix; nothing else of it changes.
    void SetScale(float sx, float sy, float sz);
    // Computes, stores and returns the world matrix.
    const Matrix4& UpdateWorld();

    Matrix4 translation, rotation, scale, world;
    float yaw = 0.0f, pitch = 0.0f, roll = 0.0f;
};
