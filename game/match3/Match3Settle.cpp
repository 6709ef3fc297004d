// Settling: after a move every cell with flow flags runs a small program
// each frame: its piece slides on in the first free flagged direction, an
// empty cell marked SPAWN gets a new piece, and a hole no flow fills gets one
// from the shared spawn timer. The flows themselves are set after a path is
// resolved.
#include "engine/platform/TickCount.h"
#include "game/match3/cMatch3Snake.h"
#include "game/pieces/cGameObj.h"
#include "game/pieces/cGameObjMgr.h"

namespace {

constexpr int kDirectionFlags = FLOW_UP | FLOW_RIGHT | FLOW_DOWN | FLOW_LEFT | FLOW_DOWN_LEFT | FLOW_UP_RIGHT |
                                FLOW_UP_LEFT | FLOW_DOWN_RIGHT;

constexpr int kSides[4] = {DIR_UP, DIR_RIGHT, DIR_DOWN, DIR_LEFT};

}  // namespace

void cMatch3Snake::Spawn(int cell, bool quick) {
    cGameObj* piece = NextPiece();
    if (!piece) return;
    PutPiece(cell, piece);
    cells[cell].bonus = RollCellBonus();
    if (quick) return;
    piece->StartEffect(PIECE_FX_APPEAR);
    gSpawnInterval = 1000;
    gLastSpawnTick = DruxTickCount();
}

bool cMatch3Snake::SettlePass(bool quick) {
    bool changed = false;
    for (int i = 0; i < kBoardCells; ++i) {
        BoardCell& c = cells[i];
        if (!c.flow) continue;
        if (c.piece) {
            if (!quick && c.piece->IsMoving()) {
                changed = true;
                continue;
            }
            for (const FlowMove& m : gFlowMoves) {
                if (!(c.flow & m.flag) || !c.piece) continue;
                const int to = NeighbourCell(i, m.direction);
                if (to < 0 || !cells[to].Playable() || cells[to].piece) continue;
                c.piece->MoveDir(m.moveCode, false);
                cells[to].piece = c.piece;
                c.piece = nullptr;
                changed = true;
            }
            continue;
        }
        if (c.flow & FLOW_SPAWN) {
            Spawn(i, quick);
            if (c.piece) changed = true;
            continue;
        }
        if (!quick && DruxTickCount() - gLastSpawnTick > gSpawnInterval) {
            Spawn(i, false);
            if (c.piece) changed = true;
        }
    }
    return changed;
}

bool cMatch3Snake::SettleStep() {
    const bool changed = SettlePass(false);
    if (!changed)
        for (BoardCell& c : cells) c.flow = 0;
    settling = changed;
    return changed;
}

bool cMatch3Snake::SettleStepQuick() { return SettlePass(true); }

void cMatch3Snake::SetCrustFlows(int b) {
    // A crust at its last hit breaks: its piece slides on into a free side
    // cell and the cell behind it feeds in.
    cells[b].flow = FLOW_FLOOD;
    for (int d : kSides) {
        const int ahead = NeighbourCell(b, d);
        if (ahead < 0 || !cells[ahead].Playable() || cells[ahead].piece) continue;
        const int behind = NeighbourCell(b, OppositeDirection(d));
        if (behind >= 0) cells[behind].flow |= DirectionFlag(d);
        cells[b].flow |= DirectionFlag(d);
    }
}

void cMatch3Snake::SetPathFlows() {
    const int n = pathLength;
    if (n <= 0) return;
    // The path: each cell slides toward the next, the last one only waits.
    for (int k = 0; k + 1 < n; ++k) cells[pathCells[k]].flow |= DirectionFlag(pathDirections[k]);
    cells[pathCells[n - 1]].flow |= FLOW_END;

    // Feed: the line behind the path's start slides in after it, and its
    // farthest cell spawns.
    const int d0 = pathDirections[0];
    int g = pathCells[0];
    for (int step = 0; step < kBoardCells; ++step) {
        const int behind = NeighbourCell(g, OppositeDirection(d0));
        if (behind < 0) break;
        const BoardCell& b = cells[behind];
        if (!b.Playable() || b.ground || b.chain || b.flow) break;
        cells[behind].flow |= DirectionFlag(d0);
        g = behind;
    }
    cells[g].flow |= FLOW_SPAWN;

    // Blockers never move: the cell they would feed spawns instead.
    static constexpr int kBlockerOrder[8] = {DIR_UP, DIR_RIGHT, DIR_DOWN, DIR_LEFT,
                                             DIR_DOWN_LEFT, DIR_UP_RIGHT, DIR_UP_LEFT, DIR_DOWN_RIGHT};
    for (int i = 0; i < kBoardCells; ++i) {
        BoardCell& c = cells[i];
        const int kind = PieceKindAt(i);
        if (!c.chain && kind != PIECE_KEY && kind != PIECE_SUNDUK) continue;
        const int flow = c.flow;
        c.flow = 0;
        if (!(flow & kDirectionFlags)) continue;
        for (int d : kBlockerOrder)
            if (flow & DirectionFlag(d)) {
                const int n2 = NeighbourCell(i, d);
                if (n2 >= 0) cells[n2].flow |= FLOW_SPAWN;
                break;
            }
    }
    FloodFlows(false);
}

void cMatch3Snake::FloodFlows(bool sidesOnly) {
    // Empty cells next to a flooded cell join the flows, so pieces run into
    // every hole the move opened.
    static constexpr int kFloodOrder[8] = {DIR_UP, DIR_RIGHT, DIR_DOWN, DIR_LEFT,
                                           DIR_UP_RIGHT, DIR_DOWN_LEFT, DIR_DOWN_RIGHT, DIR_UP_LEFT};
    const int directions = sidesOnly ? 4 : 8;
    for (int pass = 0; pass < kBoardCells; ++pass)
        for (int i = 0; i < kBoardCells; ++i) {
            if (!(cells[i].flow & FLOW_FLOOD)) continue;
            cells[i].flow &= ~FLOW_FLOOD;
            for (int k = 0; k < directions; ++k) {
                const int d = sidesOnly ? kSides[k] : kFloodOrder[k];
                const int n = NeighbourCell(i, d);
                if (n < 0) continue;
                BoardCell& to = cells[n];
                if (!to.Playable() || to.piece || to.flow) continue;
                cells[i].flow |= DirectionFlag(d);
                to.flow |= FLOW_FLOOD;
            }
        }
}

int cMatch3Snake::PieceKindAt(int cell) const {
    const cGameObj* p = CellOnBoard(cell) ? cells[cell].piece : nullptr;
    return p ? p->Kind() : PIECE_NONE;
}
