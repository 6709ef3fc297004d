/*
 * Allocates a file buffer as one malloc block whose content part stays unset until the caller
 * fills it.
 */
#include "engine/platform/files/FileData.h"

#include <cstdlib>
#include <cstring>

unsigned char* AllocFileData(std::size_t length, std::size_t spare) {
    if (spare == 0) spare = 1;
    auto* block = static_cast<unsigned char*>(std::malloc(length + spare));
    if (block) std::memset(block + length, 0, spare);
    return block;
}

void FreeFileDataBlock(unsigned char* data) { std::free(data); }
