// The move search (run on every still frame: the idle hint, the no-moves
// rescue and the duel's opponent read it), the crab's walk to the key and
// the chest, and the rescue of a board without moves.
#include <cstring>

#include "aquarium/MatchFallout.h"
#include "aquarium/cAquarium.h"
#include "aquarium/cCrab.h"
#include "engine/resources/druxResMgr.h"
#include "game/effects/BoardEffects.h"
#include "game/effects/cjAnimMgr.h"
#include "game/match3/cMatch3Snake.h"
#include "game/messages/cjMessage.h"
#include "game/pieces/cGO_Crab.h"
#include "game/pieces/cGameObj.h"
#include "game/pieces/cGameObjMgr.h"

namespace {

bool HasDiagonal(const MoveRecord& r) {
    for (int k = 0; k < r.count; ++k)
        if (r.directions[k] >= DIR_DOWN_LEFT && r.directions[k] <= DIR_DOWN_RIGHT) return true;
    return false;
}

}  // namespace

void cMatch3Snake::WalkFrom(int start, const uint8_t* kinds, MoveRecord& out) {
    // A greedy walk: the first direction 1-8 (never straight back) that
    // reaches the start's kind or a wildcard, until the walk would revisit a
    // cell. The visit stamp makes "already in the record" one look-up.
    const int k = kinds[start];
    out.count = 0;
    out.kind = uint16_t(k);
    if (++visitStamp_ == 0) {
        std::fill(visited_.begin(), visited_.end(), 0u);
        visitStamp_ = 1;
    }
    int current = start, back = DIR_NONE;
    while (visited_[size_t(current)] != visitStamp_) {
        visited_[size_t(current)] = visitStamp_;
        int next = -1, taken = DIR_PATH_END;
        for (int dir = 1; dir <= 8; ++dir) {
            if (dir == back) continue;
            const int n = NeighbourCell(current, dir);
            if (n >= 0 && (kinds[n] == k || kinds[n] == PIECE_UNIVERSAL)) {
                next = n;
                taken = dir;
                break;
            }
        }
        out.cells[out.count] = uint16_t(current);
        out.directions[out.count] = uint16_t(taken);
        ++out.count;
        if (next < 0) break;
        back = OppositeDirection(taken);
        current = next;
    }
    if (out.count > 0) out.directions[out.count - 1] = DIR_PATH_END;
}

bool cMatch3Snake::FindMoves() {
    uint8_t kinds[kBoardCells];
    for (int i = 0; i < kBoardCells; ++i) {
        const int k = PieceKindAt(i);
        kinds[i] = uint8_t(JoinsPaths(k) && !cells[i].ground ? k : PIECE_NONE);
    }
    bool any = false;
    for (int i = 0; i < kBoardCells; ++i) {
        MoveRecord& r = records_[size_t(i)];
        if (kinds[i] == PIECE_NONE) {
            r.count = 0;
            continue;
        }
        WalkFrom(i, kinds, r);
        if (r.count >= 3) any = true;
    }
    hint = MoveRecord();
    if (!any) return false;
    return ChooseHint();
}

bool cMatch3Snake::ChooseHint() {
    // Random starts until one holds a move; outside a duel up to 49 of
    // them look for a path with a diagonal, the 50th is taken as it is.
    if (duelOn && !playerToMove) return DuelChooseOpponentPath();
    const MoveRecord* chosen = nullptr;
    const bool lookForDiagonal = !duelOn;
    for (int found = 1, draws = 0;; ++draws) {
        if (draws == kMaxHintDraws) {
            // Only a guard: a move exists, so the draws find one long before.
            for (const MoveRecord& r : records_)
                if (r.count >= 3) chosen = &r;
            break;
        }
        const MoveRecord& r = records_[size_t(platform->NextRandomInt(0, kBoardCells - 1))];
        if (r.count < 3) continue;
        if (!lookForDiagonal || HasDiagonal(r) || found == 50) {
            chosen = &r;
            break;
        }
        ++found;
    }
    hint = *chosen;
    return true;
}

