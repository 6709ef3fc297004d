/*
 * Draws a plant by cutting its sprite into one-pixel rows and shifting each sideways along a sine.
 * Update only advances phase; Draw turns phase and row number into a shift and hands each strip to
 * DrawPiece. Without a sprite nothing is drawn and the extent is zero, so fish pass through.
 */
#include "aquarium/AlgaeObj.h"

#include <cmath>

#include "aquarium/DepthToScreen.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/druxResMgr.h"

AlgaeObj::AlgaeObj(const char* spriteName, float x_, float height, float depth, float amplitude_)
    : AquaObj(AQUA_KIND_STATIC), sprite(gResMgr ? gResMgr->SpriteByName(spriteName) : nullptr), x(x_),
      y(DepthToScreen(height, depth)), z(depth), amplitude(amplitude_) {
    if (sprite) {
        hotX = sprite->hotX;
        hotY = sprite->hotY;
    }
}

AquaExtent AlgaeObj::Extent() const {
    if (!sprite) return {};
    return {x - hotX, x + sprite->w - hotX, hotY};
}

// Phase counts rows: at 50 a second the 256-row wave in Draw repeats after 5.12 s.
void AlgaeObj::Update(float dt, AquaList& /*scene*/) { phase += 50.0f * dt; }

// Needs a sprite: Draw has already returned when there is none.
void AlgaeObj::DrawPiece(float srcX, float srcY, float w, float h, float px, float py) const {
    QuadRecord q;
    const float u0 = srcX / sprite->texWidth, u1 = (srcX + w) / sprite->texWidth;
    const float v0 = srcY / sprite->texHeight, v1 = (srcY + h) / sprite->texHeight;
    q.v[0] = {px, py, 0.5f, 0xFFFFFFFFu, u0, v0};
    q.v[1] = {px + w, py, 0.5f, 0xFFFFFFFFu, u1, v0};
    q.v[2] = {px + w, py + h, 0.5f, 0xFFFFFFFFu, u1, v1};
    q.v[3] = {px, py + h, 0.5f, 0xFFFFFFFFu, u0, v1};
    q.texture = sprite->quad.texture;
    q.blend = sprite->quad.blend;
    platform->DrawQuad(&q);
}

void AlgaeObj::Draw() {
    if (!sprite) return;
    constexpr float kPi = 3.14159265f;
    const float a = x - hotX, b = y - hotY;
    const float sx = sprite->srcX, sy = sprite->srcY, w = sprite->w, h = sprite->h;
    // Row by row above the foot, each shifted along a sine whose width
    // shrinks from the amplitude at the top row to nothing at the foot.
    float c = amplitude;
    for (int r = 0; float(r) < hotY; ++r) {
        const float shift = std::sin((float(r) + phase) * kPi / 128.0f) * c;
        DrawPiece(sx, sy + float(r), w, 1.0f, a + shift, b + float(r));
        // With amplitude 8 and hotY 100, row 0 moves by up to 8 pixels and row 50 by up to 4. With
        // hotY 0 the loop is not entered, so this never divides by it.
        c -= amplitude / hotY;
    }
    DrawPiece(sx, sy + hotY, w, h - hotY, a, b + hotY);
}
