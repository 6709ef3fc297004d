/*
 * Looks a picture up by name in the shared manager, which loads it on first use, and
 * copy-constructs a new object the caller owns. Both name lookups go through the null-tolerant
 * overloads, so a missing manager and an unknown name end alike.
 */
#include "engine/resources/OwnedCopy.h"

#include "engine/draw/druxAnimation.h"
#include "engine/resources/druxResMgr.h"

std::unique_ptr<druxSprite> OwnedCopy(const druxSprite* shared) {
    return shared ? std::make_unique<druxSprite>(*shared) : nullptr;
}

std::unique_ptr<druxAnimation> OwnedCopy(const druxAnimation* shared) {
    return shared ? std::make_unique<druxAnimation>(*shared) : nullptr;
}

std::unique_ptr<druxSprite> OwnedSpriteCopy(const char* name) {
    return OwnedCopy(gResMgr ? gResMgr->SpriteByName(name) : static_cast<druxSprite*>(nullptr));
}

std::unique_ptr<druxAnimation> OwnedAnimationCopy(const char* name) {
    return OwnedCopy(gResMgr ? gResMgr->AnimationByName(name) : static_cast<druxAnimation*>(nullptr));
}
