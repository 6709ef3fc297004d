// Caustic light over the whole width of the scene: the animation "caustic"
// stretched into a band 300 pixels high that fades in from its top and out
// toward its bottom. Farthest back of all.
#pragma once

#include <memory>

#include "aquarium/AquaObj.h"

class druxAnimation;

class CausticObj : public AquaObj {
public:
    // alpha 0-255: the band's strongest opacity, along its middle.
    CausticObj(float y, int alpha);
    ~CausticObj() override;

    void Draw() override;
    void Update(float dt, AquaList& scene) override;
    druxVector3 Position() const override { return {0.0f, 0.0f, 4000.0f}; }

    // Our own copy, so its frame and tints are ours; null without one.
    std::unique_ptr<druxAnimation> animation;
    float y;
};
