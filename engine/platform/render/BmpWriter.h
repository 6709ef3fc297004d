// Screenshots as 24-bit uncompressed BMP files.
#pragma once

#include <cstdint>
#include <vector>

// The file bytes for w x h 0xAARRGGBB words, top row first (alpha dropped).
std::vector<uint8_t> EncodeBmp(int w, int h, const uint32_t* argb);
// Writes them to path; false when the file cannot be written whole.
bool WriteBmpFile(const char* path, int w, int h, const uint32_t* argb);
