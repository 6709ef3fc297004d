// A score pop-up: grows from nothing while turning from upside down to
// upright (unless told not to spin), then rises and fades out over 1 s.
#pragma once

#include <memory>

#include "game/effects/cjAnim.h"

class druxSprite;

class SpriteSplash : public cjAnim {
public:
    SpriteSplash(const druxSprite* source, float x, float y, float riseSpeed, float growRate, bool noSpin);
    ~SpriteSplash() override;

    void Draw() override;
    bool Update(float dt) override;

    float Y() const { return y_; }
    float Grow() const { return grow_; }

private:
    std::unique_ptr<druxSprite> sprite_;
    float x_, y_;
    float fade_ = 0.0f;  // 0 to 1 while rising
    float grow_ = 0.0f;  // 0 to 1
    bool rising_ = false;
    float riseSpeed_;  // px/s
    float growRate_;   // per second
    float spin_;       // +1 or -1
    bool noSpin_;
};
