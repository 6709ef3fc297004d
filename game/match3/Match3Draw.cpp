// The board as a scene object: its update (hints, pieces, sparkle, ripple,
// effects, the no-moves rescue) and its drawing in layers: scenery, floor,
// gold and crust, pieces, chains, the plan and the dragged path, crabs and
// chests, effects, texts and the hint balloon; and its shadow on the floor.
#include <exception>

#include "engine/draw/druxAnimation.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/druxResMgr.h"
#include "game/effects/cjAnimMgr.h"
#include "game/Dialog.h"
#include "game/match3/cMatch3Snake.h"
#include "game/messages/cjMessage.h"
#include "game/pieces/cGameObj.h"
#include "game/pieces/cGameObjMgr.h"

namespace {

// The alpha goes into the top byte over plain white, so only the opacity changes: 0.5 gives
// int(127.5) = 127, or 0x7FFFFFFF. Alpha must lie within 0 to 1, since a product of 256 or more
// loses its high bits in the shift.
uint32_t AlphaTint(float alpha) { return (uint32_t(int(alpha * 255.0f)) << 24) | 0xFFFFFFu; }

// Arrow angles of directions 1-8.
constexpr float kArrowAngle[9] = {0.0f, -1.5707964f, 0.0f, 1.5707964f, 3.1415927f,
                                  2.3561945f, 5.4977875f, 3.9269908f, 0.7853982f};

}  // namespace

// An exception from one step skips the steps after it for this frame only. Apart from the pieces,
// the steps are called even while the game is stopped; UpdateHints checks running itself.
void cMatch3Snake::Update(float dt, AquaList& /*scene*/) {
    try {
        UpdateHints();
        hintBalloon->Update(dt);
        messages->UpdateAll(dt);
        if (running) pieces->UpdateAll(dt);  // pieces move only while the game runs
        for (druxAnimation* a : {aniBlesk, aniSelect, aniArrow})
            if (a) a->Advance(dt);

        int goldCells = 0;
        for (const BoardCell& c : cells) goldCells += c.gold != 0;
        // One animation serves all the gold cells, so it restarts only after its last run has
        // ended. With 9 gold cells it repeats without a pause, with 10 it waits for the timer.
        if (aniBlesk && !aniBlesk->play.playing) {
            if (goldCells < 10) {
                aniBlesk->StartPlaying();
            } else if (sparkleTimer.Elapsed()) {
                // Many gold cells sparkle together, so at most once in 20 s.
                sparkleTimer.Restart(20000);
                aniBlesk->StartPlaying();
            }
        }
        ripple.Step(dt);
        effects->UpdateAll(dt);
        UpdateNoMoves(dt);
    } catch (const std::exception&) {
        // The board goes on with the next frame.
    }
}

// The two arrays run in parallel, one direction per cell. Cells off the board are skipped, not
// treated as the end of the list.
void cMatch3Snake::DrawArrows(const int* cellsIn, const int* dirs, int count) {
    for (int k = 0; k < count; ++k) {
        const int cell = cellsIn[k], dir = dirs[k];
        if (!CellOnBoard(cell)) continue;
        const float x = CellX(cell), y = CellY(cell);
        if (aniSelect) {
            aniSelect->SetTint(0x6FFFFFFFu);
            aniSelect->DrawAt(x, y);
        }
        // A direction outside 1-8 has no angle in the table, so the end of a dragged path gets the
        // marker without an arrow.
        if (aniArrow && dir >= 1 && dir <= 8) aniArrow->DrawTransformed(x, y, kArrowAngle[dir], 1.0f);
    }
}

