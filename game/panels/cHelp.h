// The help pages of the match-3 game, opened from the level (Help button or
// F1) and from the map.
//
// STAND-IN for the presentation work: Open shows nothing and the pages
// close at the first left click 0.3 s after they opened. The level
// presentation completes them; the callers stay as they are.
#pragma once

#include "engine/core/druxBasic.h"

class cHelp : public druxBasic {
public:
    void Open();
    bool Update(float dt);
    void Draw() {}
    bool IsClosed() const { return state == kClosed; }

    static constexpr int kClosed = 4;
    int state = 0;
    float openTime = 0.0f;
    int page = 0;
};
