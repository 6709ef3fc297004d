// The one shader pair: it reproduces the fixed-function states the renderer
// uses. Colour is texture x vertex (modulate) or min(texture + vertex, 1)
// (add); alpha is texture alpha x vertex alpha; no texture reads as white;
// fragments whose alpha rounds to 0 of 255 are discarded (the alpha test).
// A texture stored without its padding samples as its whole surface would.
#pragma once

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
    bool Build();
    GLuint Id() const { return program_.Get(); }
    GLint transform = -1;  // mat4, row-vector convention: uploaded row-major
    GLint textured = -1;   // int 0/1
    GLint colourAdd = -1;  // int 0/1
    GLint sampler = -1;
    GLint storedScale = -1;  // vec2, see the fragment shader
    GLint halfTexel = -1;    // vec2

private:
    GlProgramName program_;
};

}  // namespace sys
