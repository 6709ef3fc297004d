// The match-3 game: the player drags a path through neighbouring pieces of
// one kind on a board of 16 x 12 cells; the path's pieces are collected,
// the pieces behind slide along it and new pieces enter the board.
//
// The class is large, so its operations live in files by area:
//   cMatch3Snake.cpp     construction, level loading, resume, new pieces
//   Match3LevelFile.cpp  the level file reader
//   Match3Settle.cpp     settling and the flows after a path
//   Match3Moves.cpp      the frame's play: drag, release, special pieces
//   Match3Collect.cpp    collecting a cell, the bomb and the lightning
//   Match3Search.cpp     the move search, the crab, the no-moves rescue
//   Match3Hints.cpp      the tutorial hints
//   Match3Draw.cpp       the scene-object update and drawing
//   Match3Duel.cpp       where the enemy duel joins the board
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TickTimer.h"
#include "game/cGame.h"
#include "game/match3/BoardCell.h"
#include "game/match3/BoardSweep.h"
#include "game/match3/cBoardRipple.h"

class Dialog;
class cGameObj;
class cGameObjMgr;
class cjAnimMgr;
class cjMessage;
class druxAnimation;
class druxBitmapFont;
class druxSprite;
class Enemy;

// One new piece at most this often when no flow fills a hole; shared by
// every board, 10 s from program start until the first spawn of the run.
extern uint32_t gLastSpawnTick;
extern uint32_t gSpawnInterval;

class cMatch3Snake : public cGame {
public:
    static constexpr int kMaxBallPairs = 64;
    static constexpr int kMaxPath = 256;
    // Limits of the mended endless loops.
    static constexpr int kMaxQuickSettlePasses = 1000;
    static constexpr int kMaxQuotaDraws = 64;
    static constexpr int kRescueFramesBeforeReroll = 120;
    static constexpr int kMaxHintDraws = 1 << 16;

    cMatch3Snake();
    ~cMatch3Snake() override;
    cMatch3Snake(const cMatch3Snake&) = delete;
    cMatch3Snake& operator=(const cMatch3Snake&) = delete;

    // Scene object
    void Draw() override;
    void DrawShadow() override;
    void Update(float dt, AquaList& scene) override;
    druxVector3 Position() const override { return {512.0f, 680.0f, 350.0f}; }
    AquaExtent Extent() const override { return {64.0f, 960.0f, 600.0f}; }

    // Game kind
    void Tick(float dt) override;
    void Start() override;
    void Pause() override;
    bool IsRunning() const override { return running; }
    int Result() override;
    void LoadLevel(const char* levelFile) override;
    void SaveForResume() override;

    // False when the file cannot be read; the board then stays as it was.
    bool ReadLevelFile(const char* fileName);

    // A new piece by the level's quotas (or a special one when the power
    // meter is full), not yet placed; null when no quota has room.
    cGameObj* NextPiece();
    // The duel's bonus for a new piece: 0 none, 1 life, 2 mana.
    int RollCellBonus();
    // One settling pass; true when something moved or appeared.
    bool SettleStep();
    // The same without waiting for gliding pieces or timers, for saving.
    bool SettleStepQuick();
    bool StepBoardTransition(float dt);

    int ExtendPath(int cell, int length, int cells[], int directions[]);
    void ResolvePath();
    // 0 nothing done, 1 the piece was collected, 2 a layer was hit or a
    // box replaced.
    int CollectCell(int cell);
    bool CollectPiece(int cell);
    bool FireLightning(float x, float y);
    void ExplodeBomb(int cell);

    // True when a path of three or more exists; fills the hint record.
    bool FindMoves();
    // The walk from every cell the last move search made (a count under 3
    // is no move).
    const std::vector<MoveRecord>& MoveRecords() const { return records_; }
    void UpdateCrab();
    void UpdateNoMoves(float dt);
    void UpdateHints();

    // Where a piece of a cell stands.
    float CellX(int cell) const { return float(int(boardX) + kCellSize * CellColumn(cell)); }
    float CellY(int cell) const { return float(int(boardY) + kCellSize * CellRow(cell)); }
    int MouseCell(float mx, float my) const;
    // Places a new piece in a cell (the cell must be empty).
    void PutPiece(int cell, cGameObj* piece);
    void DeletePiece(int cell);
    // The kind of a cell's piece; PIECE_NONE without one or off the board.
    int PieceKindAt(int cell) const;

