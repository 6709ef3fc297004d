#include "game/effects/AnimSchism.h"

#include "engine/draw/druxSprite.h"
#include "game/effects/EffectTint.h"

namespace {

// Quarters 0-3: top-left, top-right, bottom-right, bottom-left, as
// (column, row) of the half-size grid.
constexpr int kColumn[4] = {0, 1, 1, 0};
constexpr int kRow[4] = {0, 0, 1, 1};
// The fixed pattern's (vertical, horizontal) speeds.
constexpr float kFixedSpeed[4][2] = {{-2.0f, -64.0f}, {-2.0f, 64.0f}, {-1.0f, -40.0f}, {-1.0f, 40.0f}};

}  // namespace

AnimSchism::AnimSchism(const druxSprite* source, float x, float y, float gravity, float fadeRate, bool fixedPattern)
    : gravity_(gravity), fadeRate_(fadeRate) {
    for (int i = 0; i < 4; ++i) {
        Quarter& q = quarters_[i];
        q.x = x;
        q.y = y;
        if (source) {
            const float hw = source->w / 2.0f, hh = source->h / 2.0f;
            q.sprite = std::make_unique<druxSprite>(source->Texture(), source->srcX + kColumn[i] * hw,
                                                    source->srcY + kRow[i] * hh, hw, hh);
            // Every hot spot lies at the whole picture's centre, so the four
            // drawn at one point show the picture whole.
            q.sprite->hotX = kColumn[i] ? 0.0f : hw;
            q.sprite->hotY = kRow[i] ? 0.0f : hh;
        }
        if (fixedPattern) {
            q.vy = kFixedSpeed[i][0];
            q.vx = kFixedSpeed[i][1];
        } else {
            if (q.sprite) q.sprite->quad.blend = 0;
            q.vy = platform->NextRandomFloat(-1.0f, 1.0f);
            q.vx = platform->NextRandomFloat(-64.0f, 64.0f);
        }
    }
}

AnimSchism::~AnimSchism() = default;

bool AnimSchism::Update(float dt) {
    bool alive = false;
    for (Quarter& q : quarters_) {
        q.vy += gravity_ * dt;
        q.angle += q.vx / 10.0f * dt;
        q.y += q.vy * dt * 100.0f;
        q.x += q.vx * dt;
        q.life -= fadeRate_ * dt;
        alive |= !(q.life < 0.0f);
    }
    return !alive;
}

void AnimSchism::Draw() {
    for (Quarter& q : quarters_) {
        if (!q.sprite) continue;
        q.sprite->SetTint(EffectTint(q.life * 255.0f));
        q.sprite->DrawTransformed(q.x, q.y, q.angle, q.life, q.life);
    }
}
