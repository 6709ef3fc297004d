// DDS images: uncompressed 32-bit, DXT1, DXT3 and DXT5, two-dimensional.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/platform/render/ImageData.h"

// True when the data starts with the DDS magic; short data is never DDS.
bool IsDdsData(const uint8_t* data, size_t size);
// Compressed images keep their blocks (every level the file holds in full);
// 32-bit images become Argb8 or Xrgb8 texels of level 0. False for anything
// malformed, truncated, of another pixel format, or beyond the picture
// budget or maxSize.
bool DecodeDds(const uint8_t* data, size_t size, int maxSize, ImageData* out);
