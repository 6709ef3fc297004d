// Where the enemy duel joins the match-3 board: the turn after a released
// path, the opponent's plan and move, the damage and mana of a move, the
// cell bonuses and the duel's result.
//
// STAND-IN for the duel's work: the ENEMY block is read (into the board's
// duel fields and DuelSetup) and a duel level plays as the player's turns
// only; a move takes the chosen cells from the enemy's points and the duel
// is won at 0 points and lost at 0 life. The duel completes these hooks
// with its opponent; the board's calls stay as they are.
#include "game/match3/cMatch3Snake.h"

void cMatch3Snake::DuelUpdate(float /*dt*/) {}

void cMatch3Snake::DuelBuyPowerUp(int /*mx*/, int /*my*/) {}

void cMatch3Snake::DuelTurnAfterRelease() {}

void cMatch3Snake::DuelMoveTimer() { moveTimer.Restart(5000); }

uint32_t cMatch3Snake::DuelWaitTime() { return 5000; }

void cMatch3Snake::DuelSettle(int chosenCells) {
    enemyPoints -= chosenCells;
    if (enemyPoints < 0) enemyPoints = 0;
}

void cMatch3Snake::DuelCreditBonus(int /*bonus*/) {}

bool cMatch3Snake::DuelChooseOpponentPath() {
    hint = MoveRecord();
    return false;
}

void cMatch3Snake::DuelDraw() {}

int cMatch3Snake::DuelResult() const {
    if (enemyPoints <= 0) return GAME_RESULT_WON;
    if (playerLife <= 0) return GAME_RESULT_LOST;
    return GAME_RESULT_PLAYING;
}
