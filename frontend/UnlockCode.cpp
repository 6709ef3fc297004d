/*
 * Keeps a sliding window of recent keys and compares it with the code on each call.
 */
#include "frontend/UnlockCode.h"

#include <strings.h>

#include <cstring>

uint8_t gUnlockKeys[7] = {};

bool RecordUnlockKey(int key) {
    constexpr int kKeys = 6;
    if (key != 0 && uint8_t(key) != gUnlockKeys[kKeys - 1]) {
        // The ranges overlap, hence memmove; the oldest key drops out and the last place is freed.
        std::memmove(gUnlockKeys, gUnlockKeys + 1, kKeys - 1);
        gUnlockKeys[kKeys - 1] = uint8_t(key);
    }
    if (strcasecmp(reinterpret_cast<const char*>(gUnlockKeys), kUnlockCode) != 0) return false;
    std::memset(gUnlockKeys, 0, kKeys);
    return true;
}
