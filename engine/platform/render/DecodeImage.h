// PNG and JPEG into 32-bit texels.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/platform/render/ImageData.h"

// False for anything that is not a whole, undamaged PNG or JPEG, and for
// pictures beyond the picture budget or wider or taller than maxSize (both
// judged from the header before any pixel is decoded, so a forged header
// cannot make a huge allocation).
bool DecodePngOrJpeg(const uint8_t* data, size_t size, int maxSize, ImageData* out);
