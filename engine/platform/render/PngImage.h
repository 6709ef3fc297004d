// PNG pictures into 32-bit texels, through the system's PNG library.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/platform/render/ImageData.h"

// True when the data starts with the PNG signature.
bool IsPngData(const uint8_t* data, size_t size);

// Every colour type and bit depth becomes 8-bit Argb8 texels (palette, grey,
// 16-bit and tRNS expanded; interlaced pictures read whole). False for a
// picture beyond the budget or maxSide (judged from its header), for a bad
// checksum of a critical chunk or of the compressed data, and for a file
// that ends before its IEND chunk.
bool DecodePng(const uint8_t* data, size_t size, int maxSide, ImageData* out);
