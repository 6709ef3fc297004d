/*
 * Moves a letter through waiting, stretching, relaxing and fading, and reports true from Update
 * when its alpha has dropped below zero. Each state changes the stretch, height and alpha that
 * Draw then applies. The bubbles advance and draw in every state, also while the letter itself
 * waits at alpha 0.
 */
#include "game/messages/SpriteFall.h"

#include "engine/draw/druxParticleEffect.h"
#include "engine/draw/druxSprite.h"
#include "game/effects/EffectTint.h"

SpriteFall::SpriteFall(const druxSprite& glyph, float x, float y, float hotX, float scale, float delay,
                       float fadeRate, const ParticleEffectSettings& bubbles, const druxAnimation* bubble)
    : glyph_(std::make_unique<druxSprite>(glyph)), x_(x), y_(y), delay_(delay), fadeRate_(fadeRate), scale_(scale) {
    glyph_->hotX = hotX;
    // The hot spot sits on the bottom edge, so y_ is where the letter stands.
    glyph_->hotY = glyph_->h;
    rise_ = platform->NextRandomFloat(10.0f, 50.0f);
    bubbles_ = std::make_unique<druxParticleEffect>(bubbles, bubble);
    bubbles_->StartEmittingAt(x, y);
}

SpriteFall::~SpriteFall() = default;

bool SpriteFall::Update(float dt) {
    bubbles_->Advance(dt);
    switch (state_) {
    case kWaiting:
        timer_ += dt;
        if (timer_ > delay_) {
            state_ = kStretching;
            timer_ = 0.0f;
            alpha_ = 1.0f;
        }
        break;
    case kStretching:
        // Width goes from 0.7 to 1.2 in about 0.25 s while height falls from 1.2 to 0.7.
        stretchX_ += 2.0f * dt;
        stretchY_ -= 2.0f * dt;
        y_ -= rise_ * dt;
        if (stretchX_ > 1.2f) state_ = kRelaxing;
        break;
    case kRelaxing:
        // Half as fast back: about 0.2 s until the width is 1.0, with the height then near 0.9.
        stretchX_ -= dt;
        stretchY_ += dt;
        y_ -= rise_ * dt;
        if (stretchX_ < 1.0f) {
            state_ = kFading;
            timer_ = 0.0f;
        }
        break;
    default:
        // At a rate of 0.5 the letter is gone after about 2 s; the rate must be above zero or it
        // never finishes.
        alpha_ -= fadeRate_ * dt;
        if (alpha_ < 0.0f) return true;
        // A slow breath while it fades: wide and low, then tall and thin.
        if (alpha_ < 0.5f) {
            stretchX_ -= 0.5f * dt;
            stretchY_ += 0.5f * dt;
        } else {
            stretchX_ += 0.5f * dt;
            stretchY_ -= 0.5f * dt;
        }
        y_ -= rise_ * dt;
        break;
    }
    return false;
}

void SpriteFall::Draw() {
    bubbles_->Draw();
    glyph_->SetTint(EffectTint(alpha_ * 255.0f));
    glyph_->DrawTransformed(x_, y_, 0.0f, stretchX_ * scale_, stretchY_ * scale_);
}
