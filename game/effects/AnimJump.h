// A collected piece jumps off the board: it leaps, falls while spinning and
// fades out in about 0.59 s.
#pragma once

#include <memory>

#include "game/effects/cjAnim.h"

class druxAnimation;

class AnimJump : public cjAnim {
public:
    AnimJump(const druxAnimation* source, float x, float y);
    ~AnimJump() override;

    void Draw() override;
    bool Update(float dt) override;

private:
    std::unique_ptr<druxAnimation> anim_;
    float x_, y_;
    float vy_ = -2.0f;  // pixels per update: the leap is frame-based
    float vx_;          // px/s
    float angle_ = 0.0f;
    float life_ = 1.0f;
};
