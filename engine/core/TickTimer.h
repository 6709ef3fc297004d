// A wall-clock timer of the game's objects against the system tick count:
// {last tick, interval} in unsigned milliseconds, elapsed once more than the
// interval has passed since the last tick. Differences are unsigned, so the
// count's wrap after 49 days changes nothing.
#pragma once

#include <cstdint>

#include "engine/platform/TickCount.h"

struct TickTimer {
    uint32_t last = 0;
    uint32_t interval = 0;

    // Starts again from now with a new interval. An int interval (random
    // numbers are ints) is kept as the unsigned value it converts to.
    void Restart(int newInterval) {
        last = DruxTickCount();
        interval = static_cast<uint32_t>(newInterval);
    }
    bool Elapsed() const { return DruxTickCount() - last > interval; }
};
