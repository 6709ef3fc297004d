/*
 * Open starts a timer that only runs while the panel is open, and a left click closes it.
 */
#include "frontend/cAchieve.h"

void cAchieve::SetBadgeLevels(int dolphin, int seahorse, int seastar, int turtle) {
    badgeLevel[0] = dolphin;
    badgeLevel[1] = seahorse;
    badgeLevel[2] = seastar;
    badgeLevel[3] = turtle;
}

void cAchieve::Open() {
    state = kOpen;
    openTime = 0.0f;
}

void cAchieve::Update(float dt) {
    if (state != kOpen) return;
    openTime += dt;
    // Earlier clicks are dropped, not remembered; reopening restarts the wait.
    if (openTime > 0.3f && platform && platform->KeyWentDown(DRUX_BUTTON_LEFT)) state = kClosed;
}
