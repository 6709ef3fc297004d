// The jump of a single sprite (gold and ice pop-ups): higher and slower
// than a piece's, fading out over 1 s.
#pragma once

#include <memory>

#include "game/effects/cjAnim.h"

class druxSprite;

class SpriteJump : public cjAnim {
public:
    SpriteJump(const druxSprite* source, float x, float y);
    ~SpriteJump() override;

    void Draw() override;
    bool Update(float dt) override;

private:
    std::unique_ptr<druxSprite> sprite_;
    float x_, y_;
    float vy_ = -4.0f;  // hundreds of px/s
    float vx_;          // px/s
    float angle_ = 0.0f;
    float life_ = 1.0f;
};
