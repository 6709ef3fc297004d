/*
 * Update holds the picture still until wait_ passes 1, then moves it by a step whose sign and size
 * come from pull_, and leaves the remaining distance in alpha_, from which Draw makes the fade.
 */
#include "game/effects/AniMoveTo.h"

#include <cmath>

#include "engine/core/Point2.h"
#include "engine/draw/druxAnimation.h"
#include "engine/resources/OwnedCopy.h"
#include "game/effects/EffectTint.h"

AniMoveTo::AniMoveTo(const druxAnimation* source, float x, float y, float targetX, float targetY)
    : anim_(OwnedCopy(source)), x_(x), y_(y), targetX_(targetX), targetY_(targetY) {
    if (anim_) anim_->StartPlaying();
    wait_ = platform->NextRandomFloat(0.8f, 1.0f);
    pull_ = platform->NextRandomFloat(-3.0f, -2.0f);
}

AniMoveTo::~AniMoveTo() = default;

bool AniMoveTo::Update(float dt) {
    wait_ += dt;
    if (wait_ > 1.0f) {
        // Starting between -3 and -2 and gaining 15 a second, the pull turns positive after 0.13
        // to 0.2 s of motion.
        pull_ += 15.0f * dt;
        angle_ = std::sin(-pull_ / 5.0f);
        const float step = pull_ * dt * 100.0f;
        // The heading bends less and less as the pull grows, so the path
        // curves in toward the target.
        const Point2 here{x_, y_};
        // The cosine grows from about 0.27 at a pull of -3 to 1 at a pull of 10, where the heading
        // is used unbent.
        const float b = here.HeadingTo(targetX_, targetY_) * std::cos(1.0f - pull_ / 10.0f) * 0.017453292f;
        x_ -= std::sin(b) * step;
        y_ -= std::cos(b) * step;
        alpha_ = Point2{x_, y_}.DistanceTo(targetX_, targetY_);
        if (alpha_ > 255.0f)
            alpha_ = 255.0f;
        else if (alpha_ < 10.0f)
            return true;
    }
    if (anim_) anim_->Advance(dt);
    return false;
}

void AniMoveTo::Draw() {
    if (!anim_) return;
    anim_->SetTint(EffectTint(alpha_));
    anim_->DrawTransformed(x_, y_, angle_, 1.0f, 0.0f);
}
