// JPEG pictures into 32-bit texels, through the system's JPEG library.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/platform/render/ImageData.h"

// True when the data starts with a JPEG start-of-image marker.
bool IsJpegData(const uint8_t* data, size_t size);

// Grey and colour, baseline and progressive, become Xrgb-like Argb8 texels
// with alpha 255. False for a picture beyond the budget or maxSide (judged
// from its header), for every error of the library, and for data that ends
// before the picture does or is corrupt (the library's warnings of such
// damage, where it would otherwise fill in the gaps).
bool DecodeJpeg(const uint8_t* data, size_t size, int maxSide, ImageData* out);
