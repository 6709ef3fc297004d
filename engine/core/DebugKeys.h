// Built-in keys that help a developer look at a scene (send the fish away,
// move the heroine, walk the crab ...). They act only when the environment
// variable TAVRIL_DEBUG_KEYS is 1, so a player never sets one off by
// accident.
#pragma once

class c_DRUX;

bool DebugKeysEnabled();
// KeyWentDown(key), when debug keys are enabled; false otherwise.
bool DebugKeyWentDown(c_DRUX* platform, int key);
