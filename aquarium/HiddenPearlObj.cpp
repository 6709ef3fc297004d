/*
 * Takes a pearl from growing, through sinking and a fading glow, to rest, with Update moving it
 * one state at a time. The position (x, y) follows the fall and drift, while the circling is kept
 * apart in an offset that only Draw adds; the bubbles and the shadow follow the plain position.
 * The depth fixed in the constructor decides, through DepthToScreen, where the pearl lands and
 * where its shadow lies.
 */
#include "aquarium/HiddenPearlObj.h"

#include <algorithm>
#include <cstdio>

#include "aquarium/DepthCounter.h"
#include "aquarium/DepthToScreen.h"
#include "aquarium/SceneSound.h"
#include "aquarium/SceneTint.h"
#include "engine/core/druxVec2.h"
#include "engine/draw/druxParticleEffect.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/OwnedCopy.h"
#include "engine/resources/druxResMgr.h"

namespace {

DepthCounter gDepths;

std::unique_ptr<druxSprite> OnePearl(c_DRUX* platform) {
    char name[32];
    std::snprintf(name, sizeof name, "HiddenPearl%d", platform->NextRandomInt(1, 5));
    return OwnedSpriteCopy(name);
}

}  // namespace

HiddenPearlObj::HiddenPearlObj(float x_, float y_, float depth)
    : TreasureObj(x_, y_, 0.0f),
      pearl_(OnePearl(platform)),
      glow_(OwnedSpriteCopy("RayGlow")),
      shadow_(gResMgr ? gResMgr->SpriteByName("fish_shadow") : nullptr) {
    // The random part also shifts the landing line, since Floor is worked out from z.
    z = gDepths.Next(depth) + platform->NextRandomFloat(-7.0f, 7.0f);
    targetScale = platform->NextRandomFloat(0.6f, 0.8f);
    glowAngle_ = platform->NextRandomFloat(0.0f, 1.0f);
    spin_ = platform->NextRandomFloat(0.0f, 1.0f);
    fall_ = platform->NextRandomFloat(1.0f, 15.0f);
    drift_ = platform->NextRandomFloat(-60.0f, 60.0f);
    bubbles_ = std::make_unique<druxParticleEffect>("particle4.qliv",
                                                    gResMgr ? gResMgr->AnimationByName("bubbles") : nullptr);
    bubbles_->SetGraphFirstValue(GRAPH_SHAPE_A, 32.0f);
    bubbles_->SetGraphFirstValue(GRAPH_SHAPE_B, 32.0f);
    PlaySceneSound(platform, "0.ogg");
}

HiddenPearlObj::~HiddenPearlObj() = default;

// Stops the centre above the floor line by an amount that follows the size: at scale 0.7 it is
// 30.1 px.
float HiddenPearlObj::Floor() const { return DepthToScreen(0.0f, z) - 43.0f * scale; }

void HiddenPearlObj::Update(float dt, AquaList&) {
    bubbles_->Advance(dt);
    glowAngle_ += 2.0f * dt;
    spin_ += 10.0f * dt;
    // The pearl circles its cell while it grows and spirals in as it sinks.
    auto circle = [&] {
        // Equal parts make the circle wider than radius_: at 50 the pearl is about 71 px from the
        // centre.
        druxVec2 offset{radius_, radius_};
        offset.Turn(-spin_);
        offsetX = offset.x;
        offsetY = offset.y;
    };
    switch (state) {
    case HIDDENPEARL_STATE_APPEAR:
        glowAlpha = std::min(1.0f, glowAlpha + 8.0f * dt);
        radius_ = std::min(100.0f, radius_ + 50.0f * dt);
        circle();
        // Growing from 0.1 to a target of 0.7 takes about 0.3 s, by which time radius_ is near 15,
        // well short of its cap of 100.
        scale += 2.0f * dt;
        if (scale > targetScale) {
            scale = targetScale;
            state = HIDDENPEARL_STATE_SINK;
            bubbles_->StartEmittingAt(x, y);
        }
        break;
    case HIDDENPEARL_STATE_SINK:
        radius_ = std::max(0.0f, radius_ - 40.0f * dt);
        circle();
        y += dt * fall_;
        // The speed grows by a share of itself, so it must start above zero. At 10 px/s and dt
        // 0.02 the pearl moves 0.2 px and the speed becomes 12.
        fall_ += fall_ * 10.0f * dt;
        x += dt * drift_;
        if (y > Floor()) {
            y = Floor();
            state = HIDDENPEARL_STATE_GLOWOUT;
            bubbles_->StopEmitting(false);
        }
        // Comes after the floor clamp, so on landing the emitter is put at the resting height.
        bubbles_->SetEmitterPosition(x, y, false);
        break;
    case HIDDENPEARL_STATE_GLOWOUT:
        glowAlpha -= dt;
        if (glowAlpha < 0.0f) {
            glowAlpha = 0.0f;
            state = HIDDENPEARL_STATE_REST;
        }
        break;
    default: break;
    }
}

void HiddenPearlObj::Draw() {
    const float px = x + offsetX, py = y + offsetY;
    if (glow_) {
        glow_->SetTint(WhiteTint(AlphaCount(glowAlpha * 255.0f)));
        glow_->DrawTransformed(px, py, glowAngle_, 3.0f * scale, 0.0f);
        glow_->DrawTransformed(px, py, 1.5f * glowAngle_, 2.7f * scale, 0.0f);
    }
    if (pearl_) pearl_->DrawTransformed(px, py, 0.0f, scale, 0.0f);
    // The sparkle uses the same sprite, so without this it would fade out with the glow.
    if (glow_) glow_->SetTint(0xFFFFFFFFu);
    bubbles_->Draw();
    // A sparkle on the pearl's upper left.
    if (glow_) glow_->DrawTransformed(px - 20.0f * scale, py - 20.0f * scale, -2.0f * glowAngle_, scale, 0.0f);
}

void HiddenPearlObj::DrawShadow() {
    if (!shadow_) return;
    const float floor = DepthToScreen(0.0f, z);
    // Full at the floor line and gone 255 px above it; a pearl resting 30.1 px up gives about
    // 0.88.
    const float b = std::clamp(1.0f - (floor - y) / 255.0f, 0.0f, 1.0f);
    // The sprite is shared, so its tint is set before each use.
    shadow_->SetTint(WhiteTint(AlphaCount(b * 255.0f)));
    shadow_->DrawTransformed(x, floor, 0.0f, scale, 0.0f);
}
