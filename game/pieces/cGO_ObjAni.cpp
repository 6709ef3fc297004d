/*
 * Gives a piece its own animation and plays the wobble, appear and glow effects on it. StartEffect
 * only sets an effect's starting values; Update stores dt, and Draw uses it to advance them, so
 * drawing twice after one update advances them twice.
 */
#include "game/pieces/cGO_ObjAni.h"

#include <cmath>

#include "engine/draw/druxAnimation.h"
#include "engine/resources/druxResMgr.h"

cGO_ObjAni::cGO_ObjAni(int kind, const char* animationName, Start start) : cGameObj(kind) {
    druxAnimation* shared = gResMgr ? gResMgr->AnimationByName(animationName) : nullptr;
    if (!shared) return;
    // The copy shares the texture and keeps the shared animation's playing
    // state and frame until it is started.
    animation = std::make_unique<druxAnimation>(*shared);
    if (start == Start::AsShared) return;
    animation->StartPlaying();
    // The frame is chosen after StartPlaying, so that starting cannot override it.
    if (start == Start::PlayingRandomFrame && platform)
        animation->ShowFrame(platform->NextRandomInt(0, animation->play.frameCount - 1));
}

cGO_ObjAni::~cGO_ObjAni() = default;

void cGO_ObjAni::Update(float dt) {
    if (animation) animation->Advance(dt);
    lastDt = dt;
    cGameObj::Update(dt);
}

// wobbleTime is both the time left and the swing in pixels: from 3 it falls by 5 a second, so the
// wobble fades out in 0.6 seconds. The direction b is converted from degrees, while wobbleTurn
// goes into the angle's sine as radians.
void cGO_ObjAni::WobbleStep(float* dx, float* dy, float* angle) {
    const float t = lastDt;
    wobblePhase += 50.0f * t;
    wobbleTime -= 5.0f * t;
    wobbleTurn -= 10.0f * t;
    const float a = wobbleTime * std::sin(wobblePhase);
    const float b = (wobbleTurn + wobblePhase) * 0.017453292f;
    *dx = -a * std::sin(b);
    *dy = -a * std::cos(b);
    *angle = std::sin(wobbleTurn);
}

void cGO_ObjAni::Draw(float offsetX, float offsetY) {
    if (!animation) return;
    const float x = offsetX + position.x, y = offsetY + position.y;
    animation->quad.blend = DRUX_BLENDBIT_ALPHABLEND;
    animation->SetTint(Tint());
    if (wobbleTime > 0.0f) {
        // The wobble holds back the zoom and the glow until it is over.
        float dx, dy, angle;
        WobbleStep(&dx, &dy, &angle);
        animation->DrawTransformed(x + dx, y + dy, angle, 1.0f);
        return;
    }
    animation->DrawTransformed(x, y, 0.0f, zoomScale);
    // The scale grows after drawing, so a new piece is first drawn at 0 and reaches full size in
    // about 0.2 seconds.
    if (zoomScale < 1.0f) {
        zoomScale += 5.0f * lastDt;
        if (zoomScale >= 1.0f) zoomScale = 1.0f;
    }
    // Runs from 1.0 to 1.5 in a quarter of a second, fading as it grows: at 1.1 the alpha is 0.45
    // * 255, cut to 114.
    if (glowScale < 1.5f) {
        glowScale += 2.0f * lastDt;
        if (Kind() == PIECE_BOX) return;  // the box's glow runs unseen
        animation->quad.blend = 0;  // additive
        animation->SetTint((uint32_t(int((1.55f - glowScale) * 255.0f)) << 24) + 0xFFFFFFu);
        animation->DrawTransformed(x, y, 0.0f, glowScale);
    }
}

void cGO_ObjAni::DrawScaled(float offsetX, float offsetY, float scale) {
    if (!animation) return;
    float dx, dy, angle;
    WobbleStep(&dx, &dy, &angle);
    animation->DrawTransformed(offsetX + position.x + dx, offsetY + position.y + dy, angle, scale);
}

// An effect still running is left alone, so repeated calls cannot restart it. The tests are
// inequalities because a last step can overshoot the end value.
void cGO_ObjAni::StartEffect(int effect) {
    switch (effect) {
        case PIECE_FX_WOBBLE:
            if (wobbleTime <= 0.0f) {
                wobbleTime = 3.0f;
                wobbleTurn = 0.0f;
                wobblePhase = 0.0f;
            }
            break;
        case PIECE_FX_GLOW:
            if (glowScale >= 1.5f) glowScale = 1.0f;
            break;
        case PIECE_FX_APPEAR:
            if (zoomScale >= 1.0f) zoomScale = 0.0f;
            break;
        default: break;
    }
}
