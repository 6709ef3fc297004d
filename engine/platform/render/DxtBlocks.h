// Helpers for the block-compressed texture formats (4 x 4 texel blocks).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/platform/sys/System.h"

int DxtBlockBytes(TexelFormat format);  // 8 for DXT1, 16 for DXT3 and DXT5
// Bytes of one level of w x h texels.
size_t DxtLevelBytes(TexelFormat format, int w, int h);
// Decodes one level into 0xAARRGGBB words, top row first. `blocks` holds at
// least DxtLevelBytes(format, w, h) bytes.
std::vector<uint32_t> DecodeDxt(TexelFormat format, const uint8_t* blocks, int w, int h);
// The blocks of a w x h level placed in the top-left corner of a larger
// surfaceW x surfaceH level, the rest transparent black.
std::vector<uint8_t> PadDxt(TexelFormat format, const uint8_t* blocks, int w, int h, int surfaceW, int surfaceH);
