/*
 * Steps a point toward its target at a pace set by the nearer end of the walk.
 */
#include "aquarium/EasedWalk.h"

#include <algorithm>
#include <cmath>

float Distance3(const druxVector3& a, const druxVector3& b) {
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool EasedWalk::Step(druxVector3& p, float dt, float factor, float stopWithin) const {
    const float d1 = Distance3(p, target);
    if (!(d1 > stopWithin)) return false;
    const float d2 = Distance3(start, p);
    // The added 1 gets a walk going at its start, where d2 is 0; 200 from both ends, the cap gives
    // 60.
    const float m = std::min(std::min(d1, d2) + 1.0f, 60.0f);
    const float t = m * dt * factor;
    p.x += (target.x - p.x) * t;
    p.y += (target.y - p.y) * t;
    p.z += (target.z - p.z) * t;
    return true;
}
