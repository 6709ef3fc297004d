// A bubble spring on the sea floor: from time to time it releases a burst
// of bubbles with a bubbling sound, never two bursts at once.
#pragma once

#include <memory>

#include "aquarium/AquaObj.h"
#include "aquarium/Bubbles.h"
#include "engine/core/TickTimer.h"

class BubbleObj : public AquaObj {
public:
    // Intervals in milliseconds: the first burst comes after `first`, each
    // next one a random shortest..longest after the one before, or when
    // the last bubble of that one has gone, whichever is later.
    BubbleObj(float x, float height, float depth, float size, int first, int shortest, int longest);

    void Draw() override;
    void Update(float dt, AquaList& scene) override;
    druxVector3 Position() const override { return {x, y, z}; }

    float x, y;  // y on the screen
    float z;
    TickTimer timer;
    int shortest, longest;
    std::unique_ptr<Bubbles> burst;
    float size;
};
