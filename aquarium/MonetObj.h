// A coin from a cleared cell: it falls faster and faster, spinning, to the
// sea floor, lies down flat, rests a second and fades out.
#pragma once

#include <memory>

#include "aquarium/AquaObj.h"

class druxAnimation;

class MonetObj : public AquaObj {
public:
    // coin: the piece's animation (frame 19 or 20 shows it lying flat).
    MonetObj(float x, float y, float depth, const druxAnimation* coin);
    ~MonetObj() override;

    void Draw() override;
    void Update(float dt, AquaList& scene) override;
    bool IsFinished() const override { return finished; }
    druxVector3 Position() const override { return {x, y, z}; }

    float x, y, z;
    float alpha = 1.0f;
    bool finished = false;

private:
    std::unique_ptr<druxAnimation> anim_;
    float fall_;   // px/s
    float rest_ = 0.0f;
    float drift_;  // px/s
};
