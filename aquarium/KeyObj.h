// A key freed on the board: it swells in a glow while it flies, easing, to
// its target, then vanishes.
#pragma once

#include <memory>

#include "aquarium/AquaObj.h"
#include "aquarium/FalloutStates.h"

class druxAnimation;
class druxSprite;

class KeyObj : public AquaObj {
public:
    KeyObj(float x, float y, float depth, float targetX, float targetY);
    ~KeyObj() override;

    void Draw() override;
    void Update(float dt, AquaList& scene) override;
    bool IsFinished() const override { return finished; }
    druxVector3 Position() const override { return {x, y, z}; }
    AquaExtent Extent() const override { return {x - 32.0f, x + 32.0f, 55.0f}; }

    float x, y, z;
    float targetX, targetY;
    int state = KEYOBJ_STATE_START;
    bool finished = false;
    float scale = 1.0f;
    float glowAlpha = 0.0f;
    float alpha = 1.0f;

private:
    std::unique_ptr<druxAnimation> key_;  // "key"
    std::unique_ptr<druxSprite> glow_;    // "RayGlow"
    float glowAngle_;
};
