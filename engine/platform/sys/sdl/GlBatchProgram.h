// A shader pair that reproduces the fixed-function states the renderer
// uses. Colour is texture x vertex (modulate) or min(texture + vertex, 1)
// (add); alpha is texture alpha x vertex alpha; no texture reads as white;
// fragments whose alpha rounds to 0 of 255 are discarded (the alpha test).
// A texture stored without its padding samples as its whole surface would.
// It comes in two kinds: the plain one maps a coordinate onto the stored
// texels in the vertex stage, which is right wherever a draw stays within
// the surface's first repeat; the wrapping one wraps every fragment's
// coordinate as repeating over the whole surface would, for draws that
// leave it. The software rasteriser pays for that wrap on every fragment, so
// the device takes the wrapping kind only for draws that need it.
#pragma once

#include "engine/platform/render/Matrix4.h"
#include "engine/platform/sys/sdl/GlObjects.h"

namespace sys {

// Attribute locations of the vertex.
enum : GLuint {
    kAttribPosition = 0,
    kAttribColour = 1,
    kAttribUv = 2,
};

class GlBatchProgram {
public:
    // False (with the driver's log on stderr) when it does not compile or link.
    bool Build(bool wrapsStored);
    GLuint Id() const { return program_.Get(); }

    // The uniforms, each uploaded only when it changes; the program must be
    // current. transformVersion tells one matrix from the next (row-vector
    // convention, uploaded row-major).
    void SetTransform(const Matrix4& m, unsigned transformVersion);
    void SetTextured(bool textured);
    void SetColourAdd(bool add);
    // Per dimension, surface size / stored size (1 where the texture holds its
    // whole surface), and half a texel of the surface.
    void SetStorage(float scaleX, float scaleY, float halfTexelX, float halfTexelY);

private:
    GlProgramName program_;
    GLint transform_ = -1, textured_ = -1, colourAdd_ = -1, storedScale_ = -1, halfTexel_ = -1;
    unsigned transformVersion_ = 0;  // 0: none uploaded yet
    int uploadedTextured_ = -1, uploadedColourAdd_ = -1;
    float uploadedStorage_[4] = {0, 0, 0, 0};  // all 0: none uploaded yet
};

}  // namespace sys
