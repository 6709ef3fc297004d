#include "frontend/cExit.h"

#include "engine/gui/druxGUIMgr.h"
#include "game/cTransition.h"
#include "launch/MenuWindows.h"

bool cExit::Update(float dt) {
    if (gGuiMgr) gGuiMgr->ProcessFrame(dt);
    return !(gTransition && gTransition->running);
}

bool cExit::Draw() {
    platform->ClearBuffers(kColour, true, false, false);
    return false;
}
