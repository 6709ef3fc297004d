/*
 * Plays the chest's scene as a chain of states: Update works on the current state and moves to the
 * next when its condition is met, and Draw picks what to show from the same state. Key, unlock,
 * drop, glow-out, wait and fade follow in that order, and the fade sets finished so that the scene
 * deletes the chest. glowAlpha serves two lights in turn, first the key's and then the open
 * chest's, so it is brought to 0 before the drop raises it again.
 */
#include "aquarium/SundukObj.h"

#include <algorithm>

#include "aquarium/DepthToScreen.h"
#include "aquarium/SceneSound.h"
#include "aquarium/SceneTint.h"
#include "engine/draw/druxAnimation.h"
#include "engine/resources/OwnedCopy.h"

// The chest holds its own copies because it sets frame, flip, blend and tint on them, which would
// show in every other user of a shared one.
SundukObj::SundukObj(float x_, float y_, float depth)
    : TreasureObj(x_, y_, 0.0f),
      chest_(OwnedAnimationCopy("sunduk")),
      key_(OwnedAnimationCopy("key")),
      glow_(OwnedSpriteCopy("RayGlow")) {
    if (chest_) chest_->ShowFrame(1);
    if (key_) key_->StartPlaying();
    z = depth + platform->NextRandomFloat(-7.0f, 7.0f);
    glowAngle_ = platform->NextRandomFloat(0.0f, 1.0f);
    // The key comes from the side of the screen's middle.
    keyOffset = x > 512.0f ? -64.0f : 64.0f;
    PlaySceneSound(platform, "7.ogg");
}

// Defined here, where the sprite types are complete, as unique_ptr needs to delete them.
SundukObj::~SundukObj() = default;

void SundukObj::Update(float dt, AquaList&) {
    if (key_) key_->Advance(dt);
    glowAngle_ += 2.0f * dt;
    switch (state) {
    case SUNDUK_STATE_KEY: {
        glowAlpha = std::min(1.0f, glowAlpha + 5.0f * dt);
        const bool fromLeft = x > 512.0f;
        // The key starts 64 px out and stops within 10 px of home: 54 px at 50 px/s, about 1.1 s.
        keyOffset += fromLeft ? 50.0f * dt : -50.0f * dt;
        if (fromLeft ? keyOffset > -10.0f : keyOffset < 10.0f) state = SUNDUK_STATE_UNLOCK;
        break;
    }
    case SUNDUK_STATE_UNLOCK:
        glowAlpha -= 2.0f * dt;
        if (glowAlpha < 0.0f) {
            glowAlpha = 0.0f;
            state = SUNDUK_STATE_DROP;
            PlaySceneSound(platform, "6.ogg");
            if (chest_) chest_->ShowFrame(0);
            fall_ = -10.0f;
            wait_ = 0.0f;
        }
        break;
    case SUNDUK_STATE_DROP: {
        glowAlpha = std::min(1.0f, glowAlpha + 8.0f * dt);
        scale = std::min(0.8f, scale + scale * dt);
        // fall_ starts at -10 and gains 50 a second, so the chest rises for 0.2 s, about 80 px,
        // before it turns down.
        y += 80.0f * dt * fall_;
        fall_ += 50.0f * dt;  // a hop up, then the fall
        // The resting height depends on the scale, so it is worked out after this step's growth;
        // at the full 0.8 the chest stops 34.4 px above the floor line.
        const float floor = DepthToScreen(0.0f, z) - 43.0f * scale;
        if (y > floor) {
            y = floor;
            state = SUNDUK_STATE_GLOWOUT;
        }
        break;
    }
    case SUNDUK_STATE_GLOWOUT:
        glowAlpha -= dt;
        if (glowAlpha < 0.0f) {
            glowAlpha = 0.0f;
            state = SUNDUK_STATE_WAIT;
        }
        break;
    case SUNDUK_STATE_WAIT:
        wait_ += dt;
        if (wait_ > 2.0f) state = SUNDUK_STATE_FADE;
        break;
    case SUNDUK_STATE_FADE:
        alpha -= 2.0f * dt;
        if (alpha < 0.0f) {
            alpha = 0.0f;
            state = SUNDUK_STATE_DONE;
            finished = true;
        }
        break;
    default: break;
    }
}

void SundukObj::Draw() {
    const bool mirrored = x > 512.0f;
    const float c = mirrored ? 16.0f : 2.0f;
    const bool open = state == SUNDUK_STATE_DROP || state == SUNDUK_STATE_GLOWOUT;
    const uint32_t halfGlow = WhiteTint(AlphaCount(glowAlpha * 127.5f));
    if (open && glow_) {
        glow_->SetTint(halfGlow);
        glow_->DrawTransformed(x - 10.0f + c, y - 83.0f * scale, glowAngle_, 12.0f * scale, 0.0f);
        glow_->DrawTransformed(x - 10.0f + c, y - 83.0f * scale, -glowAngle_, 12.0f * scale, 0.0f);
    }
    if (chest_) {
        chest_->ApplyFlip(mirrored, false, false);
        // Set again at each draw, since the shining pass below leaves blend at 0.
        chest_->quad.blend = DRUX_BLENDBIT_ALPHABLEND;
        chest_->SetTint(WhiteTint(AlphaCount(alpha * 255.0f)));
        chest_->DrawTransformed(x + c, y + 13.0f, 0.0f, scale, 0.0f);
        if (open) {
            chest_->quad.blend = 0;  // the open chest shines
            chest_->SetTint(halfGlow);
            chest_->DrawTransformed(x + c, y + 13.0f, 0.0f, scale, 0.0f);
        }
    }
    if (state == SUNDUK_STATE_KEY || state == SUNDUK_STATE_UNLOCK) {
        const uint32_t tint = WhiteTint(AlphaCount(glowAlpha * 255.0f));
        if (glow_) {
            glow_->SetTint(tint);
            glow_->DrawTransformed(x + keyOffset, y, glowAngle_, 1.2f, 0.0f);
            glow_->DrawTransformed(x + keyOffset, y, -glowAngle_, 1.2f, 0.0f);
        }
        if (key_) {
            key_->SetTint(tint);
            key_->DrawTransformed(x + keyOffset, y, 0.0f, 0.6f, 0.0f);
        }
    }
}
