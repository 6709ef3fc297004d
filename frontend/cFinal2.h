// The final comic after the last level, once per player (story flag 6); then the level map.
#pragma once

#include "frontend/ComicScreen.h"
#include "launch/ScreenIds.h"

class cFinal2 : public ComicScreen {
public:
    cFinal2() : ComicScreen(comics::Final2(), SCREEN_MAP, 6) {}
};
