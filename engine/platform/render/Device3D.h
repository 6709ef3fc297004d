// What code that draws in three dimensions sets on the drawing device itself,
// reached through c_DRUX::Direct3DDevice (null while no device exists).
// Like any device state these take effect for everything drawn afterwards,
// and, because the batch draws at its next flush, also for primitives already
// queued: a world transform set before the batch is flushed applies to them.
#pragma once

#include <cstdint>

#include "engine/platform/render/Matrix4.h"

class Renderer;

// Transform kinds of SetTransform; the numbers are the ones the 3-D code uses.
enum : int {
    DEVICE_TRANSFORM_VIEW = 2,
    DEVICE_TRANSFORM_PROJECTION = 3,
    DEVICE_TRANSFORM_WORLD = 256,
};

class Device3D {
public:
    explicit Device3D(Renderer& renderer) : renderer_(renderer) {}
    Device3D(const Device3D&) = delete;
    Device3D& operator=(const Device3D&) = delete;

    // Unknown kinds are ignored.
    void SetTransform(int kind, const Matrix4& m);
    // The identity for unknown kinds.
    Matrix4 GetTransform(int kind) const;
    // The same as c_DRUX::EnableDepthTest: at once, no flush.
    void SetDepthTest(bool on);
    // Depth writes at once; the batch's blend bits do not learn of it, as a
    // direct device change never told the batch.
    void SetDepthWrite(bool on);
    // Lighting is off, so the ambient colour has no visible effect.
    void SetAmbient(uint32_t colour);

private:
    Renderer& renderer_;
};