void cMatch3Snake::UpdateCrab() {
    int crab = -1, chest = -1, key = -1;
    for (int i = 0; i < kBoardCells; ++i) {
        const int k = PieceKindAt(i);
        if (k == PIECE_CRAB) crab = i;
        if (k == PIECE_SUNDUK) chest = i;
        if (k == PIECE_KEY) key = i;
    }
    if (crab < 0) return;
    static constexpr int kSides[4] = {DIR_UP, DIR_RIGHT, DIR_DOWN, DIR_LEFT};
    auto freeCrabCell = [&]() {
        cells[crab].flow = 0;
        for (int d : kSides) {
            const int n = NeighbourCell(crab, d);
            if (n >= 0 && cells[n].Playable()) cells[n].flow |= FLOW_SPAWN;
        }
    };
    auto* crabPiece = static_cast<cGO_Crab*>(cells[crab].piece);
    if (key >= 0) {
        const int dir = DirectionBetween(key, crab);
        if (dir < DIR_UP || dir > DIR_LEFT) return;
        freeCrabCell();
        const float kx = CellX(key), ky = CellY(key);
        const float tx = kx + float(CellColumn(crab) - CellColumn(key)) * kCellSize;
        const float ty = ky + float(CellRow(crab) - CellRow(key)) * kCellSize;
        if (gAquarium) gAquarium->AddObject(new KeyObj(kx, ky, 50.0f, tx, ty));
        DeletePiece(key);
        crabPiece->puppet->Say(2);
        return;
    }
    if (chest < 0) return;
    // The crab opens the chest from the side that faces the screen's middle.
    const bool chestOnLeft = CellX(chest) <= 512.0f;
    if (crab != NeighbourCell(chest, chestOnLeft ? DIR_RIGHT : DIR_LEFT)) return;
    freeCrabCell();
    if (gAquarium) gAquarium->AddObject(new SundukObj(CellX(chest), CellY(chest), 50.0f));
    DeletePiece(chest);
    crabPiece->puppet->Say(0);
}

bool cMatch3Snake::RescueStep() {
    // Copies a random piece's kind into one of its side neighbours.
    const int cell = platform->NextRandomInt(0, 176);
    const int kind = PieceKindAt(cell);
    if (!cells[cell].piece || kind == PIECE_UNIVERSAL || kind == PIECE_BOX || kind == PIECE_CRAB ||
        kind == PIECE_KEY || kind == PIECE_SUNDUK || kind == PIECE_URCHIN_BLACK)
        return false;
    static constexpr int kSides[4] = {DIR_UP, DIR_RIGHT, DIR_DOWN, DIR_LEFT};
    for (int d : kSides) {
        const int n = NeighbourCell(cell, d);
        if (n < 0 || !cells[n].piece) continue;
        const int k = PieceKindAt(n);
        if (k == PIECE_UNIVERSAL || k == PIECE_BOX || k == PIECE_CRAB || k == PIECE_KEY || k == PIECE_SUNDUK) continue;
        const Point2 at = cells[n].piece->Position();
        DeletePiece(n);
        cGameObj* piece = pieces->Create(kind);
        cells[n].piece = piece;
        piece->SetPosition(at.x, at.y);
        piece->StartEffect(PIECE_FX_APPEAR);
        effects->Add(new AnimAni(gResMgr ? gResMgr->AnimationByName("aniSijanie") : nullptr, at.x, at.y, 1.0f));
        PlayOneShot("nomove2.ogg");
        return true;
    }
    return false;
}

void cMatch3Snake::RerollOrdinaryPieces() {
    // The sea creatures and treasures the quotas deal; not the wildcard,
    // the box, the crab's key and chest, nor the special pieces.
    auto ordinary = [](int k) {
        return k != PIECE_NONE && k != PIECE_UNIVERSAL && k != PIECE_BOX && k != PIECE_CRAB && k != PIECE_KEY &&
               k != PIECE_SUNDUK && k != PIECE_BOMB && k != PIECE_CLOCK && k != PIECE_GROZA;
    };
    for (int i = 0; i < kBoardCells; ++i) {
        const int k = PieceKindAt(i);
        if (!cells[i].piece || !ordinary(k)) continue;
        const Point2 at = cells[i].piece->Position();
        DeletePiece(i);
        if (cGameObj* piece = NextPiece()) {
            cells[i].piece = piece;
            piece->SetPosition(at.x, at.y);
            piece->StartEffect(PIECE_FX_APPEAR);
        }
    }
}

void cMatch3Snake::UpdateNoMoves(float dt) {
    switch (noMovesState) {
        case 1:
            messages->Show(font_, 512.0f, 380.0f, 0.0f, 1.3f, 0.1f, 1.0f, 0.5f,
                           gResMgr ? gResMgr->TextByName("No_moves") : "");
            PlayOneShot("nomove.ogg");
            noMovesTimer = 0.0f;
            rescueFailures = 0;
            noMovesState = 2;
            break;
        case 2:
            noMovesTimer += 2.0f * dt;
            if (noMovesTimer > 1.0f) noMovesState = 3;
            break;
        case 3:
            // A board where no piece can be converted (only blockers and
            // specials next to each other) would wait for ever: after a
            // while its ordinary pieces are drawn anew instead.
            if (RescueStep())
                rescueFailures = 0;
            else if (++rescueFailures >= kRescueFramesBeforeReroll) {
                RerollOrdinaryPieces();
                rescueFailures = 0;
            }
            if (FindMoves()) noMovesState = 0;
            break;
        default: break;
    }
}
