#include "game/panels/cLevelWin.h"

#include "engine/platform/c_DRUX.h"

void cLevelWin::SetResults(int index, float elapsed, bool time, bool score, int rank, bool dolphin, bool seahorse,
                           bool seastar, bool turtle) {
    levelIndex = index;
    elapsedSeconds = elapsed;
    timeRecord = time;
    scoreRecord = score;
    topTenRank = rank;
    badges[0] = dolphin;
    badges[1] = seahorse;
    badges[2] = seastar;
    badges[3] = turtle;
}

void cLevelWin::Open() {
    state = 1;
    openTime = 0.0f;
}

void cLevelWin::Update(float dt) {
    if (state != 1) return;
    openTime += dt;
    if (openTime > 0.5f && platform && platform->KeyWentDown(1)) state = kClosed;
}
