// One frame of match-3 play: the mouse drags a path through pieces of one
// kind (the path finder bridges gaps through pieces of that kind), a
// release of three or more resolves it, and clicks fire the special pieces.
#include <cmath>
#include <cstring>

#include "engine/draw/druxAnimation.h"
#include "engine/resources/druxResMgr.h"
#include "game/effects/BoardEffects.h"
#include "game/effects/cjAnimMgr.h"
#include "game/Dialog.h"
#include "game/match3/GWave.h"
#include "game/match3/cMatch3Snake.h"
#include "game/messages/cjMessage.h"
#include "game/pieces/cGameObj.h"
#include "game/pieces/cGameObjMgr.h"
#include "game/ProfileBlock.h"

void cMatch3Snake::PlaySound(const char* name) const {
    if (!gResMgr || !platform) return;
    platform->StartSound(gResMgr->SoundByName(name), false);
}

// Takes a file name and plays at the profile's volume, while PlaySound looks its name up in the
// resource manager.
void cMatch3Snake::PlayOneShot(const char* name) const {
    if (platform) platform->PlayOneShot(name, gProfile.soundVolume);
}

// The order matters: the transition and the settling come first, and only a settled board looks
// for moves, takes clicks and extends or releases a path.
void cMatch3Snake::Tick(float dt) {
    if (duelOn) DuelUpdate(dt);
    if (StepBoardTransition(dt)) pathLength = 0;
    if (!running) return;

    // The balloon's first answer turns the tutorials off for good, but it counts only while
    // hintTimer is still running.
    if (!hintTimer.Elapsed() && hintBalloon->state != DIALOG_STATE_HIDDEN &&
        hintBalloon->Result() == DIALOG_RESULT_FIRST) {
        gProfile.tutorialDismissed = 1;
        hintBalloon->Close();
    }
    // A plan shown with a hint lasts as long as its balloon. The opponent's plan must survive
    // here, because DuelMoveTimer shows it first and plays it on a later elapse.
    if (hintBalloon->state == DIALOG_STATE_HIDDEN && (!duelOn || playerToMove)) planReady = false;

    float mx = 0.0f, my = 0.0f;
    platform->MousePosition(&mx, &my);
    // The cell indexes the board below without a check, so MouseCell must return a cell on the
    // board.
    mouseCell = MouseCell(mx, my);

    settling = SettleStep();
    UpdateCrab();
    if (!settling) {
        if (duelOn) DuelBuyPowerUp(int(mx), int(my));
        if (!FindMoves()) {
            // Only state 0 moves on to 1, so a rescue already under way is not started again on
            // each frame without moves.
            if (noMovesState == 0) noMovesState = 1;
        } else if (moveTimer.Elapsed()) {
            // When the move timer runs out on the player's turn, the pieces of the hinted path
            // wobble, and again every five seconds after that.
            if (!duelOn || playerToMove) {
                moveTimer.Restart(5000);
                for (int k = 0; k < hint.count; ++k)
                    if (cGameObj* p = cells[hint.cells[k]].piece) p->StartEffect(PIECE_FX_WOBBLE);
            } else {
                DuelMoveTimer();
            }
        }
        // The press fires once, on the frame the button goes down. It comes before the drag code,
        // which reads the cell afresh because the click may have removed or replaced the piece.
        if (platform->KeyWentDown(1)) ClickSpecialPiece(mouseCell);

        if (platform->KeyIsDown(1)) {
            const cGameObj* piece = cells[mouseCell].piece;
            if ((!duelOn || playerToMove) && piece) {
                // The glow starts only when the mouse enters a cell; otherwise it would restart on
                // every frame the button is held.
                if (mouseCell != previousMouseCell && !sweep.active) cells[mouseCell].piece->StartEffect(PIECE_FX_GLOW);
                if (JoinsPaths(piece->Kind()) && !cells[mouseCell].ground)
                    pathLength = ExtendPath(mouseCell, pathLength, pathCells, pathDirections);
            }
        } else if (pathLength > 0) {
            ReleasePath(mx, my);
        }
    }
    previousMouseCell = mouseCell;
}

