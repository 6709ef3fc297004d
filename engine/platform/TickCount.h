// The system tick count: the one millisecond clock of the frame loop and of
// every game timer (unsigned, wraps after 49 days; compare differences).
// Tests drive it through the headless backend.
#pragma once

#include <cstdint>

uint32_t DruxTickCount();
