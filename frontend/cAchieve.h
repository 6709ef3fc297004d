// The statistics panel the level map opens from its bar and once from its
// dialogue script.
//
// STAND-IN for the statistics work: Open shows nothing and the panel closes
// at the first left click 0.3 s after it opened. The statistics screens
// complete it; the map stays as it is.
#pragma once

#include "engine/core/druxBasic.h"

class cAchieve : public druxBasic {
public:
    static constexpr int kOpen = 9, kClosed = 11;

    // The badge reached (0-3) in each achievement series.
    void SetBadgeLevels(int dolphin, int seahorse, int seastar, int turtle);
    void Open();
    bool IsClosed() const { return state == kClosed; }
    void Update(float dt);
    void Draw() {}

    int state = 0;
    float openTime = 0.0f;
    int badgeLevel[4] = {};
};
