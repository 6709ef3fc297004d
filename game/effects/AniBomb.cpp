#include "game/effects/AniBomb.h"

#include "engine/draw/druxSprite.h"
#include "engine/resources/OwnedCopy.h"
#include "game/effects/EffectTint.h"

namespace {

struct Layer {
    bool glow;
    float alpha;  // times the life
    uint32_t rgb;
    float angle;  // times the life
    float scale;  // times the size
};

// Wide and faint outside, small and bright inside; the glows turn against
// each other as the blast dies.
constexpr Layer kLayers[] = {
    {false, 32.0f, 0xFFFFFF, 0.0f, 1.0f},  {false, 128.0f, 0xFFFFFF, 0.0f, 0.7f},
    {false, 255.0f, 0xFFFF00, 0.0f, 0.4f}, {true, 64.0f, 0xFFFFFF, -1.0f, 1.0f},
    {true, 128.0f, 0xFF00FF, 0.5f, 0.7f},  {true, 255.0f, 0x00FFFF, 1.0f, 0.4f},
};

}  // namespace

AniBomb::AniBomb(float x, float y)
    : wave_(OwnedSpriteCopy("bombwave")), glow_(OwnedSpriteCopy("bombglow")), x_(x), y_(y) {
    size_ = platform->NextRandomFloat(0.0f, 0.5f);
}

AniBomb::~AniBomb() = default;

bool AniBomb::Update(float dt) {
    size_ += (16.0f - life_) * dt;
    life_ -= 2.5f * dt;
    return life_ < 0.0f;
}

void AniBomb::Draw() {
    for (const Layer& l : kLayers) {
        druxSprite* s = l.glow ? glow_.get() : wave_.get();
        if (!s) continue;
        s->SetTint(EffectTint(life_ * l.alpha, l.rgb));
        s->DrawTransformed(x_, y_, l.angle * life_, size_ * l.scale, 0.0f);
    }
}
