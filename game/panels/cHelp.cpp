#include "game/panels/cHelp.h"

#include "engine/platform/c_DRUX.h"

void cHelp::Open() {
    state = 2;
    openTime = 0.0f;
}

bool cHelp::Update(float dt) {
    if (state != 2) return false;
    openTime += dt;
    if (openTime > 0.3f && platform && platform->KeyWentDown(1)) state = kClosed;
    return false;
}