    // The duel's bonus chances and increments (percent, points).
    int lifeChance = 0, manaChance = 0, lifeIncrement = 0, manaIncrement = 0;

    BoardCell cells[kBoardCells];
    float boardX = 0.0f, boardY = 0.0f;

    // The duel: the side to move, the enemy's points (taken by the player's
    // paths), the player's life (taken by the opponent's) and the opponent
    // with both sides' mana and power-ups.
    bool duelOn = false;
    int enemyMaxPoints = 0;
    bool playerToMove = true;
    druxSprite* awardSprite = nullptr;
    int enemyPoints = 0, playerLife = 0;
    std::unique_ptr<Enemy> opponent;

    std::unique_ptr<cGameObjMgr> pieces;
    TickTimer sparkleTimer;
    int mouseCell = 0, previousMouseCell = 0;

    int ballKinds[kMaxBallPairs] = {};
    int ballMaxima[kMaxBallPairs] = {};
    int ballCount = 0;

    int pathCells[kMaxPath] = {};
    int pathDirections[kMaxPath] = {};
    int pathLength = 0;

    BoardSweep sweep;
    bool running = false;
    bool settling = false;
    bool chainBadgeRaised = false;

    druxAnimation* aniGmap = nullptr;
    druxAnimation* aniGold = nullptr;
    druxAnimation* aniKamni = nullptr;
    druxAnimation* aniChain = nullptr;
    druxAnimation* aniBlesk = nullptr;
    druxAnimation* aniSelect = nullptr;
    druxAnimation* aniArrow = nullptr;

    TextureHandle maskTexture{};
    std::unique_ptr<druxSprite> maskSprite;

    cBoardRipple ripple;
    std::unique_ptr<cjAnimMgr> effects;

    MoveRecord hint;
    MoveRecord plan;
    TickTimer moveTimer;
    bool planReady = false;

    std::unique_ptr<Dialog> hintBalloon;
    TickTimer hintTimer;
    std::unique_ptr<cjMessage> messages;

    int noMovesState = 0;
    float noMovesTimer = 0.0f;
    int rescueFailures = 0;
    bool lost = false;

private:
    // Level file
    void ReadCellEntries(class LevelFileText& file);
    void ReadBallList(class LevelFileText& file);
    void ReadEnemy(class LevelFileText& file);

    // Settling
    void Spawn(int cell, bool quick);
    bool SettlePass(bool quick);
    void SetPathFlows();
    void SetCrustFlows(int cell);
    void FloodFlows(bool sidesOnly);

    // Play
    void ReleasePath(float mx, float my);
    void ClickSpecialPiece(int cell);
    void PraiseChain(int length, float mx, float my);
    void RaiseSeaStar(int length);
    void BreakChainLink(int cell, float x, float y);
    void HitGround(int cell, float x, float y);
    void TakePiece(int cell, float x, float y);
    void PlaySound(const char* name) const;
    void PlayOneShot(const char* name) const;

    // Move search: one record per start cell, held once.
    void WalkFrom(int start, const uint8_t* kinds, MoveRecord& out);
    bool ChooseHint();
    void RerollOrdinaryPieces();
    bool RescueStep();

    // Drawing
    void DrawArrows(const int* cellsIn, const int* dirs, int count);
    void FillBoardMask();

    // Where the duel joins the board; the duel completes these.
    void DuelUpdate(float dt);
    void DuelBuyPowerUp(int mx, int my);
    void DuelTurnAfterRelease();
    void DuelMoveTimer();
    uint32_t DuelWaitTime();
    void DuelSettle(int chosenCells);
    void DuelCreditBonus(int bonus);
    int DuelResult() const;
    bool DuelChooseOpponentPath();
    void DuelDraw();
    // The opponent's plan played as a released path.
    void PlayOpponentPlan();
    // A path or plan of three or more the mover can play.
    bool IsMove(const MoveRecord& r) const;

    std::vector<MoveRecord> records_;
    std::vector<uint32_t> visited_;
    uint32_t visitStamp_ = 0;
    // The cells being collected belong to the opponent's move: their
    // bonuses are the enemy's.
    bool opponentCollecting_ = false;
    druxBitmapFont* font_ = nullptr;
};
