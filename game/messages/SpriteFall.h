// One letter of a pop-up message: it waits for its delay, shows, stretches
// up, relaxes, then drifts upward fading out, trailing bubbles from where it
// started. It stretches about its bottom.
#pragma once

#include <memory>

#include "game/messages/cjMessageObj.h"

class druxAnimation;
class druxParticleEffect;
class druxSprite;
struct ParticleEffectSettings;

class SpriteFall : public cjMessageObj {
public:
    enum State { kWaiting = 0, kStretching = 1, kRelaxing = 2, kFading = 3 };

    // glyph is copied, its hot spot set to (hotX, its height); the bubbles
    // follow the settings and are drawn with a copy of bubble.
    SpriteFall(const druxSprite& glyph, float x, float y, float hotX, float scale, float delay, float fadeRate,
               const ParticleEffectSettings& bubbles, const druxAnimation* bubble);
    ~SpriteFall() override;

    void Draw() override;
    bool Update(float dt) override;

    float X() const { return x_; }
    float Y() const { return y_; }
    float Delay() const { return delay_; }
    float Alpha() const { return alpha_; }
    int GetState() const { return state_; }
    const druxSprite& Glyph() const { return *glyph_; }

private:
    std::unique_ptr<druxSprite> glyph_;
    float x_, y_;
    float stretchX_ = 0.7f, stretchY_ = 1.2f;
    int state_ = kWaiting;
    float timer_ = 0.0f;
    float delay_;
    float fadeRate_;  // alpha lost per second
    float alpha_ = 0.0f;
    float scale_;
    float rise_;  // px/s
    std::unique_ptr<druxParticleEffect> bubbles_;
};
