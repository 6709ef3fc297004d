// An off-screen draw target of the renderer. Callers hold DrawTarget*; null
// stands for the screen.
#pragma once

#include <memory>

#include "engine/platform/sys/System.h"

class DrawTarget {
public:
    int width = 0, height = 0;  // the size of the texture actually created
    bool depth = false;          // asked for depth of its own: the depth test starts on
    std::unique_ptr<GpuTarget> gpu;  // replaced, empty, at every device reset

    TextureHandle Texture() const { return gpu ? gpu->colour : nullptr; }
};
