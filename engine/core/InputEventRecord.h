// One input event as the screens see it: the engine takes the oldest queued
// event into its record once per frame, and the record keeps it until the
// next one arrives.
#pragma once

#include "engine/platform/c_DRUX.h"

struct InputEventRecord {
    int type = 0;       // DRUX_EVENT_*
    int key = 0;        // virtual-key code or mouse button 1, 2, 4; 0 for moves and wheel turns
    int flags = 0;      // DRUX_MOD_*
    int character = 0;  // character of a key event, 0 if none
    int wheel = 0;      // notches of a wheel turn
    float x = 0.0f;     // pointer position on the 1024 x 768 logical screen
    float y = 0.0f;

    InputEventRecord();
    InputEventRecord(const InputEventRecord& other);
    InputEventRecord& operator=(const InputEventRecord& other) = default;
    ~InputEventRecord();

    // Takes the oldest queued event; false (record unchanged) when none.
    bool Poll();
    // The record holds a key or button press of key.
    bool IsPress(int key) const;

private:
    // Every record holds one platform reference; the pointer is shared.
    static c_DRUX* sPlatform;
};
