/*
 * Runs the wave that shows or hides the board's cells. Each pattern gives a cell a delay in steps,
 * worked out at compile time; a cell then changes over 17 steps along the fade ramp. Step first
 * answers a pending request by resetting the cells and drawing a pattern, and later calls advance
 * one shared step counter until the most delayed cell is through.
 */
#include "game/match3/BoardSweep.h"

#include "engine/platform/c_DRUX.h"

namespace {

// Rows 0-5 count down to the middle and rows 6-11 up from it; columns alike.
constexpr int CentreDistance(int row, int col) {
    // Both middle rows, 5 and 6, give 0; a corner gives 5 + 7 = 12, the largest distance.
    const int r = row <= 5 ? 5 - row : row - 6;
    const int c = col <= 7 ? 7 - col : col - 8;
    return r + c;
}

constexpr int PatternDelay(int pattern, int row, int col) {
    switch (pattern) {
        case 0: return row;
        case 1: return 11 - row;
        case 2: return col;
        case 3: return 15 - col;
        case 4: return CentreDistance(row, col);
        // The distance is at most 12, so the delay never falls below 0: corners start first and
        // the centre last.
        case 5: return 12 - CentreDistance(row, col);
        case 6: return row + col;
        case 7: return (11 - row) + col;
        case 8: return row + (15 - col);
        default: return (11 - row) + (15 - col);
    }
}

struct PatternTable {
    SweepPattern patterns[10];
    constexpr PatternTable() : patterns{} {
        for (int p = 0; p < 10; ++p) {
            int largest = 0;
            for (int i = 0; i < kBoardCells; ++i) {
                const int d = PatternDelay(p, i / kBoardColumns, i % kBoardColumns);
                patterns[p].delay[i] = d;
                if (d > largest) largest = d;
            }
            patterns[p].largestDelay = largest;
        }
    }
};

constexpr PatternTable kPatterns;
constexpr float kByteToUnit = 0.0039215f;

}  // namespace

// The arguments are in pattern order, as Step uses the drawn number as the index.
const SweepPattern gBoardSweepPatterns[10] = {
    kPatterns.patterns[0], kPatterns.patterns[1], kPatterns.patterns[2], kPatterns.patterns[3],
    kPatterns.patterns[4], kPatterns.patterns[5], kPatterns.patterns[6], kPatterns.patterns[7],
    kPatterns.patterns[8], kPatterns.patterns[9],
};

const int gBoardFadeRamp[17] = {0, 16, 32, 48, 64, 80, 96, 112, 128, 144, 160, 176, 192, 208, 224, 240, 255};

bool BoardSweep::Step(float dt, bool running, BoardCell* cells, c_DRUX& drux) {
    if (requested) {
        const float start = running ? 0.0f : 1.0f;
        for (int i = 0; i < kBoardCells; ++i) {
            cells[i].alpha = start;
            cells[i].scale = start;
            cells[i].drawOffsetY = 0.0f;
        }
        // Draws again until the pattern differs from the last one; the initial -1 lets the first
        // sweep take any of the ten.
        int next;
        do next = drux.NextRandomInt(0, 9);
        while (next == pattern);
        pattern = next;
        stepCounter = 0.0f;
        requested = false;
        active = true;
        accumulator = 0.0f;
        return true;
    }
    if (!active) return false;

    accumulator += 40.0f * dt;
    // Still true while waiting, since the sweep goes on between steps. At a dt of 1/60 each call
    // adds 0.67, so every second call makes a step.
    if (accumulator <= 1.0f) return true;
    accumulator = 0.0f;  // the remainder is dropped

    const SweepPattern& p = gBoardSweepPatterns[pattern];
    for (int i = 0; i < kBoardCells; ++i) {
        BoardCell& cell = cells[i];
        // Steps since this cell's turn came; negative while it still waits.
        const int k = int(stepCounter) - p.delay[i];
        if (running) {
            if (k < 0) {
                cell.alpha = 0.0f;
                cell.scale = 0.0f;
            } else if (k <= 16) {
                // At k = 0 the cell is clear, twice its size and 255 above its place; at k = 16 it
                // is practically opaque, at size and in place.
                const float v = float(gBoardFadeRamp[k]);
                cell.alpha = v * kByteToUnit;
                cell.scale = 2.0f - v * kByteToUnit;
                cell.drawOffsetY = v - 255.0f;  // drops in from above while it shrinks to size
            } else {
                cell.alpha = 1.0f;
                cell.scale = 1.0f;
            }
        } else {
            if (k < 0) {
                cell.alpha = 1.0f;
                cell.scale = 1.0f;
            } else if (k <= 16) {
                cell.alpha = float(gBoardFadeRamp[16 - k]) * kByteToUnit;
                cell.scale = 1.0f;
                // The offset stays at 255 once the cell is hidden; the next request sets it back
                // to 0.
                cell.drawOffsetY = float(gBoardFadeRamp[k]);  // sinks while it fades
            } else {
                cell.alpha = 0.0f;
                cell.scale = 0.0f;
            }
        }
    }
    stepCounter += 1.0f;
    // Pattern 0 has a largest delay of 11: the last row reaches k = 16 at step 27, the counter
    // becomes 28 and the sweep ends.
    if (float(p.largestDelay) + 16.0f < stepCounter) active = false;
    return active;
}
