#include "frontend/cExit.h"

#include "engine/gui/druxGUIMgr.h"
#include "game/cTransition.h"
#include "launch/MenuWindows.h"

bool cExit::Update(float dt) {
    // The quit question's window finishes its motion meanwhile.
    if (gGuiMgr) gGuiMgr->ProcessFrame(dt);
    return !(gTransition && gTransition->running);
}

bool cExit::Draw() {
    platform->ClearBuffers(0xFF0F67A7u, true, false, false);
    return false;
}
