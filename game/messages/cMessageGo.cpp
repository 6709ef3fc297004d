/*
 * Plays the banner as a chain of timed states: Start sets state 1, Update carries out one state
 * per call and picks the next, and Draw shows the result. Several states share motion_ under
 * different meanings, so each hands it on at the value the next one expects. State 0 turns both
 * Update and Draw off.
 */
#include "game/messages/cMessageGo.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/druxAnimation.h"
#include "engine/draw/druxParticleEffect.h"
#include "engine/resources/OwnedCopy.h"
#include "engine/resources/druxResMgr.h"
#include "game/effects/EffectTint.h"

cMessageGo::cMessageGo() : go_(OwnedSpriteCopy("go")), attention_(OwnedSpriteCopy("attention")) {
    bubbles_ = std::make_unique<druxParticleEffect>("particle3.qliv",
                                                    gResMgr ? gResMgr->AnimationByName("bubbles") : nullptr);
    // The bubbles rise from along the whole picture.
    bubbles_->SetGraphFirstValue(GRAPH_SHAPE_A, attention_ ? attention_->w : 0.0f);
    bubbles_->SetGraphFirstValue(GRAPH_SHAPE_B, 0.0f);
}

cMessageGo::~cMessageGo() = default;

// Called from states 6 to 9, long after the picture has vanished (about 0.2 s from full alpha),
// hence the floor at zero.
void cMessageGo::FadeAttention(float dt) {
    attentionScale_ += 5.0f * dt;
    attentionAlpha_ = std::max(0.0f, attentionAlpha_ - 5.0f * dt);
}

void cMessageGo::Update(float dt) {
    if (state_ == 0) return;
    bubbles_->Advance(dt);
    switch (state_) {
    case 1:
        attentionX_ = 512.0f;
        attentionY_ = 820.0f;
        motion_ = 0.0f;
        attentionAlpha_ = 0.0f;
        attentionScale_ = 1.0f;
        pulse_ = pulsePhase_ = 0.0f;
        bubbles_->StartEmittingAt(512.0f, 820.0f);
        state_ = 4;
        break;
    case 4:
        // Faster until 580, then braking into place.
        motion_ += attentionY_ > 580.0f ? 20.0f * dt : -20.0f * dt;
        // motion_ is in hundreds of pixels per second. From 820 it reaches about 9.8 at 580;
        // braking alone would stop it near 340, so it still moves at about 4 when it crosses 380
        // and the state ends.
        attentionY_ -= motion_ * dt * 100.0f;
        if (attentionY_ < 380.0f) {
            state_ = 5;
            motion_ = 0.0f;
        }
        attentionAlpha_ = std::min(1.0f, attentionAlpha_ + 4.0f * dt);
        bubbles_->SetEmitterPosition(512.0f, attentionY_, false);
        break;
    case 5:
        // Now a clock in seconds, which is why the rise left it at zero.
        motion_ += dt;
        if (motion_ > 1.0f) state_ = 2;
        break;
    case 2:
        goX_ = 512.0f;
        goY_ = 484.0f;
        motion_ = 0.0f;
        goAlpha_ = 0.0f;
        goScale_ = 1.5f;
        goSwing_ = 0.0f;
        goAngle_ = -0.436332f;  // -25 degrees
        state_ = 6;
        break;
    case 6:
        FadeAttention(dt);
        // Alpha fills in about 0.25 s, so "go" climbs some 100 px, from 484 to about 384, close to
        // where "attention" stopped. Angle and scale reach their ends in about the same time.
        goY_ -= 400.0f * dt;
        goAlpha_ += 4.0f * dt;
        if (goAlpha_ > 1.0f) {
            goAlpha_ = 1.0f;
            state_ = 7;
        }
        goAngle_ = std::min(0.0f, goAngle_ + 2.0f * dt);
        goScale_ = std::max(1.0f, goScale_ - 2.0f * dt);
        break;
    case 7:
        FadeAttention(dt);
        // motion_ is both the phase and the strength of the wobble: it climbs from 0 to 10 in 0.5
        // s, and the tilt may then reach 0.1 radians.
        motion_ += 20.0f * dt;
        if (motion_ > 10.0f) state_ = 8;
        goAngle_ = 0.01f * motion_ * std::sin(motion_);
        goSwing_ = 0.003f * motion_ * std::cos(motion_);
        break;
    case 8:
        FadeAttention(dt);
        // The same run backwards, so the wobble dies down to nothing before the fade.
        motion_ -= 20.0f * dt;
        if (motion_ < 0.0f) state_ = 9;
        goAngle_ = 0.01f * motion_ * std::cos(motion_);
        goSwing_ = 0.003f * motion_ * std::sin(motion_);
        break;
    case 9:
        FadeAttention(dt);
        goAlpha_ -= 5.0f * dt;
        if (goAlpha_ < 0.0f) {
            goAlpha_ = 0.0f;
            state_ = 3;
        }
        // Scale gains 5 per second and the swing takes 3 back, so the main picture grows by about
        // 2 per second.
        goScale_ += 5.0f * dt;
        goSwing_ -= 3.0f * dt;
        break;
    default:  // 3
        // From the next call on, Update and Draw return at once until Start is called again.
        state_ = 0;
        break;
    }
    pulsePhase_ += 10.0f * dt;
    // The attention scale breathes by 0.05 either way, about every 0.63 s.
    pulse_ = std::sin(pulsePhase_) * 0.05f;
}

void cMessageGo::Draw() {
    if (state_ == 0) return;
    if (attention_) {
        attention_->quad.blend = DRUX_BLENDBIT_ALPHABLEND;
        attention_->SetTint(EffectTint(attentionAlpha_ * 255.0f));
        attention_->DrawTransformed(attentionX_, attentionY_, 0.0f, attentionScale_ + pulse_, 0.0f);
    }
    bubbles_->Draw();
    if (!go_) return;
    const float a = goAlpha_ * 255.0f;
    const struct {
        float alpha, base, swing;
        bool sine;
    } kGlows[] = {{0.1f, 1.3f, 0.1f, true}, {0.3f, 1.15f, 0.3f, false}, {0.5f, 1.05f, 0.5f, true}};
    go_->quad.blend = 0;  // additive glow layers, widest and faintest first
    // At scale 1 without swing the layers are about 1.3, 1.15 and 1.05 times the picture, at a
    // tenth, three tenths and half of its alpha. They stay upright while the picture tilts.
    for (const auto& g : kGlows) {
        go_->SetTint(EffectTint(a * g.alpha));
        const float wave = 0.01f * (g.sine ? std::sin(pulsePhase_) : std::cos(pulsePhase_));
        go_->DrawTransformed(goX_, goY_, 0.0f, wave + g.base * goScale_ + g.swing * goSwing_, 0.0f);
    }
    // Back from additive, so that the picture itself is drawn normally on top of its glow.
    go_->quad.blend = DRUX_BLENDBIT_ALPHABLEND;
    go_->SetTint(EffectTint(a));
    go_->DrawTransformed(goX_, goY_, goAngle_, goScale_ + goSwing_, 0.0f);
}