void cMatch3Snake::Draw() {
    // A stopped board is still drawn while a sweep is active or requested, so it stays visible
    // during the transition.
    if (!running && !sweep.active && !sweep.requested) return;

    for (int i = 0; i < kBoardCells; ++i) {
        const BoardCell& c = cells[i];
        if (c.type == 0 || c.Playable() || !aniGmap) continue;
        aniGmap->ShowFrame(c.type - 1);
        aniGmap->SetTint(AlphaTint(c.alpha));
        aniGmap->DrawAt(CellX(i), CellY(i));
    }

    for (int i = 0; i < kBoardCells; ++i) {
        const BoardCell& c = cells[i];
        const float x = CellX(i), y = CellY(i), dy = c.drawOffsetY;
        const uint32_t tint = AlphaTint(c.alpha);
        // Gold at rest takes the place of the floor. Once the gold is shifted by drawOffsetY the
        // floor is drawn too, or the cell would be left bare.
        if (c.Playable() && !(c.gold && dy == 0.0f) && aniGmap) {
            aniGmap->ShowFrame(46);
            aniGmap->SetTint(tint);
            aniGmap->DrawAt(x, y);
        }
        if (c.gold) {
            if (aniGold) {
                // Gold, ground and chain count from 1 because 0 means none, while frames count
                // from 0: gold 2 shows frame 1.
                aniGold->ShowFrame(c.gold - 1);
                aniGold->SetTint(tint);
                aniGold->DrawAt(x, y + dy);
            }
            if (!sweep.active && aniBlesk) aniBlesk->DrawAt(x, y);
        }
        if (c.ground && aniKamni) {
            aniKamni->ShowFrame(c.ground - 1);
            aniKamni->SetTint(tint);
            aniKamni->DrawAt(x, y + dy);
        }
    }

    druxSprite* bonusLife = gResMgr ? gResMgr->SpriteByName("bonusLife") : nullptr;
    druxSprite* bonusMana = gResMgr ? gResMgr->SpriteByName("bonusMana") : nullptr;
    for (int i = 0; i < kBoardCells; ++i) {
        BoardCell& c = cells[i];
        // A piece under crust stays hidden until the crust is gone. Crabs and chests wait for
        // their own pass below, so that chains and arrows do not cover them.
        if (!c.piece || c.ground) continue;
        const int kind = c.piece->Kind();
        if (kind == PIECE_CRAB || kind == PIECE_SUNDUK) continue;
        c.piece->SetAlpha(int(c.alpha * 255.0f));
        // The ripple moves only the drawing: its sample is added to the cell's offset for this
        // call and is not stored in the piece.
        c.piece->Draw(0.0f, ripple.Sample(i) + c.drawOffsetY);
        druxSprite* bonus = c.bonus == 1 ? bonusLife : c.bonus == 2 ? bonusMana : nullptr;
        if (bonus) bonus->DrawAt(c.piece->Position().x, c.piece->Position().y);
    }

    for (int i = 0; i < kBoardCells; ++i) {
        const BoardCell& c = cells[i];
        if (!c.chain || !aniChain) continue;
        aniChain->ShowFrame(c.chain - 1);
        aniChain->SetTint(AlphaTint(c.alpha));
        // The chain follows the cell at half the distance: an offset of -40 draws it 20 higher.
        aniChain->DrawTransformed(CellX(i), CellY(i) + c.drawOffsetY / 2.0f, 0.0f, c.scale);
    }

    if (planReady) {
        int planCells[kBoardCells], planDirs[kBoardCells], n = 0;
        // Steps without a direction are left out and the rest packed together, so directions 3, 3,
        // 0 give two arrows and no marker on the last cell.
        for (int k = 0; k < plan.count; ++k)
            if (plan.directions[k]) {
                planCells[n] = plan.cells[k];
                planDirs[n++] = plan.directions[k];
            }
        DrawArrows(planCells, planDirs, n);
    }
    if (!sweep.active) DrawArrows(pathCells, pathDirections, pathLength);

    for (int i = 0; i < kBoardCells; ++i) {
        BoardCell& c = cells[i];
        if (!c.piece || c.ground) continue;
        const int kind = c.piece->Kind();
        if (kind != PIECE_CRAB && kind != PIECE_SUNDUK) continue;
        c.piece->SetAlpha(int(c.alpha * 255.0f));
        c.piece->Draw(0.0f, c.drawOffsetY);
    }

    effects->DrawAll();
    messages->DrawAll();
    // The balloon takes the alpha of the board's last cell, so it fades along with that cell.
    hintBalloon->Draw(cells[kBoardCells - 1].alpha);
    // The duel's own texts are drawn with the board.
    DuelDraw();
}

void cMatch3Snake::DrawShadow() {
    if (!maskSprite) return;
    // The first cell that holds a piece sets the shadow's opacity. On a board without pieces the
    // sprite keeps the tint it had before.
    for (const BoardCell& c : cells)
        if (c.piece) {
            maskSprite->SetTint(AlphaTint(c.alpha));
            break;
        }
    maskSprite->hotX = 8.0f;
    maskSprite->hotY = 6.0f;
    maskSprite->DrawTransformed(boardX + 480.0f, boardY + 618.0f, 0.0f, 64.0f, 14.0f);
}
