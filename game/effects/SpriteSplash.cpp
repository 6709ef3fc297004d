/*
 * Two phases follow each other: grow_ climbs to 1 with the picture in place, then rising_ switches
 * Update over to lifting and fading it.
 */
#include "game/effects/SpriteSplash.h"

#include "engine/draw/druxSprite.h"
#include "engine/resources/OwnedCopy.h"
#include "game/effects/EffectTint.h"

SpriteSplash::SpriteSplash(const druxSprite* source, float x, float y, float riseSpeed, float growRate, bool noSpin)
    : sprite_(OwnedCopy(source)), x_(x), y_(y), riseSpeed_(riseSpeed), growRate_(growRate), noSpin_(noSpin) {
    spin_ = platform->NextRandomInt(0, 1) == 1 ? 1.0f : -1.0f;
}

SpriteSplash::~SpriteSplash() = default;

// growRate_ must be above 0, or grow_ never passes 1 and the effect never finishes.
bool SpriteSplash::Update(float dt) {
    if (!rising_) {
        grow_ += growRate_ * dt;
        if (grow_ > 1.0f) {
            grow_ = 1.0f;
            rising_ = true;
            fade_ = 0.0f;
        }
        return false;
    }
    y_ -= riseSpeed_ * dt;
    fade_ += dt;
    return fade_ > 1.0f;
}

void SpriteSplash::Draw() {
    if (!sprite_) return;
    sprite_->SetTint(EffectTint(255.0f - fade_ * 255.0f));
    float angle = 0.0f;
    if (noSpin_) {
        sprite_->ApplyFlip(false, false, false);
    } else {
        // Drawn upside down and turned back by half a turn as it grows.
        sprite_->ApplyFlip(true, true, false);
        // At grow_ 0 the two flips alone turn the picture upside down; at 1 the half turn cancels
        // them, whichever way spin_ points.
        angle = spin_ * grow_ * 3.1415927f;
    }
    sprite_->DrawTransformed(x_, y_, angle, grow_, grow_);
}
