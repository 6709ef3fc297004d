// The match-3 board's geometry and its cell record, shared by the board, its
// moves, its move search, the sweeps and the picture puzzle's empty board.
#pragma once

#include <cstdint>

class cGameObj;

inline constexpr int kBoardColumns = 16;
inline constexpr int kBoardRows = 12;
inline constexpr int kBoardCells = kBoardColumns * kBoardRows;
inline constexpr int kCellSize = 64;

// Cell types: a playable cell; 0 is nothing, any other value a scenery tile.
inline constexpr int CELL_PLAYABLE = 47;

// Direction codes of paths, moves, flows and arrows: 1 up, 2 right, 3 down,
// 4 left, 5 down-left, 6 up-right, 7 up-left, 8 down-right. 10 marks the last
// cell of a searched path; 0 is no direction.
enum : int {
    DIR_NONE = 0,
    DIR_UP = 1,
    DIR_RIGHT = 2,
    DIR_DOWN = 3,
    DIR_LEFT = 4,
    DIR_DOWN_LEFT = 5,
    DIR_UP_RIGHT = 6,
    DIR_UP_LEFT = 7,
    DIR_DOWN_RIGHT = 8,
    DIR_PATH_END = 10,
};

// Flow flags: one per direction, then the settling marks.
enum : int {
    FLOW_UP = 0x1,
    FLOW_RIGHT = 0x2,
    FLOW_DOWN = 0x4,
    FLOW_LEFT = 0x8,
    FLOW_SPAWN = 0x10,
    FLOW_END = 0x20,
    FLOW_FLOOD = 0x80,
    FLOW_DOWN_LEFT = 0x100,
    FLOW_UP_RIGHT = 0x200,
    FLOW_UP_LEFT = 0x400,
    FLOW_DOWN_RIGHT = 0x800,
};

struct BoardCell {
    int type = 0;
    int pearl = 0;
    int gold = 0;    // 0 none, 1 gold, 2 gold under ice
    int ground = 0;  // 0 none; 1-2 a two-hit crust; 3-5 a three-hit crust
    int chain = 0;   // 0-3
    cGameObj* piece = nullptr;
    int bonus = 0;  // 0 none, 1 life, 2 mana
    float drawOffsetY = 0.0f;
    float alpha = 0.0f;
    float scale = 0.0f;
    int flow = 0;

    bool Playable() const { return type == CELL_PLAYABLE; }
};

// A path as the move search keeps it; direction DIR_PATH_END at its last cell.
struct MoveRecord {
    uint16_t count = 0;
    uint16_t kind = 0;
    uint16_t directions[kBoardCells] = {};
    uint16_t cells[kBoardCells] = {};
};

inline int CellColumn(int cell) { return cell % kBoardColumns; }
inline int CellRow(int cell) { return cell / kBoardColumns; }
inline bool CellOnBoard(int cell) { return cell >= 0 && cell < kBoardCells; }

// The piece kinds a path may hold (the wildcard with any kind): neither the
// box, the crab, its key and chest, the black urchin nor the special pieces.
// The drag and the move search both go by it.
bool JoinsPaths(int kind);

// Direction helpers: dir is 1-8.
int DirectionOffset(int dir);
int DirectionFlag(int dir);
int DirectionMoveCode(int dir);
int OppositeDirection(int dir);
// The neighbour of a cell in a direction, or -1 when it lies beyond the
// board (a step of one column never wraps into the next row).
int NeighbourCell(int cell, int dir);
// The code of the step between two neighbouring cells, else DIR_NONE.
int DirectionBetween(int from, int to);

// The order a settling cell tries its flow directions: down, right, left,
// up, down-left, up-right, up-left, down-right.
struct FlowMove {
    int direction, flag, moveCode, offset;
};
extern const FlowMove gFlowMoves[8];
