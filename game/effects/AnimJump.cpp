#include "game/effects/AnimJump.h"

#include "engine/draw/druxAnimation.h"
#include "engine/resources/OwnedCopy.h"
#include "game/effects/EffectTint.h"

AnimJump::AnimJump(const druxAnimation* source, float x, float y) : anim_(OwnedCopy(source)), x_(x), y_(y) {
    if (anim_) {
        anim_->StartPlaying();
        anim_->quad.blend = DRUX_BLENDBIT_ALPHABLEND;
    }
    vx_ = platform->NextRandomFloat(-100.0f, 100.0f);
}

AnimJump::~AnimJump() = default;

bool AnimJump::Update(float dt) {
    if (anim_) anim_->Advance(dt);
    vy_ += 15.0f * dt;
    angle_ += vx_ / 30.0f * dt;
    // Once per update, not per second: at the fixed 60 frames per second
    // this is the jump the game was tuned with.
    y_ += vy_;
    x_ += vx_ * dt;
    life_ -= 1.7f * dt;
    return life_ < 0.0f;
}

void AnimJump::Draw() {
    if (!anim_) return;
    anim_->SetTint(EffectTint(life_ * 255.0f));
    anim_->DrawTransformed(x_, y_, angle_, 1.0f, 0.0f);
}
