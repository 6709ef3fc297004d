#pragma once

#include <cstdint>

// True when the low 16 bits of key equal one of the first count values.
bool ContainsKey(int key, const uint16_t* values, int count);
