// A damped wave over the board's cells: collected path cells, lightning
// targets and bombs poke it, and every piece is drawn shifted by its cell's
// sample. It changes only the drawing, never the play.
#pragma once

#include "game/match3/BoardCell.h"

class cBoardRipple {
public:
    // One simulation step per this many seconds, at most one per call.
    static constexpr float kStepSeconds = 0.03f;

    void Step(float dt);
    // Outside 0-191 ignored. The last poke's value scales the whole field.
    void Poke(int cell, float value);
    // The vertical draw offset of a cell: 0 outside the board and at the
    // poked cell itself.
    float Sample(int cell) const;
    // Back to rest.
    void Free();

    float heights[kBoardCells] = {};
    float velocities[kBoardCells] = {};
    int pokedCell = 0;
    float pokeValue = 0.0f;
    float accumulator = 0.0f;
};
