/*
 * Plays a freed key's short life: a sound, a swelling glow, the glow's fade, then the key's own.
 * Update steps the state and then moves the key whatever the state, so the flight and the effects
 * run side by side. Draw puts the glow under the key, each with its own alpha.
 */
#include "aquarium/KeyObj.h"

#include <algorithm>

#include "aquarium/SceneSound.h"
#include "aquarium/SceneTint.h"
#include "engine/core/Point2.h"
#include "engine/draw/druxAnimation.h"
#include "engine/resources/OwnedCopy.h"

KeyObj::KeyObj(float x_, float y_, float depth, float targetX_, float targetY_)
    : AquaObj(AQUA_KIND_KEY),
      x(x_),
      y(y_),
      targetX(targetX_),
      targetY(targetY_),
      key_(OwnedAnimationCopy("key")),
      glow_(OwnedSpriteCopy("RayGlow")) {
    if (key_) key_->StartPlaying();
    z = depth + platform->NextRandomFloat(-7.0f, 7.0f);
    glowAngle_ = platform->NextRandomFloat(0.0f, 1.0f);
}

KeyObj::~KeyObj() = default;

void KeyObj::Update(float dt, AquaList&) {
    if (key_) key_->Advance(dt);
    glowAngle_ += 2.0f * dt;
    switch (state) {
    case KEYOBJ_STATE_START:
        // Left at once, so the sound plays a single time.
        state = KEYOBJ_STATE_GROW;
        PlaySceneSound(platform, "7.ogg");
        break;
    case KEYOBJ_STATE_GROW:
        glowAlpha = std::min(1.0f, glowAlpha + 8.0f * dt);
        // Growth compounds: with dt 0.05 the scale goes 1.1, 1.21, 1.331, 1.4641 and is then held
        // at 1.5.
        scale += 2.0f * dt * scale;
        if (scale > 1.5f) {
            scale = 1.5f;
            state = KEYOBJ_STATE_GLOWOUT;
        }
        break;
    case KEYOBJ_STATE_GLOWOUT:
        glowAlpha -= dt;
        if (glowAlpha < 0.0f) {
            glowAlpha = 0.0f;
            state = KEYOBJ_STATE_VANISH;
        }
        break;
    case KEYOBJ_STATE_VANISH:
        // Alpha runs out in about a third of a second and normally ends this state, since the
        // scale shrinks by a share of itself and stays above zero while dt is under half a second.
        alpha -= 3.0f * dt;
        scale -= 2.0f * dt * scale;
        if (alpha < 0.0f || scale < 0.0f) {
            scale = alpha = 0.0f;
            state = KEYOBJ_STATE_DONE;
            finished = true;
        }
        break;
    default: break;
    }
    // An easing flight: a step of the distance left times dt.
    Point2 at{x, y};
    // With 400 px left and dt 0.05 the step is 20 px, the next 19. The states last about 1.5 s in
    // all, so the key vanishes with roughly a fifth of the way left.
    at.StepToward(at.DistanceTo(targetX, targetY) * dt, targetX, targetY);
    x = at.x;
    y = at.y;
}

void KeyObj::Draw() {
    if (glow_) {
        glow_->SetTint(WhiteTint(AlphaCount(glowAlpha * 255.0f)));
        glow_->DrawTransformed(x, y, glowAngle_, 5.0f * scale, 0.0f);
    }
    if (key_) {
        key_->quad.blend = DRUX_BLENDBIT_ALPHABLEND;
        key_->SetTint(WhiteTint(AlphaCount(alpha * 255.0f)));
        key_->DrawTransformed(x, y, 0.0f, scale, 0.0f);
    }
}
