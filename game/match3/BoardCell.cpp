/*
 * Maps a direction code to its column and row step, flags and opposite through one table, and uses
 * those steps to move between cells. Codes outside 1-8 give 0, DIR_NONE or -1, so callers may pass
 * an unset direction.
 */
#include "game/match3/BoardCell.h"

#include "game/pieces/cGameObj.h"

namespace {

struct DirectionInfo {
    int dx, dy, flag, moveCode, opposite;
};

// Indexed by direction code 1-8.
constexpr DirectionInfo kDirections[9] = {
    {0, 0, 0, 0, 0},
    {0, -1, FLOW_UP, MOVE_UP, DIR_DOWN},
    {1, 0, FLOW_RIGHT, MOVE_RIGHT, DIR_LEFT},
    {0, 1, FLOW_DOWN, MOVE_DOWN, DIR_UP},
    {-1, 0, FLOW_LEFT, MOVE_LEFT, DIR_RIGHT},
    {-1, 1, FLOW_DOWN_LEFT, MOVE_DOWN_LEFT, DIR_UP_RIGHT},
    {1, -1, FLOW_UP_RIGHT, MOVE_UP_RIGHT, DIR_DOWN_LEFT},
    {-1, -1, FLOW_UP_LEFT, MOVE_UP_LEFT, DIR_DOWN_RIGHT},
    {1, 1, FLOW_DOWN_RIGHT, MOVE_DOWN_RIGHT, DIR_UP_LEFT},
};

bool ValidDirection(int dir) { return dir >= 1 && dir <= 8; }

}  // namespace

// A kind that is not listed joins paths, so a new special piece must be added here to be kept out.
bool JoinsPaths(int kind) {
    switch (kind) {
        case PIECE_NONE:
        case PIECE_BOX:
        case PIECE_CRAB:
        case PIECE_KEY:
        case PIECE_SUNDUK:
        case PIECE_URCHIN_BLACK:
        case PIECE_BOMB:
        case PIECE_CLOCK:
        case PIECE_GROZA: return false;
        default: return true;
    }
}

// Down-left gives 1 * 16 - 1 = 15. The edges are not checked here; NeighbourCell does that.
int DirectionOffset(int dir) {
    return ValidDirection(dir) ? kDirections[dir].dy * kBoardColumns + kDirections[dir].dx : 0;
}

int DirectionFlag(int dir) { return ValidDirection(dir) ? kDirections[dir].flag : 0; }
int DirectionMoveCode(int dir) { return ValidDirection(dir) ? kDirections[dir].moveCode : 0; }
int OppositeDirection(int dir) { return ValidDirection(dir) ? kDirections[dir].opposite : DIR_NONE; }

// Works on column and row apart: right of cell 15 is column 16, so -1 and not cell 16.
int NeighbourCell(int cell, int dir) {
    if (!CellOnBoard(cell) || !ValidDirection(dir)) return -1;
    const int c = CellColumn(cell) + kDirections[dir].dx;
    const int r = CellRow(cell) + kDirections[dir].dy;
    if (c < 0 || c >= kBoardColumns || r < 0 || r >= kBoardRows) return -1;
    return r * kBoardColumns + c;
}

// The test on to matters at the edges, where NeighbourCell gives -1 and would match a to of -1.
int DirectionBetween(int from, int to) {
    for (int dir = 1; dir <= 8; ++dir)
        if (NeighbourCell(from, dir) == to && to >= 0) return dir;
    return DIR_NONE;
}

// The offsets are written out for 16 columns and must change with kBoardColumns.
const FlowMove gFlowMoves[8] = {
    {DIR_DOWN, FLOW_DOWN, MOVE_DOWN, 16},
    {DIR_RIGHT, FLOW_RIGHT, MOVE_RIGHT, 1},
    {DIR_LEFT, FLOW_LEFT, MOVE_LEFT, -1},
    {DIR_UP, FLOW_UP, MOVE_UP, -16},
    {DIR_DOWN_LEFT, FLOW_DOWN_LEFT, MOVE_DOWN_LEFT, 15},
    {DIR_UP_RIGHT, FLOW_UP_RIGHT, MOVE_UP_RIGHT, -15},
    {DIR_UP_LEFT, FLOW_UP_LEFT, MOVE_UP_LEFT, -17},
    {DIR_DOWN_RIGHT, FLOW_DOWN_RIGHT, MOVE_DOWN_RIGHT, 17},
};
