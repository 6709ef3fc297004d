/*
 * Inverts the first word to get k, which unmasks the others; a stored packed size of 0 stays 0.
 */
#include "engine/platform/files/GrfEntry.h"

#include "engine/platform/files/GrfFormat.h"

GrfEntry GrfEntry::FromFile(const unsigned char* stored) {
    const uint32_t k = ~ReadLe32(stored);
    const uint32_t packed = ReadLe32(stored + 12);
    return GrfEntry{k, ReadLe32(stored + 4) ^ k, ReadLe32(stored + 8) ^ k, packed != 0 ? packed ^ k : 0};
}
