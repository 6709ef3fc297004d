#include "game/match3/cBoardRipple.h"

void cBoardRipple::Step(float dt) {
    accumulator += dt;
    if (accumulator < kStepSeconds) return;
    accumulator -= kStepSeconds;

    // Border cells get no term of their own; they are moved and damped like
    // every cell, and their heights feed their interior neighbours. Every
    // term reads the heights as they stood before the step.
    for (int r = 1; r < kBoardRows - 1; ++r)
        for (int c = 1; c < kBoardColumns - 1; ++c) {
            const int i = r * kBoardColumns + c;
            const float sides = heights[i - kBoardColumns] + heights[i + kBoardColumns] + heights[i - 1] + heights[i + 1];
            const float diagonals = heights[i - kBoardColumns - 1] + heights[i - kBoardColumns + 1] +
                                    heights[i + kBoardColumns - 1] + heights[i + kBoardColumns + 1];
            velocities[i] += (heights[i] - (diagonals + 4.0f * sides) / 25.0f) / 7.0f;
        }
    for (int i = 0; i < kBoardCells; ++i) {
        heights[i] -= velocities[i];
        velocities[i] *= 0.84f;
    }
}

void cBoardRipple::Poke(int cell, float value) {
    if (!CellOnBoard(cell)) return;
    velocities[cell] = -1.0f;
    pokedCell = cell;
    pokeValue = value;
}

float cBoardRipple::Sample(int cell) const {
    if (!CellOnBoard(cell) || cell == pokedCell) return 0.0f;
    return velocities[cell] * pokeValue;
}

void cBoardRipple::Free() { *this = cBoardRipple(); }
