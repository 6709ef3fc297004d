// The seventeen tutorial hints: each is shown once per player (a bit of
// the profile), the first due one whenever the hint timer has run out and
// the balloon is closed, until the player dismisses the tutorials.
#include "engine/resources/druxResMgr.h"
#include "game/Dialog.h"
#include "game/match3/cMatch3Snake.h"
#include "game/pieces/cGameObj.h"
#include "game/ProfileBlock.h"

namespace {

// A spot that is not found marks a hint that is not due; the default value is therefore "not due".
struct HintSpot {
    bool found = false;
    float x = 0.0f, y = 0.0f;
};

}  // namespace

// Each call shows at most one hint. It gathers the places on the board that the hints could point
// to, then walks the table in order and stops at the first hint that is both due and not yet
// shown.
void cMatch3Snake::UpdateHints() {
    if (!running) return;
    if (gProfile.tutorialDismissed) {
        if (hintBalloon->state != DIALOG_STATE_HIDDEN) hintBalloon->Close();
        return;
    }
    if (!hintTimer.Elapsed() || hintBalloon->state != DIALOG_STATE_HIDDEN) return;
    // The timer restarts before anything is looked up, so the board is searched at most once in
    // five seconds even when no hint is due.
    hintTimer.Restart(5000);

    auto atCell = [&](int i) { return HintSpot{true, CellX(i), CellY(i)}; };
    // Reads the piece without a check, so the cell must hold one; the tests used with it make sure
    // of that.
    auto atPiece = [&](int i) {
        const Point2 p = cells[i].piece->Position();
        return HintSpot{true, p.x, p.y};
    };
    auto first = [&](auto test) {
        for (int i = 0; i < kBoardCells; ++i)
            if (test(i)) return i;
        return -1;
    };
    // The highest matching cell from 182 down to 1 wins. Cell 0 is not tested.
    auto firstFromBack = [&](auto test) {
        for (int i = 182; i >= 1; --i)
            if (test(i)) return i;
        return -1;
    };
    auto last = [&](int kind) {
        int found = -1;
        for (int i = 0; i < kBoardCells; ++i)
            if (PieceKindAt(i) == kind) found = i;
        return found;
    };
    // The negative index of a failed search must be caught here, before atPiece or atCell would
    // use it.
    auto spotOf = [&](int i, bool piece) { return i < 0 ? HintSpot{} : piece ? atPiece(i) : atCell(i); };
    auto hasPiece = [&](int i) { return cells[i].piece != nullptr; };
    auto kindIs = [&](int kind) { return [this, kind](int i) { return PieceKindAt(i) == kind; }; };

    // The count is tested first, since the first cell and direction mean something only in a hint
    // that holds a path.
    const bool pathHint = hint.count >= 3 && hint.directions[0] != DIR_NONE && cells[hint.cells[0]].piece;
    const int crab = last(PIECE_CRAB), key = last(PIECE_KEY), chest = last(PIECE_SUNDUK), bomb = last(PIECE_BOMB);

    struct Entry {
        uint32_t bit;
        const char* text;
        float scale;
        HintSpot spot;
    };
    // All the spots are worked out on each search, also for hints already shown. The order of the
    // rows is their priority, and each bit is the row's place in hintsShown, so a changed bit
    // would show old players a hint again or hide a new one.
    const Entry table[] = {
        {0x1, "PuzzleHint_Select", 0.75f, pathHint ? atPiece(hint.cells[0]) : HintSpot{}},
        {0x2, "PuzzleHint_Length", 0.75f, pathHint ? atPiece(hint.cells[0]) : HintSpot{}},
        {0x4, "PuzzleHint_Time", 0.75f, pathHint && !gProfile.timeless ? atPiece(hint.cells[0]) : HintSpot{}},
        {0x8, "PuzzleHint_Ground1", 0.75f,
         spotOf(first([&](int i) { return cells[i].gold == 1 && !cells[i].ground && !cells[i].chain && hasPiece(i); }),
                false)},
        {0x10, "PuzzleHint_Ground2", 0.75f,
         spotOf(first([&](int i) { return cells[i].gold == 1 && !cells[i].ground && !cells[i].chain && hasPiece(i); }),
                false)},
        {0x20, "PuzzleHint_Pearl", 0.7f,
         spotOf(first([&](int i) {
                    // A cell that passes this test also passes both Ground tests above, so those
                    // two hints always come before the pearl's.
                    return cells[i].pearl && cells[i].gold == 1 && !cells[i].ground && !cells[i].chain && hasPiece(i);
                }),
                false)},
        {0x40, "PuzzleHint_Universal", 0.7f, spotOf(firstFromBack(kindIs(PIECE_UNIVERSAL)), true)},
        {0x80, "PuzzleHint_Chain", 0.6f, spotOf(firstFromBack([&](int i) { return cells[i].chain != 0; }), false)},
        {0x100, "PuzzleHint_Ice", 0.7f, spotOf(firstFromBack([&](int i) { return cells[i].ground != 0; }), false)},
        {0x200, "PuzzleHint_Key", 0.65f, key >= 0 ? spotOf(crab, true) : HintSpot{}},
        {0x400, "PuzzleHint_Chest", 0.7f, HintSpot{}},
        {0x800, "PuzzleHint_Bomb", 0.6f, spotOf(first(kindIs(PIECE_BOMB)), true)},
        {0x1000, "PuzzleHint_BombCrab", 0.6f, bomb >= 0 && crab >= 0 ? spotOf(crab > bomb ? crab : bomb, true) : HintSpot{}},
        {0x2000, "PuzzleHint_UBlack", 0.6f,
         spotOf(first([&](int i) { return PieceKindAt(i) == PIECE_URCHIN_BLACK && !cells[i].ground; }), true)},
        {0x4000, "PuzzleHint_Blue", 0.6f,
         spotOf(first([&](int i) { return hasPiece(i) && cells[i].gold == 2 && !cells[i].ground; }), false)},
        {0x8000, "PuzzleHint_Lightwave", 0.6f, spotOf(first(kindIs(PIECE_GROZA)), true)},
        {0x10000, "PuzzleHint_Clock", 0.6f, spotOf(first(kindIs(PIECE_CLOCK)), true)},
    };
    for (const Entry& e : table) {
        HintSpot spot = e.spot;
        // The chest hint is due only when no key is left on the board but a crab and a chest are.
        // For a chest at x 300 the balloon goes to 364, for one at 700 to 636.
        if (e.bit == 0x400 && key < 0 && crab >= 0 && chest >= 0) {
            // At the chest, a cell toward the screen's middle.
            spot = atPiece(chest);
            spot.x += spot.x <= 512.0f ? 64.0f : -64.0f;
        }
        if ((gProfile.hintsShown & e.bit) || !spot.found) continue;
        // The first hint also puts the suggested path on the board: Draw shows the plan's arrows
        // until Tick drops planReady after the balloon has closed.
        if (e.bit == 0x1) {
            plan = hint;
            planReady = true;
        }
        hintBalloon->Show(spot.x, spot.y, DIALOG_HINT, 0.7f, e.scale, gResMgr ? gResMgr->TextByName(e.text) : "");
        PlayOneShot("2.ogg");
        // The bit is set when the hint is shown, not when it is read, so closing the balloon early
        // does not bring it back.
        gProfile.hintsShown |= e.bit;
        return;
    }
}
