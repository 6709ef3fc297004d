#include "aquarium/Meduse2Obj.h"

#include <cmath>

#include "aquarium/DepthCounter.h"
#include "engine/draw/druxAnimation.h"
#include "engine/resources/OwnedCopy.h"

namespace {
DepthCounter gDepths;
}

Meduse2Obj::Meduse2Obj(float x_, float y_, float depth)
    : AquaObj(AQUA_KIND_MEDUSE), x(x_), y(y_), z(gDepths.Next(depth)), anim_(OwnedAnimationCopy("aniMeduza")) {
    if (anim_) {
        anim_->StartPlaying();
        anim_->SetTint(0xFFFFFFFFu);
    }
    amplitude_ = platform->NextRandomFloat(5.0f, 15.0f);
    vx = platform->NextRandomFloat(-1.0f, 1.0f);
    vy = platform->NextRandomFloat(-1.0f, 1.0f);
}

Meduse2Obj::~Meduse2Obj() = default;

void Meduse2Obj::Update(float dt, AquaList&) {
    turnTimer_ += dt;
    if (turnTimer_ > 1.0f) {
        vx += platform->NextRandomFloat(-0.1f, 0.1f);
        vy += platform->NextRandomFloat(-0.1f, 0.1f);
        turnTimer_ = 0.0f;
    }
    x += 100.0f * vx * dt;
    y += 100.0f * vy * dt;
    // Out of its band it turns back at half speed, once: turning again on
    // every frame out of the band would leave it stuck at the edge.
    if ((y > 650.0f && vy > 0.0f) || (y < 100.0f && vy < 0.0f)) vy = -0.5f * vy;
    finished = x < -64.0f || x > 1088.0f;
    bob_ += 10.0f * vx * dt;
    if (anim_) anim_->Advance(dt);
}

void Meduse2Obj::Draw() {
    if (anim_) anim_->DrawAt(x, y + std::cos(bob_) * amplitude_);
}
