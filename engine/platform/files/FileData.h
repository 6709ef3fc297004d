// The buffers ReadWholeFile hands out and FreeFileData takes back.
#pragma once

#include <cstddef>

// length bytes of content plus spare bytes after them, all of it zeroed past
// the content: no reader sees stale heap bytes, and one that wrongly treats
// the data as a C string stops at the end instead of running off the block.
// Null when the block cannot be allocated.
unsigned char* AllocFileData(std::size_t length, std::size_t spare);
void FreeFileDataBlock(unsigned char* data);
