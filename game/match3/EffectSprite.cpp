/*
 * Makes an owner its own copy of a named resource sprite, or null without a resource manager or
 * such a sprite.
 */
#include "game/match3/EffectSprite.h"

#include "engine/draw/druxSprite.h"
#include "engine/resources/druxResMgr.h"

std::unique_ptr<druxSprite> CopyOfSprite(const char* name) {
    const druxSprite* shared = gResMgr ? gResMgr->SpriteByName(name) : nullptr;
    return shared ? std::make_unique<druxSprite>(*shared) : nullptr;
}

EffectSprite::EffectSprite(const char* spriteName) : sprite(CopyOfSprite(spriteName)) {}

// Defined here because deleting the sprite needs its complete type.
EffectSprite::~EffectSprite() = default;
