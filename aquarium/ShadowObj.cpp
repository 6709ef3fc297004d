/*
 * Places a shared sprite at a point projected once from height and depth, and reports its unscaled
 * bounds around the hot spot. Without a sprite it draws nothing.
 */
#include "aquarium/ShadowObj.h"

#include "aquarium/DepthToScreen.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/druxResMgr.h"

ShadowObj::ShadowObj(const char* spriteName, float x_, float height, float depth)
    : AquaObj(AQUA_KIND_SHADOW), sprite(gResMgr ? gResMgr->SpriteByName(spriteName) : nullptr), x(x_), z(depth) {
    y = DepthToScreen(height, depth, &depthScale);
}

AquaExtent ShadowObj::Extent() const {
    if (!sprite) return {};
    return {x - sprite->hotX, x + sprite->w - sprite->hotX, sprite->hotY};
}

void ShadowObj::Draw() {
    if (sprite) sprite->DrawAt(x, y);
}
