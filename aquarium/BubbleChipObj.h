// A shell chip from a cleared cell, carried up to the surface inside a big
// bubble; gone once it has risen past the top of the screen.
#pragma once

#include <memory>

#include "aquarium/AquaObj.h"
#include "aquarium/Bubble.h"

class druxAnimation;

class BubbleChipObj : public AquaObj {
public:
    BubbleChipObj(float x, float y, float depth, const druxAnimation* chip);
    ~BubbleChipObj() override;

    void Draw() override;
    void Update(float dt, AquaList& scene) override;
    bool IsFinished() const override { return finished; }
    druxVector3 Position() const override { return {x, y, z}; }

    float x, y, z;
    bool finished = false;

private:
    std::unique_ptr<druxAnimation> anim_;
    Bubble bubble_;
};
