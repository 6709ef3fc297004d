// The comic after level index 56, once per player (story flag 5); then the level map.
#pragma once

#include "frontend/ComicScreen.h"
#include "launch/ScreenIds.h"

class cFinal1 : public ComicScreen {
public:
    cFinal1() : ComicScreen(comics::Final1(), SCREEN_MAP, 5) {}
};
