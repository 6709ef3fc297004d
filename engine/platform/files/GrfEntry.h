#pragma once

#include <cstdint>

// A directory entry as held in memory, its words restored.
struct GrfEntry {
    uint32_t key;           // NameCrc of the lower-cased name
    uint32_t offset;        // of the entry's data, from the start of the file
    uint32_t unpackedSize;
    uint32_t packedSize;    // 0: stored as it is

    // Restores one 16-byte directory entry as it is stored in the file.
    static GrfEntry FromFile(const unsigned char* stored);
};
