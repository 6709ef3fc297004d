/*
 * Runs a hidden-object item as a state machine that advances once per update and is drawn
 * according to its state. Outside code starts a find, hint or removal by writing the state; Step
 * then carries a found item through glow and fade, and lets a hint fall back to shown. Update
 * calls Step before its movement test, so that test sees the new state. Draw turns the alphas and
 * glow angles into layers.
 */
#include "aquarium/HOGObj.h"

#include <algorithm>

#include "aquarium/DepthCounter.h"
#include "aquarium/SceneSound.h"
#include "aquarium/SceneTint.h"
#include "engine/core/Point2.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/OwnedCopy.h"
#include "engine/resources/ScriptValues.h"

namespace {

// Found items come to the front one after the other, each before the last.
DepthCounter gFrontDepths;

constexpr float kMiddleX = 512.0f, kMiddleY = 384.0f;
constexpr float kFoundScale = 1.2f;

}  // namespace

HOGObj::HOGObj(float x_, float y_, float depth, float scale_, const char* name_, const druxSprite* sprite)
    : AquaObj(AQUA_KIND_HOG_ITEM),
      x(x_),
      y(y_),
      z(depth),
      scale(scale_),
      item_(OwnedCopy(sprite)),
      glow_(OwnedSpriteCopy("RayGlow")) {
    script::CopyCut(name, sizeof name, name_ ? name_ : "");
    const float w = item_ ? item_->w : 0.0f, h = item_ ? item_->h : 0.0f;
    const float hx = item_ ? item_->hotX : 0.0f, hy = item_ ? item_->hotY : 0.0f;
    // The sprite's hot spot lies on (x, y): with w 100, hotX 50, scale 0.5 and x 200 the box runs
    // from 175 to 225. It stays put later because HitTest refuses the states in which Update moves
    // the item.
    box = {x - hx * scale, y - hy * scale, x + (w - hx) * scale, y + (h - hy) * scale, false};
    glowAngle1 = platform->NextRandomFloat(0.0f, 1.0f);
    glowAngle2 = platform->NextRandomFloat(0.0f, 1.0f);
}

HOGObj::~HOGObj() = default;

bool HOGObj::HitTest(float px, float py) const {
    return (state == HOGOBJ_STATE_SHOWN || state == HOGOBJ_STATE_HINT) && box.Contains(px, py);
}

void HOGObj::Step(float dt) {
    switch (state) {
    case HOGOBJ_STATE_SHOWN: alpha = std::min(1.0f, alpha + 3.0f * dt); break;
    case HOGOBJ_STATE_FOUND:
        // This state lasts one update, so each find plays the sound once and takes one front
        // depth.
        PlaySceneSound(platform, "7.ogg");
        z = gFrontDepths.NextFront();
        state = HOGOBJ_STATE_GLOW;
        break;
    case HOGOBJ_STATE_GLOW:
        glowAlpha += 2.0f * dt;
        if (glowAlpha >= 1.0f) {
            glowAlpha = 1.0f;
            state = HOGOBJ_STATE_FADE;
        }
        // Grows toward 1.2; an item placed larger keeps its size.
        if (scale < kFoundScale) scale = std::min(kFoundScale, scale + 2.0f * dt * scale);
        break;
    case HOGOBJ_STATE_FADE:
        glowAlpha -= dt;
        // Tied to the glow, so both run out together after about a second.
        alpha = glowAlpha;
        if (glowAlpha < 0.0f) {
            glowAlpha = alpha = 0.0f;
            finished = true;
        }
        break;
    case HOGOBJ_STATE_REMOVE:
        alpha -= dt;
        if (alpha < 0.0f) {
            alpha = 0.0f;
            finished = true;
        }
        break;
    case HOGOBJ_STATE_HINT:
        hintTime += dt;
        // hintTime isn't cleared here: whoever starts another hint must zero it, or that hint ends
        // on its first step.
        if (hintTime > kHintSeconds) state = HOGOBJ_STATE_SHOWN;
        break;
    default: break;
    }
}

void HOGObj::Update(float dt, AquaList&) {
    glowAngle1 += 2.0f * dt;
    glowAngle2 += 10.0f * dt;
    Step(dt);
    if (state == HOGOBJ_STATE_SHOWN || state == HOGOBJ_STATE_REMOVE || state == HOGOBJ_STATE_HINT) return;
    // A found item eases toward the middle while it glows and fades.
    Point2 p{x, y};
    // From 300 px away with dt 1/60 the step is 5 px, and it shrinks with the distance left.
    p.StepToward(p.DistanceTo(kMiddleX, kMiddleY) * dt, kMiddleX, kMiddleY);
    x = p.x;
    y = p.y;
}

void HOGObj::Draw() {
    const bool found = state == HOGOBJ_STATE_FOUND || state == HOGOBJ_STATE_GLOW || state == HOGOBJ_STATE_FADE;
    if (glow_ && state == HOGOBJ_STATE_HINT) {
        glow_->SetTint(0xFFFFFFFFu);
        glow_->DrawTransformed(x, y, glowAngle1, 6.0f * scale);
        glow_->DrawTransformed(x, y, glowAngle2, 2.0f * scale);
    } else if (glow_ && found) {
        glow_->SetTint(WhiteTint(AlphaCount(glowAlpha * 255.0f)));
        glow_->DrawTransformed(x, y, glowAngle1, 3.0f * scale);
        glow_->DrawTransformed(x, y, glowAngle2, scale);
    }
    if (!item_) return;
    // Set again on each draw, because the brightening pass below leaves the blend at 0.
    item_->quad.blend = DRUX_BLENDBIT_ALPHABLEND;
    item_->SetTint(WhiteTint(AlphaCount(alpha * 255.0f)));
    item_->DrawTransformed(x, y, 0.0f, scale);
    if (state == HOGOBJ_STATE_SHOWN || state == HOGOBJ_STATE_REMOVE) return;
    // Hinted or found: a brightened copy over it.
    item_->quad.blend = 0;
    // A third of the first pass's 255, so the copy fades in step with the item.
    item_->SetTint(WhiteTint(AlphaCount(alpha * 85.0f)));
    item_->DrawTransformed(x, y, 0.0f, scale);
}
