// A freed jellyfish: it drifts away bobbing, its course wandering a little
// every second, kept between y 100 and 650, until it leaves the screen at
// a side.
#pragma once

#include <memory>

#include "aquarium/AquaObj.h"

class druxAnimation;

class Meduse2Obj : public AquaObj {
public:
    Meduse2Obj(float x, float y, float depth);
    ~Meduse2Obj() override;

    void Draw() override;
    void Update(float dt, AquaList& scene) override;
    bool IsFinished() const override { return finished; }
    druxVector3 Position() const override { return {x, y, z}; }

    float x, y, z;
    float vx, vy;  // hundreds of px/s
    bool finished = false;

private:
    std::unique_ptr<druxAnimation> anim_;  // "aniMeduza"
    float bob_ = 60000.0f;
    float amplitude_;
    float turnTimer_ = 0.0f;
};
