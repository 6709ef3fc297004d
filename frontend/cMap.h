// The level map. For now a screen that updates and draws nothing; its
// behaviour comes with the work that builds this screen. Its states are
// here already: the options screen returns the map to idle when it closes.
#pragma once

#include "engine/core/druxWidget.h"

enum : int {
    MAPSTATE_INTRO = 1,
    MAPSTATE_SHOWING = 2,
    MAPSTATE_IDLE = 3,
    MAPSTATE_ASK_MENU = 4,
    MAPSTATE_ASK_NEWGAME = 5,
    MAPSTATE_ACHIEVE = 6,
    MAPSTATE_START_LEVEL = 7,
    MAPSTATE_LEAVING = 8,
    MAPSTATE_OPTIONS = 10,  // the options screen is open over the map
    MAPSTATE_HELP = 11,
};

class cMap : public druxWidget {
public:
    bool Update(float) override { return false; }

    int state = MAPSTATE_INTRO;
};
