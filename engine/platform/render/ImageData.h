// A decoded image before it becomes a texture.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/sys/System.h"

struct ImageData {
    int width = 0, height = 0;  // the image's own size
    TexelFormat format = TexelFormat::Argb8;
    std::vector<uint32_t> texels;              // 32-bit formats: width x height, top row first
    std::vector<std::vector<uint8_t>> levels;  // compressed formats: the blocks of each level, level 0 first
};

// The smallest power of two >= n (n >= 1).
int NextPowerOfTwo(int n);
// Levels of a full mip chain for a w x h surface.
int FullMipChain(int w, int h);
