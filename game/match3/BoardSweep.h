// The board's appear and disappear sweeps: when a board game starts its
// cells fade in one wave after another, when it pauses they fade out, in one
// of ten patterns chosen at random, never the same twice in a row. The
// match-3 board and the picture puzzle's empty board both run it.
#pragma once

#include "game/match3/BoardCell.h"

class c_DRUX;

struct SweepPattern {
    int largestDelay;
    int delay[kBoardCells];  // the step at which each cell starts to change
};

extern const SweepPattern gBoardSweepPatterns[10];
// 0, 16, ... 240, then 255.
extern const int gBoardFadeRamp[17];

struct BoardSweep {
    int pattern = -1;  // none before the first sweep
    float stepCounter = 0.0f;
    float accumulator = 0.0f;
    bool requested = false;
    bool active = false;

    // One call per tick. A request resets the cells (running: all hidden,
    // else all shown), draws a new pattern and takes no step; afterwards
    // at most one step runs per call, at most 40 per second. Gives whether
    // a sweep is active after the call.
    bool Step(float dt, bool running, BoardCell* cells, c_DRUX& drux);
};