// Ends both the player's drag and the opponent's planned move. A single cell is dropped silently,
// two cells or wildcards alone give the warning, and every way out leaves pathLength at 0 so the
// same path is not released twice.
void cMatch3Snake::ReleasePath(float mx, float my) {
    const int length = pathLength;
    bool wildcardsOnly = true;
    for (int k = 0; k < length; ++k)
        if (PieceKindAt(pathCells[k]) != PIECE_UNIVERSAL) wildcardsOnly = false;
    if (length == 1) {
        pathLength = 0;
        return;
    }
    if (length == 2 || wildcardsOnly) {
        PlaySound("sndWarning");
        pathLength = 0;
        return;
    }
    // The ripple starts before ResolvePath, while the path's pieces are still in their cells.
    for (int k = 0; k < length; ++k)
        if (cells[pathCells[k]].piece) ripple.Poke(pathCells[k], 10.0f);
    // Must be read before DuelTurnAfterRelease, which may pass the turn and so change
    // playerToMove.
    const bool playersPath = !duelOn || playerToMove;
    if (duelOn)
        DuelTurnAfterRelease();
    else
        hintBalloon->Close();
    ResolvePath();
    // By now playerToMove names the side that moves next, so the opponent's waiting time is used
    // only when its turn is coming.
    moveTimer.Restart(duelOn && !playerToMove ? DuelWaitTime() : 5000);
    if (playersPath) RaiseSeaStar(length);
    PraiseChain(length, mx, my);
    pathLength = 0;
}

void cMatch3Snake::RaiseSeaStar(int length) {
    // The player's own paths only: the badge is the player's.
    int level = 0;
    // The bounds are exclusive: 12 cells earn nothing, 13 level 1, 16 level 2 and 21 level 3. A
    // shorter path later does not lower the level.
    if (length > 20)
        level = 3;
    else if (length > 15)
        level = 2;
    else if (length > 12)
        level = 1;
    if (level > gProfile.achievementLevel[2]) {
        gProfile.achievementLevel[2] = level;
        chainBadgeRaised = true;
    }
}

// A longer path raises both rewards. The power is always added, the score only when the random
// draw picks the multiplier text: 10 cells then add 12 * 10 = 120.
void cMatch3Snake::PraiseChain(int length, float mx, float my) {
    if (length < 6) return;
    int power = 30, perCell = 6;
    const char* praise = nullptr;
    const char* times = "x2";
    bool multiply = false;
    if (length >= 13) {
        power = 200;
        perCell = 15;
        times = "x5";
        praise = "Praising_04";
    } else if (length >= 10) {
        power = 100;
        perCell = 12;
        times = "x4";
        praise = "Praising_03";
    } else if (length >= 8) {
        power = 50;
        perCell = 9;
        times = "x3";
        praise = "Praising_02";
    }
    if (praise) {
        multiply = platform->NextRandomInt(0, 1) == 0;
    } else {
        // Paths of 6 or 7 cells have two praises to choose from, so only a draw of 2 gives the
        // multiplier here.
        const int r = platform->NextRandomInt(0, 2);
        multiply = r == 2;
        praise = r == 0 ? "Praising_00" : "Praising_01";
    }
    const char* text = multiply ? times : (gResMgr ? gResMgr->TextByName(praise) : "");
    if (multiply) gProfile.levelScore += perCell * length;
    gProfile.powerMeter += power;
    messages->Show(font_, mx, my, 0.3f, 2.0f, 0.001f, multiply ? 1.0f : 0.7f, 0.8f, text);
    PlayOneShot("options.ogg");
}

void cMatch3Snake::ClickSpecialPiece(int cell) {
    cGameObj* piece = cells[cell].piece;
    if (!piece) return;
    const float x = CellX(cell), y = CellY(cell);
    switch (piece->Kind()) {
        case PIECE_BOMB: ExplodeBomb(cell); break;
        case PIECE_CLOCK: {
            gProfile.timeLeft += 50000.0f;
            effects->Add(new AnimAni(gResMgr ? gResMgr->AnimationByName("aniSijanie") : nullptr, x, y, 1.0f));
            effects->Add(new AniMoveTo(gResMgr ? gResMgr->AnimationByName("clock") : nullptr, x, y, 512.0f, 0.0f));
            DeletePiece(cell);
            // The old piece is deleted before its successor is put in the cell. If there is no
            // next piece the cell stays empty, but it is still flagged as a spawn.
            if (cGameObj* next = NextPiece()) {
                PutPiece(cell, next);
                cells[cell].bonus = RollCellBonus();
                next->StartEffect(PIECE_FX_APPEAR);
            }
            cells[cell].flow |= FLOW_SPAWN;
            PlayOneShot("08.ogg");
            break;
        }
        case PIECE_GROZA:
            // The lightning takes the piece's position before CollectPiece, which may remove that
            // piece.
            FireLightning(piece->Position().x, piece->Position().y);
            if (CollectPiece(cell)) cells[cell].flow |= FLOW_SPAWN;
            break;
        default: break;
    }
}

