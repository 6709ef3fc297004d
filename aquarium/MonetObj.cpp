/*
 * Drops a spinning coin to the sea floor at its depth, lays it flat, then fades it out and marks
 * it finished. Update returns early while the coin is in the air, so the code after that return
 * handles only a landed one.
 */
#include "aquarium/MonetObj.h"

#include "aquarium/DepthCounter.h"
#include "aquarium/DepthToScreen.h"
#include "aquarium/SceneTint.h"
#include "engine/draw/druxAnimation.h"
#include "engine/resources/OwnedCopy.h"

namespace {
DepthCounter gDepths;
}

MonetObj::MonetObj(float x_, float y_, float depth, const druxAnimation* coin)
    : AquaObj(AQUA_KIND_CHIP), x(x_), y(y_), z(gDepths.Next(depth)), anim_(OwnedCopy(coin)) {
    if (anim_) {
        anim_->StartPlaying();
        anim_->SetTint(0xFFFFFFFFu);
        anim_->play.frameTime = 1.0f / 30.0f;
        anim_->quad.blend = DRUX_BLENDBIT_ALPHABLEND;
    }
    fall_ = platform->NextRandomFloat(1.0f, 15.0f);
    drift_ = platform->NextRandomFloat(-20.0f, 20.0f);
}

MonetObj::~MonetObj() = default;

void MonetObj::Update(float dt, AquaList&) {
    y += dt * fall_;
    // Speeds up by a share of itself, so the random start must be above zero.
    fall_ += fall_ * 10.0f * dt;
    if (!(y > DepthToScreen(0.0f, z))) {
        if (anim_) anim_->Advance(dt);
        x += drift_ * dt;
        return;
    }
    // With no speed left y stays past the floor line, so later updates come here too.
    fall_ = 0.0f;
    // The playing flag marks the first update after landing, so the flat frame is picked once.
    if (anim_ && anim_->play.playing) {
        // Whatever the spin was showing, the coin lies flat now.
        anim_->ShowFrame(platform->NextRandomInt(19, 20));
        anim_->Advance(dt);
        anim_->play.playing = false;
    }
    // The coin lies for a second, then fades over another.
    rest_ += dt;
    if (rest_ > 1.0f) {
        alpha -= dt;
        if (alpha < 0.0f) {
            alpha = 0.0f;
            finished = true;
        }
    }
}

void MonetObj::Draw() {
    if (!anim_) return;
    anim_->SetTint(WhiteTint(AlphaCount(alpha * 255.0f)));
    anim_->DrawTransformed(x, y, 1.5707964f, 1.0f, 0.0f);
}
