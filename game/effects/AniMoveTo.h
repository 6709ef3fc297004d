// A picture that waits a moment, backs away from its target, then curves
// into it and fades out near it (the clock flying to the time bar).
// Finished once it is closer than 10 px.
#pragma once

#include <memory>

#include "game/effects/cjAnim.h"

class druxAnimation;

class AniMoveTo : public cjAnim {
public:
    AniMoveTo(const druxAnimation* source, float x, float y, float targetX, float targetY);
    ~AniMoveTo() override;

    void Draw() override;
    bool Update(float dt) override;

    float X() const { return x_; }
    float Y() const { return y_; }
    float Alpha() const { return alpha_; }

private:
    std::unique_ptr<druxAnimation> anim_;
    float x_, y_;
    float targetX_, targetY_;
    float pull_;  // negative at first: the picture moves away
    float wait_;  // seconds; moves once past 1
    float angle_ = 0.0f;
    float alpha_ = 1.0f;  // 0 to 255: the distance, capped
};
