// What the match-3 game drops into the scene for the heroine: a found pearl
// or a chest (kind AQUA_KIND_TREASURE, solid). Both lie on the sea floor by
// screen x and y; fish steer around them.
//
// The heroine fetches only a treasure whose WaitsForHeroine is true (a
// pearl resting on the floor): she writes its x, y and z while she carries
// it and sets finished at the end, after which the scene deletes it.
#pragma once

#include "aquarium/AquaObj.h"

class TreasureObj : public AquaObj {
public:
    TreasureObj(float x_, float y_, float z_) : AquaObj(AQUA_KIND_TREASURE), x(x_), y(y_), z(z_) {}

    virtual bool WaitsForHeroine() const { return false; }

    bool IsFinished() const override { return finished; }
    druxVector3 Position() const override { return {x, y, z}; }
    AquaExtent Extent() const override { return {x - 32.0f, x + 32.0f, 55.0f}; }

    float x, y;  // screen position
    float z;
    int state = 0;  // each kind's own states
    bool finished = false;
};
