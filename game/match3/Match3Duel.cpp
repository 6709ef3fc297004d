// Where the enemy duel joins the match-3 board: the turn after a released
// path, the opponent's plan and move, the damage and mana of a move, the
// cell bonuses and the duel's result. The opponent (Enemy) holds both
// sides' mana and power-ups.
#include <algorithm>
#include <cstdint>

#include "game/match3/Enemy.h"
#include "game/match3/cMatch3Snake.h"
#include "game/messages/cjMessage.h"
#include "game/pieces/cGameObj.h"
#include "game/ProfileBlock.h"

namespace {

// Values from level files can be anything: sums are taken wide and kept
// in range.
int Clamped(int64_t v, int64_t lo, int64_t hi) { return int(std::clamp(v, lo, hi)); }

// Adds amount up to limit; a value already past the limit is not lowered.
void AddUpTo(int32_t& value, int amount, int limit) {
    if (value < limit) value = Clamped(int64_t(value) + amount, INT32_MIN, limit);
}

void TakeDown(int& value, int amount) { value = Clamped(int64_t(value) - amount, 0, INT32_MAX); }

}  // namespace

void cMatch3Snake::DuelUpdate(float dt) { opponent->Update(dt); }

void cMatch3Snake::DuelBuyPowerUp(int mx, int my) { opponent->BuyPowerUp(mx, my); }

void cMatch3Snake::DuelTurnAfterRelease() {
    // The mover's own mirror keeps the move; the cells it collects now are
    // credited to the mover.
    const PowerUpRecord* mover = playerToMove ? opponent->playerPowerUps : opponent->opponentPowerUps;
    opponentCollecting_ = !playerToMove;
    if (!mover[POWERUP_MIRROR].active) playerToMove = !playerToMove;
}

uint32_t cMatch3Snake::DuelWaitTime() { return uint32_t(std::max(opponent->WaitTime(), 0)); }

void cMatch3Snake::DuelMoveTimer() {
    // The first elapse shows the plan for a second, the next one plays it;
    // a held button keeps the plan waiting. The level screen goes on
    // ticking the board while it shows a win or a loss: a decided duel has
    // no more moves.
    if (DuelResult() != GAME_RESULT_PLAYING) return;
    if (!planReady) {
        moveTimer.Restart(1000);
        opponent->ChoosePowerUps();
        plan = hint;
        planReady = true;
        return;
    }
    if (!platform->KeyIsDown(1)) PlayOpponentPlan();
}

void cMatch3Snake::PlayOpponentPlan() {
    // Dropped before the move: a mirror keeps the opponent to move, and its
    // next move plans afresh on the board this one leaves.
    planReady = false;
    if (!IsMove(plan)) return;
    pathLength = std::min<int>(plan.count, kMaxPath);
    for (int k = 0; k < pathLength; ++k) {
        pathCells[k] = plan.cells[k];
        pathDirections[k] = k + 1 < pathLength ? int(plan.directions[k]) : int(DIR_NONE);
    }
    const int last = pathCells[pathLength - 1];
    ReleasePath(CellX(last), CellY(last));
}

void cMatch3Snake::DuelSettle(int chosenCells) {
    // a counts for the player when the opponent is now to move; a mirror on
    // either side turns it round.
    PowerUpRecord* player = opponent->playerPowerUps;
    PowerUpRecord* enemy = opponent->opponentPowerUps;
    int a = playerToMove ? -chosenCells : chosenCells;
    if (player[POWERUP_MIRROR].active || enemy[POWERUP_MIRROR].active) a = -a;

    if (a > 0 && !enemy[POWERUP_SHIELD].active) TakeDown(enemyPoints, a);
    if (a < 0 && !player[POWERUP_SHIELD].active) TakeDown(playerLife, -a);

    if (a > 0) enemy[POWERUP_SHIELD].active = 0;
    if (a < 0) player[POWERUP_SHIELD].active = 0;

    if (a < 0)
        AddUpTo(opponent->enemyMana, -a, opponent->manaMaximum);
    else
        AddUpTo(opponent->playerMana, a, gProfile.playerMana);

    if (a < 0) enemy[POWERUP_MIRROR].active = 0;
    if (a > 0) player[POWERUP_MIRROR].active = 0;
    opponentCollecting_ = false;
}

void cMatch3Snake::DuelCreditBonus(int bonus) {
    // A click on a special piece is always the player's.
    static constexpr int kBonus = 10;
    if (bonus == 1) {
        if (opponentCollecting_)
            AddUpTo(enemyPoints, kBonus, enemyMaxPoints);
        else
            AddUpTo(playerLife, kBonus, gProfile.playerLife);
    } else if (bonus == 2) {
        if (opponentCollecting_)
            AddUpTo(opponent->enemyMana, kBonus, opponent->manaMaximum);
        else
            AddUpTo(opponent->playerMana, kBonus, gProfile.playerMana);
    }
}

bool cMatch3Snake::IsMove(const MoveRecord& r) const {
    // Wildcards alone make no path (a release of them is refused).
    if (r.count < 3) return false;
    for (int k = 0; k < r.count; ++k)
        if (PieceKindAt(r.cells[k]) != PIECE_UNIVERSAL) return true;
    return false;
}

bool cMatch3Snake::DuelChooseOpponentPath() {
    // The aim: the skill's length give or take the randomized part; the
    // first record of that length, else the longest shorter one, else the
    // longest. Records of fewer than three cells are no moves and never
    // chosen.
    const Enemy& e = *opponent;
    const int reach = std::max(e.minLengthSnake, -INT32_MAX);
    const int spread = platform->NextRandomInt(-reach, reach);
    const float aim = float(e.SnakeLength()) + float(spread) * float(e.randomizer) / 100.0f;
    const int target = std::max(3, int(std::clamp(aim, -1e9f, 1e9f)));
    const MoveRecord *exact = nullptr, *shorter = nullptr, *longest = nullptr;
    for (const MoveRecord& r : records_) {
        if (!IsMove(r)) continue;
        if (r.count == target && !exact) exact = &r;
        if (r.count < target && (!shorter || r.count > shorter->count)) shorter = &r;
        if (!longest || r.count > longest->count) longest = &r;
    }
    const MoveRecord* chosen = exact ? exact : shorter ? shorter : longest;
    hint = chosen ? *chosen : MoveRecord();
    return chosen != nullptr;
}

void cMatch3Snake::DuelDraw() { opponent->messages->DrawAll(); }

int cMatch3Snake::DuelResult() const {
    if (enemyPoints <= 0) return GAME_RESULT_WON;
    if (playerLife <= 0) return GAME_RESULT_LOST;
    return GAME_RESULT_PLAYING;
}
