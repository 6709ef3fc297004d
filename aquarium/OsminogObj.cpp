/*
 * Looks up a shared animation once, starts it, then advances and draws it at a screen position
 * fixed at construction. If the lookup gives null, each of these steps is skipped.
 */
#include "aquarium/OsminogObj.h"

#include "aquarium/DepthToScreen.h"
#include "engine/draw/druxAnimZOT.h"
#include "engine/resources/druxResMgr.h"

OsminogObj::OsminogObj(float x_, float height, float depth)
    : AquaObj(AQUA_KIND_OSMINOG), animation(gResMgr ? gResMgr->ZOTByName("osmi") : nullptr), x(x_),
      y(DepthToScreen(height, depth)), z(depth) {
    if (animation) animation->StartPlaying();
}

void OsminogObj::Update(float dt, AquaList& /*scene*/) {
    if (animation) animation->Advance(dt);
}

void OsminogObj::Draw() {
    if (animation) animation->DrawAt(x, y);
}