// Returns the new length of the path. A cell that cannot be joined leaves the path as it was, and
// an empty path simply starts at the cell.
int cMatch3Snake::ExtendPath(int cell, int length, int cellsOut[], int directions[]) {
    if (length <= 0) {
        cellsOut[0] = cell;
        directions[0] = DIR_NONE;
        return 1;
    }
    int n = length;
    bool inPath = false;
    for (int j = 0; j < n; ++j)
        if (cellsOut[j] == cell) {
            // In a path of five cells, returning to the second one gives n = 2; staying on the
            // last cell changes nothing.
            n = j + 1;  // dragging back shortens the path
            inPath = true;
            break;
        }
    if (!inPath) {
        int kind = PIECE_NONE;
        // The first piece that is not a wildcard sets the kind of the whole path. While the path
        // holds only wildcards, the new cell decides.
        for (int j = 0; j < n && kind == PIECE_NONE; ++j) {
            const int k = PieceKindAt(cellsOut[j]);
            if (k != PIECE_UNIVERSAL) kind = k;
        }
        const int target = PieceKindAt(cell);
        if (kind == PIECE_NONE) kind = target;
        if (target != kind && target != PIECE_UNIVERSAL) return length;

        GWave wave(kBoardColumns, kBoardRows);
        for (int i = 0; i < kBoardCells; ++i) {
            const int k = PieceKindAt(i);
            const bool free = cells[i].piece && !cells[i].ground && (k == kind || k == PIECE_UNIVERSAL);
            wave.Grid()[i] = free ? GWave::kFree : GWave::kWall;
        }
        // The cells already in the path become walls after the grid is filled, so the route found
        // cannot cross the path or use a cell twice.
        for (int j = 0; j < n; ++j) wave.Grid()[cellsOut[j]] = GWave::kWall;
        wave.SetBorderWalls();
        GWaveStep steps[250];
        const int last = cellsOut[n - 1];
        const int found = wave.FindPath(steps, 250, CellColumn(last), CellRow(last), CellColumn(cell), CellRow(cell));
        // Tested before anything is written: a route that is missing or would pass kMaxPath is
        // refused whole, not cut short.
        if (found <= 0 || n + found > kMaxPath) return length;
        int at = last;
        for (int s = 0; s < found; ++s) {
            // Each step is relative to the cell before it: dx 1 with dy -1 adds 1 and takes away
            // one row of kBoardColumns.
            at += steps[s].dy * kBoardColumns + steps[s].dx;
            cellsOut[n++] = at;
        }
    }
    // All directions are worked out again, because a shortened or extended path has a new last
    // cell, and only that one may have DIR_NONE.
    for (int k = 0; k + 1 < n; ++k) directions[k] = DirectionBetween(cellsOut[k], cellsOut[k + 1]);
    directions[n - 1] = DIR_NONE;
    return n;
}

// First marks the path's cells and the crust and boxes beside them, then collects. Collecting
// during the first loop would change the neighbours that later cells still have to test.
void cMatch3Snake::ResolvePath() {
    for (BoardCell& c : cells) c.flow = 0;

    bool chosen[kBoardCells] = {};
    static constexpr int kSides[4] = {DIR_UP, DIR_RIGHT, DIR_DOWN, DIR_LEFT};
    for (int k = 0; k < pathLength; ++k) {
        const int cell = pathCells[k];
        chosen[cell] = true;
        for (int d : kSides) {
            const int b = NeighbourCell(cell, d);
            if (b < 0) continue;
            if (cells[b].ground) {
                // The flows of a crust cell are set only the first time it is marked, though
                // several path cells may touch it.
                if (!chosen[b] && (cells[b].ground == 2 || cells[b].ground == 5)) SetCrustFlows(b);
                chosen[b] = true;
            } else if (PieceKindAt(b) == PIECE_BOX) {
                chosen[b] = true;
            }
        }
    }
    int count = 0;
    for (int i = 0; i < kBoardCells; ++i)
        if (chosen[i]) {
            CollectCell(i);
            // Each cell counts once, however many path cells touch it: a path of four beside one
            // crust cell and one box gives DuelSettle 6.
            ++count;
        }
    if (duelOn) DuelSettle(count);
    SetPathFlows();
}

// A loss comes before everything else, and a duel is decided by its points, whatever gold is left.
// Otherwise the level is won when the last gold is gone and the board has stopped settling.
int cMatch3Snake::Result() {
    if (lost) return GAME_RESULT_LOST;
    if (duelOn) return DuelResult();
    for (const BoardCell& c : cells)
        if (c.gold) return GAME_RESULT_PLAYING;
    return settling ? GAME_RESULT_PLAYING : GAME_RESULT_WON;
}
