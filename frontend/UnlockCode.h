// The level map's typed code that opens every level: the last six distinct
// keys the map saw (key codes as the platform gives them, letters as their
// upper-case codes, mouse buttons too), compared with the code without
// regard to case. A key seen twice in a row counts once.
#pragma once

#include <cstdint>

inline constexpr const char* kUnlockCode = "KELMOS";

// Oldest first, then a zero byte that never changes. Zero when the program
// starts; kept across visits to the map.
extern uint8_t gUnlockKeys[7];

// Records this frame's key (0: none) and tells whether the keys now spell
// the code. A match empties the record, so it is answered once.
bool RecordUnlockKey(int key);
