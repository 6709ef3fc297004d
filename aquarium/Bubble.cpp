/*
 * Moves and draws a single bubble from random start values, on its own copy of the sprite so that
 * tint and corner changes touch no other bubble. Update runs the delay, the motion and the fading
 * and reports the end to its owner; Draw rewrites the quad's corners from the current position,
 * size and phase.
 */
#include "aquarium/Bubble.h"

#include <cmath>

#include "aquarium/SceneTint.h"

namespace {

druxSprite PictureOrNone(const druxSprite* sprite) {
    return sprite ? *sprite : druxSprite(TextureHandle{}, 0.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace

Bubble::Bubble(const druxSprite* sprite, float x_, float y_, float scale_)
    : druxSprite(PictureOrNone(sprite)), x(x_), y(y_), scale(scale_), hasPicture(sprite != nullptr) {
    phase = platform->NextRandomFloat(0.0f, 10.0f);
    rise = platform->NextRandomFloat(0.1f, 160.0f) * scale;
    drift = platform->NextRandomFloat(-10.0f, 10.0f) * scale;
    size = platform->NextRandomFloat(0.01f, 0.25f) * scale;
    alpha = 1.0f;
    delay = platform->NextRandomFloat(0.0f, 20.0f);
    started = true;
}

void Bubble::StartAsPieceBubble() {
    phase = platform->NextRandomFloat(0.0f, 10.0f);
    rise = platform->NextRandomFloat(20.0f, 100.0f) * scale;
    drift = platform->NextRandomFloat(-10.0f, 10.0f) * scale;
    size = 1.2f;
    alpha = 1.0f;
    delay = 0.0f;
}

bool Bubble::Update(float dt) {
    phase += 3.0f * dt;
    // Phase gains 3 a second, so a start at 2 with a delay of 14 waits 4 s, neither moving nor
    // drawn.
    if (!(delay < phase) || !started) return false;
    size += 0.07f * dt;
    x += std::sin(phase) * size * 0.6f + drift * dt;
    rise += 100.0f * dt;
    // Fading from 1 at 0.1 a second gives about 10 s once the delay is over. The return below
    // comes before the tint, so a negative alpha never reaches it.
    alpha -= 0.1f * dt;
    if (alpha < 0.0f) return true;
    y -= rise * dt;
    if (y < -64.0f) return true;
    SetTint(WhiteTint(AlphaCount(alpha * 255.0f)));
    return false;
}

void Bubble::Draw() {
    if (!hasPicture || !(delay < phase)) return;
    const float l = -hotX * size, t = -hotY * size, r = (w - hotX) * size, b = (h - hotY) * size;
    const float c = std::cos(phase) * 6.0f * size, s = std::sin(phase) * 6.0f * size;
    // The top edge narrows while the bottom widens, the two bobbing against
    // each other: a wobbling squash.
    quad.v[0].x = x + l + c, quad.v[0].y = y + t + s;
    quad.v[1].x = x + r - c, quad.v[1].y = y + t + s;
    quad.v[2].x = x + r + c, quad.v[2].y = y + b - s;
    quad.v[3].x = x + l - c, quad.v[3].y = y + b - s;
    platform->DrawQuad(&quad);
}
