#include "support/Match3Player.h"

#include "game/match3/cMatch3Snake.h"

namespace test {

namespace {

// Gold cells under a path count most: the level is won when none is left.
int Worth(const cMatch3Snake& board, const MoveRecord& r) {
    int gold = 0;
    for (int k = 0; k < r.count; ++k) gold += board.cells[r.cells[k]].gold > 0;
    return gold * 1000 + r.count;
}

}  // namespace

std::vector<ScreenPoint> NextMatch3Drag(const cMatch3Snake& board) {
    std::vector<ScreenPoint> points;
    if (!board.IsRunning() || board.settling || board.pathLength > 0 || board.sweep.active) return points;
    if (board.duelOn && !board.playerToMove) return points;
    // The board runs its move search every frame it is still, so its
    // records hold a walk from every cell.
    const MoveRecord* best = nullptr;
    for (const MoveRecord& r : board.MoveRecords())
        if (r.count >= 3 && (!best || Worth(board, r) > Worth(board, *best))) best = &r;
    if (!best) return points;
    for (int k = 0; k < best->count; ++k) {
        const int cell = best->cells[k];
        points.push_back({board.CellX(cell), board.CellY(cell)});
    }
    return points;
}

}  // namespace test
