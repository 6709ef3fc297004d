/*
 * The strike is a window of point indices that opens and then closes. Update first raises end_ to
 * count_ - 1, then raises first_ until it catches up, and Draw paints a bolt for each index
 * between them. With three points end_ goes to 1 and 2, then first_ goes to 1 and 2, and that last
 * step ends the effect.
 */
#include "game/effects/AniLighting.h"

#include <cmath>

#include "engine/draw/druxAnimation.h"
#include "engine/resources/OwnedCopy.h"
#include "game/ProfileBlock.h"

// A null list counts as zero points, so the first Update ends the effect and Draw never reads the
// list.
AniLighting::AniLighting(Point2* points, int count, float startX, float startY)
    : points_(points),
      startX_(startX),
      startY_(startY),
      count_(points ? count : 0),
      bolt_(OwnedAnimationCopy("lightning")),
      spark_(OwnedAnimationCopy("aniLihting")) {
    if (bolt_) {
        bolt_->StartPlaying();
        bolt_->SetTint(0x6FFFFFFFu);
    }
    if (spark_) {
        spark_->StartPlaying();
        spark_->ApplyMode(PLAY_LOOP);
        spark_->SetTint(0x7FFFFFFFu);
    }
    platform->PlayOneShot("molnia.ogg", gProfile.soundVolume);
}

AniLighting::~AniLighting() = default;

bool AniLighting::Update(float dt) {
    if (count_ < 2) return true;
    timer_ += 30.0f * dt;
    if (timer_ > 1.0f) {
        if (end_ < count_ - 1) {
            ++end_;
        } else if (++first_ >= count_ - 1) {
            return true;
        }
        timer_ = 0.0f;  // the remainder is dropped
    }
    if (bolt_) bolt_->Advance(dt);
    if (spark_) spark_->Advance(dt);
    return false;
}

void AniLighting::Draw() {
    for (int i = first_; i < end_; ++i) {
        const Point2& p = points_[i];
        const float dx = p.x - startX_, dy = p.y - startY_;
        // The bolt's length axis is its height; turned a quarter further so
        // that it points from the strike point back to the start.
        const float a = (std::atan2(dy, dx) * 57.295776f + 90.0f) * 0.017453292f;
        const float d = std::sqrt(dx * dx + dy * dy);
        // The factor is 1/256: a point 256 px from the start gets a stretch of 1, one 128 px away
        // 0.5.
        if (bolt_) bolt_->DrawTransformed(p.x, p.y, a, 1.0f, d * 0.00390625f);
        if (spark_) {
            spark_->DrawAt(p.x, p.y);
            spark_->DrawTransformed(startX_, startY_, a, 1.2f, 0.0f);
        }
    }
}
