/*
 * Animates the title sprite from one phase that drives its shrinking, tilt and pulsing.
 */
#include "frontend/cLogoName.h"

#include <cmath>

#include "engine/draw/druxSprite.h"
#include "engine/resources/druxResMgr.h"

cLogoName::cLogoName() : sprite(gResMgr ? gResMgr->SpriteByName("ls_logo") : nullptr) {}

void cLogoName::Update(float dt) {
    phase += 3.0f * dt;
    // phase is 3t, so the loss is about 0.3 t squared: 0.1 after 0.58 s.
    scale = std::fmax(scale - phase * 0.2f * dt, 0.9f);
}

void cLogoName::Draw() {
    if (!sprite) return;
    const float s = scale + std::cos(phase) * 0.01f;
    sprite->DrawTransformed(x, y, std::sin(phase) * 0.01f, s, s);
}
