// The crab of a scene: the puppet walking on the sea floor. The map's
// dialogue walks it about; fish never meet it (its extent is zeros).
#pragma once

#include <memory>

#include "aquarium/AquaObj.h"
#include "aquarium/EasedWalk.h"
#include "aquarium/cCrab.h"

class druxSprite;

class CrabObj : public AquaObj {
public:
    CrabObj(float x, float height, float depth);

    void Draw() override;
    void DrawShadow() override;
    void Update(float dt, AquaList& scene) override;
    druxVector3 Position() const override { return {x, y, z}; }

    // value is a height above the floor, or a screen y when valueIsScreenY.
    void SetPosition(float x, float value, float depth, bool valueIsScreenY);
    // Starts both walk animations; the crab stops 40 short of the target.
    void WalkTo(float x, float value, float depth, bool valueIsScreenY);

    std::unique_ptr<cCrab> puppet;
    float depthScale = 1.0f;  // set by every draw
    float x = 0.0f, y = 0.0f, z = 0.0f;  // y on the screen
    EasedWalk walk;  // start and target, y on the screen
    bool walking = false;
    druxSprite* shadow;
};
