/*
 * Sets up and tears down the board, loads a level or resumes a saved board, saves it again, and
 * draws each new piece. Loading reads the level file first and then, if the profile holds a saved
 * game, lays the saved pieces and cell layers over it. Saving settles the board before copying it
 * into the same profile cells. Pieces belong to the manager while the cells hold plain pointers,
 * so a cell's pointer has to be cleared whenever its piece is removed.
 */
#include "game/match3/cMatch3Snake.h"

#include <algorithm>

#include "engine/core/CrtRandom.h"
#include "engine/draw/druxAnimation.h"
#include "engine/draw/druxSprite.h"
#include "engine/platform/TickCount.h"
#include "engine/resources/druxResMgr.h"
#include "game/effects/cjAnimMgr.h"
#include "game/Dialog.h"
#include "game/levels/LevelFileText.h"
#include "game/match3/Enemy.h"
#include "game/messages/cjMessage.h"
#include "game/pieces/cGameObj.h"
#include "game/pieces/cGameObjMgr.h"
#include "game/ProfileBlock.h"

uint32_t gLastSpawnTick = DruxTickCount();
// The first animated spawn lowers this to 1000; quick spawns leave it and the tick alone.
uint32_t gSpawnInterval = 10000;

namespace {

druxAnimation* SharedAnimation(const char* name) { return gResMgr ? gResMgr->AnimationByName(name) : nullptr; }

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace

cMatch3Snake::cMatch3Snake()
    : cGame(GAME_KIND_MATH3),
      opponent(std::make_unique<Enemy>()),
      pieces(std::make_unique<cGameObjMgr>()),
      effects(std::make_unique<cjAnimMgr>()),
      hintBalloon(std::make_unique<Dialog>()),
      messages(std::make_unique<cjMessage>()),
      records_(kBoardCells),
      visited_(kBoardCells, 0) {
    sparkleTimer.Restart(20000);
    moveTimer.Restart(2000);
    hintTimer.Restart(5000);
    aniGmap = SharedAnimation("aniGmap");
    aniGold = SharedAnimation("aniGold");
    aniKamni = SharedAnimation("aniKamni");
    aniChain = SharedAnimation("aniChain");
    aniBlesk = SharedAnimation("aniBlesk1");
    aniSelect = SharedAnimation("aniSelect");
    aniArrow = SharedAnimation("aniArrow");
    for (druxAnimation* a : {aniBlesk, aniSelect, aniArrow})
        if (a) a->StartPlaying();
    if (platform) maskTexture = platform->CreateBlankTexture(kBoardColumns, kBoardRows);
    maskSprite = std::make_unique<druxSprite>(maskTexture, 0.0f, 0.0f, float(kBoardColumns), float(kBoardRows));
    font_ = gResMgr ? gResMgr->FontByName("msg_font") : nullptr;
}

cMatch3Snake::~cMatch3Snake() {
    ripple.Free();
    // The pieces go before anything they could reach.
    pieces.reset();
    effects.reset();
    hintBalloon.reset();
    messages.reset();
    maskSprite.reset();
    // The mask sprite was built on this texture, so it goes first.
    if (platform && !IsNoTexture(maskTexture)) platform->ReleaseTexture(maskTexture);
}

void cMatch3Snake::Start() {
    running = true;
    sweep.requested = true;  // the appear sweep
}

void cMatch3Snake::Pause() {
    running = false;
    sweep.requested = true;  // the disappear sweep
}

bool cMatch3Snake::StepBoardTransition(float dt) {
    if (!platform) return false;
    return sweep.Step(dt, running, cells, *platform);
}

// boardX and boardY are where the first cell's piece stands, hence the half cell of 32. With
// boardX 100, mx 170 gives 102 / 64, so column 1. Points off the board clamp to the nearest edge
// cell, so the result is always a valid index.
int cMatch3Snake::MouseCell(float mx, float my) const {
    const int column = Clamp(int((mx - (boardX - 32.0f)) / 64.0f), 0, kBoardColumns - 1);
    const int row = Clamp(int((my - (boardY - 32.0f)) / 64.0f), 0, kBoardRows - 1);
    return row * kBoardColumns + column;
}

// An old pointer in the cell is overwritten without its piece being removed.
void cMatch3Snake::PutPiece(int cell, cGameObj* piece) {
    cells[cell].piece = piece;
    if (piece) piece->SetPosition(CellX(cell), CellY(cell));
}

// An empty cell is left as it is. Callers that need the piece's position read it before this call.
void cMatch3Snake::DeletePiece(int cell) {
    cGameObj* p = cells[cell].piece;
    cells[cell].piece = nullptr;
    if (p) pieces->Remove(p);
}

void cMatch3Snake::LoadLevel(const char* levelFile) {
    hintTimer.Restart(int(hintTimer.interval));
    noMovesState = 0;
    rescueFailures = 0;
    lost = false;
    chainBadgeRaised = false;
    // Needed on resume too: the snapshot restores only the layers and the piece kind, while the
    // test for a playable cell relies on what is already there.
    ReadLevelFile(LevelFileText::LevelFileName(levelFile).c_str());

    if (gProfile.hasSavedGame) {
        pieces->Clear();
        for (BoardCell& c : cells) {
            // Cells whose saved kind is rejected are not written again below, so a pointer left
            // here would outlive its cleared piece.
            c.piece = nullptr;
            c.pearl = c.gold = c.ground = c.chain = 0;
        }
        // The snapshot comes from the player's file: every value is taken
        // back into its range, and a kind that is no piece gives none.
        for (int i = 0; i < kBoardCells; ++i) {
            const SavedCell& s = gProfile.savedCells[i];
            BoardCell& c = cells[i];
            c.pearl = Clamp(s.pearl, 0, 1);
            c.gold = Clamp(s.gold, 0, 2);
            c.ground = Clamp(s.ground, 0, 5);
            c.chain = Clamp(s.chain, 0, 3);
            if (c.Playable() && s.pieceKind > PIECE_NONE && s.pieceKind < PIECE_KIND_COUNT) PutPiece(i, pieces->Create(s.pieceKind));
        }
    } else {
        gProfile.timeLeft = float(gProfile.timeLimit);
    }
    FillBoardMask();
}

void cMatch3Snake::FillBoardMask() {
    if (!platform || IsNoTexture(maskTexture)) return;
    uint32_t* pixels = platform->LockTexturePixels(maskTexture, false, 0, 0, kBoardColumns, kBoardRows);
    if (!pixels) return;
    // Rows advance by the texture's real width, which may exceed the 16 columns.
    const int pitch = std::max(platform->TextureWidth(maskTexture, false), kBoardColumns);
    for (int r = 0; r < kBoardRows; ++r)
        for (int c = 0; c < kBoardColumns; ++c) {
            // The shift puts the row in the top byte times 8: row 11 gives alpha 88, and row 0
            // gives 0, the same as a cell that is not playable.
            const int i = r * kBoardColumns + c;
            // Alpha grows by row: the silhouette fades toward the back.
            pixels[r * pitch + c] = cells[i].Playable() ? uint32_t(r) << 27 : 0u;
        }
    platform->UnlockTexturePixels(maskTexture);
}

// The settling passes also spawn, so saving can add pieces and spend the power meter.
void cMatch3Snake::SaveForResume() {
    // Quick settling can swap a piece back and forth for ever around a
    // breaking crust; the board is saved as it stands after the cap.
    for (int pass = 0; pass < kMaxQuickSettlePasses && SettleStepQuick(); ++pass) {
    }
    for (int i = 0; i < kBoardCells; ++i) {
        const BoardCell& c = cells[i];
        SavedCell& s = gProfile.savedCells[i];
        s.pearl = c.pearl;
        s.gold = c.gold;
        s.ground = c.ground;
        s.chain = c.chain;
        s.pieceKind = c.Playable() && c.piece ? c.piece->Kind() : 0;
    }
    gProfile.hasSavedGame = 1;
}

// One roll from 0 to 99 is split into bands: with chances 10 and 20, 0-9 gives life, 10-29 mana
// and the rest nothing.
int cMatch3Snake::RollCellBonus() {
    if (!duelOn) return 0;
    const int r = CrtRand() % 100;
    if (r < lifeChance) return 1;  // a chance of 0 gives no bonus
    if (r < lifeChance + manaChance) return 2;
    return 0;
}

cGameObj* cMatch3Snake::NextPiece() {
    if (gProfile.powerMeter >= 1000) {
        // The surplus carries over: 1250 leaves 250, and 2300 makes the next call special as well.
        gProfile.powerMeter -= 1000;
        static constexpr int kTimed[3] = {PIECE_GROZA, PIECE_CLOCK, PIECE_BOMB};
        // A timeless game leaves the clock out.
        const int kind = gProfile.timeless ? (platform->NextRandomInt(0, 1) ? PIECE_BOMB : PIECE_GROZA)
                                           : kTimed[platform->NextRandomInt(0, 2)];
        return pieces->Create(kind);
    }
    if (ballCount <= 0) return nullptr;

    // Counted afresh from the board on each call, so a returned piece must be placed before the
    // next call for its quota to see it.
    int counts[kMaxBallPairs] = {};
    for (const BoardCell& c : cells) {
        if (!c.piece) continue;
        const int kind = c.piece->Kind();
        for (int p = 0; p < ballCount; ++p)
            if (ballKinds[p] == kind) {
                ++counts[p];
                break;
            }
    }
    // A level whose quotas are all full would draw for ever: after a
    // bounded number of draws the pair with the most room is taken, and
    // with no room anywhere the cell stays empty.
    for (int draw = 0; draw < kMaxQuotaDraws; ++draw) {
        // Pairs are equally likely whatever their maxima; a full one just costs a draw.
        const int p = platform->NextRandomInt(0, ballCount - 1);
        if (counts[p] < ballMaxima[p]) return pieces->Create(ballKinds[p]);
    }
    // With counts 5 and 6 against maxima 5 and 8, the second pair wins with room for 2. On a tie
    // the earlier pair stays.
    int best = -1;
    for (int p = 0; p < ballCount; ++p)
        if (counts[p] < ballMaxima[p] && (best < 0 || ballMaxima[p] - counts[p] > ballMaxima[best] - counts[best]))
            best = p;
    return best < 0 ? nullptr : pieces->Create(ballKinds[best]);
}
