#include "engine/core/DebugKeys.h"

#include <cstdlib>
#include <cstring>

#include "engine/platform/c_DRUX.h"

bool DebugKeysEnabled() {
    // Read each time: tests switch it on and off within one run.
    const char* value = std::getenv("TAVRIL_DEBUG_KEYS");
    return value && std::strcmp(value, "1") == 0;
}

bool DebugKeyWentDown(c_DRUX* platform, int key) {
    return platform && DebugKeysEnabled() && platform->KeyWentDown(key);
}
