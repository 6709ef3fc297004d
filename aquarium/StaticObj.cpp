/*
 * Projects its place once, then draws a shared sprite there at a scale that depth does not change.
 */
#include "aquarium/StaticObj.h"

#include "aquarium/DepthToScreen.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/druxResMgr.h"

StaticObj::StaticObj(const char* spriteName, float x_, float height, float depth, float scale_, bool flip)
    : AquaObj(AQUA_KIND_STATIC), sprite(gResMgr ? gResMgr->SpriteByName(spriteName) : nullptr), x(x_),
      y(DepthToScreen(height, depth)), z(depth), scale(scale_) {
    SetName(spriteName);
    if (sprite) sprite->ApplyFlip(flip, false, false);
}

AquaExtent StaticObj::Extent() const {
    if (!sprite) return {};
    // The hot spot divides the width: w 100, hotX 30 and scale 2 reach 60 pixels left and 140
    // right.
    return {x - sprite->hotX * scale, x + (sprite->w - sprite->hotX) * scale, sprite->h * scale};
}

void StaticObj::Draw() {
    if (sprite) sprite->DrawTransformed(x, y, 0.0f, scale);
}
