// The eased move of the heroine and the crab from a start to a target (x,
// screen y and depth taken as one 3-D space): faster while leaving the
// start, slower while reaching the target.
#pragma once

#include "engine/core/druxVector3.h"

float Distance3(const druxVector3& a, const druxVector3& b);

struct EasedWalk {
    druxVector3 start, target;

    // Everything at p, at rest.
    void PlaceAt(const druxVector3& p) { start = target = p; }
    void Begin(const druxVector3& from, const druxVector3& to) {
        start = from;
        target = to;
    }
    // Moves p toward the target unless it is within `stopWithin` of it:
    // by m x dt x factor of the way, m being 1 more than the smaller of the
    // distances to the start and to the target, at most 60. True when p
    // moved.
    bool Step(druxVector3& p, float dt, float factor, float stopWithin) const;
};
