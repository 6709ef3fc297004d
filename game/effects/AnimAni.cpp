/*
 * The animation's own playing flag is the effect's clock: the constructor starts the owned copy,
 * each Update advances it, and the effect ends when the flag has dropped.
 */
#include "game/effects/AnimAni.h"

#include "engine/draw/druxAnimation.h"
#include "engine/resources/OwnedCopy.h"

AnimAni::AnimAni(const druxAnimation* source, float x, float y, float scale)
    : anim_(OwnedCopy(source)), x_(x), y_(y), scale_(scale) {
    if (!anim_) return;
    anim_->StartPlaying();
    anim_->ApplyMode(0);  // forward once, from frame 0
}

AnimAni::~AnimAni() = default;

bool AnimAni::Update(float dt) {
    if (!anim_) return true;
    anim_->Advance(dt);
    return !anim_->play.playing;
}

void AnimAni::Draw() {
    if (anim_) anim_->DrawTransformed(x_, y_, 0.0f, scale_, 0.0f);
}
