// The states of the treasures and the key the match-3 board sends into the
// scene; the heroine reads the pearl's, the level screen writes the chest's.
#pragma once

enum : int {
    HIDDENPEARL_STATE_APPEAR = 0,   // grows out of the board, glowing
    HIDDENPEARL_STATE_SINK = 1,     // sinks to the sea floor trailing bubbles
    HIDDENPEARL_STATE_GLOWOUT = 2,  // on the floor, its glow fading
    HIDDENPEARL_STATE_REST = 3,     // waits for the heroine
};

enum : int {
    SUNDUK_STATE_KEY = 0,      // the key comes in from the side
    SUNDUK_STATE_UNLOCK = 1,   // the key's glow fades: unlocked
    SUNDUK_STATE_DROP = 2,     // open, it hops and falls to the floor
    SUNDUK_STATE_GLOWOUT = 3,  // on the floor, its glow fading
    SUNDUK_STATE_WAIT = 4,     // 2 s
    SUNDUK_STATE_FADE = 5,     // fades out (at once when a level is lost)
    SUNDUK_STATE_DONE = 6,
};

enum : int {
    KEYOBJ_STATE_START = 0,
    KEYOBJ_STATE_GROW = 1,
    KEYOBJ_STATE_GLOWOUT = 2,
    KEYOBJ_STATE_VANISH = 3,
    KEYOBJ_STATE_DONE = 4,
};
