/*
 * The constructor picks a random sideways speed that sets both drift and spin, and Update adds
 * gravity to the upward one while life_ runs down, fading the sprite and ending the effect.
 */
#include "game/effects/SpriteJump.h"

#include "engine/draw/druxSprite.h"
#include "engine/resources/OwnedCopy.h"
#include "game/effects/EffectTint.h"

SpriteJump::SpriteJump(const druxSprite* source, float x, float y) : sprite_(OwnedCopy(source)), x_(x), y_(y) {
    if (sprite_) sprite_->quad.blend = DRUX_BLENDBIT_ALPHABLEND;
    vx_ = platform->NextRandomFloat(-200.0f, 200.0f);
}

SpriteJump::~SpriteJump() = default;

bool SpriteJump::Update(float dt) {
    // From -4 the speed reaches 0 after 0.16 s, about 32 px up, and then the sprite falls.
    vy_ += 25.0f * dt;
    angle_ += vx_ / 30.0f * dt;
    y_ += vy_ * dt * 100.0f;
    x_ += vx_ * dt;
    life_ -= dt;
    return life_ < 0.0f;
}

void SpriteJump::Draw() {
    if (!sprite_) return;
    sprite_->SetTint(EffectTint(life_ * 255.0f));
    sprite_->DrawTransformed(x_, y_, angle_, 1.0f, 0.0f);
}
