/*
 * Scans in order and stops at the first match; count 0 gives false.
 */
#include "engine/core/ContainsKey.h"

bool ContainsKey(int key, const uint16_t* values, int count) {
    const uint16_t low = static_cast<uint16_t>(static_cast<uint32_t>(key) & 0xFFFFu);
    for (int i = 0; i < count; ++i)
        if (values[i] == low) return true;
    return false;
}
