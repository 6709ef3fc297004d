// One board cell of an unfinished level, as the profile keeps it. What each
// value means belongs to the board that writes it; loading only keeps every
// value inside the range the match-3 board knows.
#pragma once

#include <cstddef>
#include <cstdint>

struct SavedCell {
    int32_t pearl;      // 1: a pearl lies under the gold
    int32_t gold;       // 0 none, 1 gold, 2 gold under ice
    int32_t ground;     // 0 none, 1-2 a two-hit crust, 3-5 a three-hit crust
    int32_t chain;      // 0-3 chains
    int32_t pieceKind;  // the piece's kind; 0 when the cell holds no piece or is not playable
};

static_assert(sizeof(SavedCell) == 20);
static_assert(offsetof(SavedCell, pearl) == 0);
static_assert(offsetof(SavedCell, gold) == 4);
static_assert(offsetof(SavedCell, ground) == 8);
static_assert(offsetof(SavedCell, chain) == 12);
static_assert(offsetof(SavedCell, pieceKind) == 16);
