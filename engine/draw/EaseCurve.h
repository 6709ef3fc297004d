// The easing curves of the tweens, in single precision.
#pragma once

enum : int {
    EASE_LINEAR = 0,
    EASE_POWER_IN = 1,
    EASE_POWER_OUT = 2,
    EASE_POWER_INOUT = 3,
    EASE_SINE_IN = 4,
    EASE_SINE_OUT = 5,
    EASE_SINE_INOUT = 6,
    EASE_EXPO_IN = 7,
    EASE_EXPO_OUT = 8,
    EASE_EXPO_INOUT = 9,
    EASE_CIRC_IN = 10,
    EASE_CIRC_OUT = 11,
    EASE_CIRC_INOUT = 12,
    EASE_ELASTIC_IN = 13,
    EASE_ELASTIC_OUT = 14,
    EASE_ELASTIC_INOUT = 15,
    EASE_BACK_IN = 16,
    EASE_BACK_OUT = 17,
    EASE_BACK_INOUT = 18,
    EASE_QUART_IN = 19,   // p scales the time: (t / p)^4
    EASE_QUART_OUT = 20,  // likewise
    EASE_QUART_INOUT = 21,
    EASE_ARC_UNDER = 22,  // the straight line minus an arc of height p / 4
    EASE_ARC_OVER = 23,   // plus that arc
    EASE_REPEAT = 24,     // no curve: a repeating timer that writes nothing
};

// The value of curve `type` at t (0 at the start, 1 at the end; the tweens
// also ask just past 1) between start and end, with the curve parameter p
// of the power, quart and arc curves. EASE_REPEAT and unknown types give
// the start.
float EaseValue(int type, float t, float start, float end, float p);
