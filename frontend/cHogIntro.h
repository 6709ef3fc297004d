// The comic the level map shows once before level index 3, which then starts (the map sets story flag 2).
#pragma once

#include "frontend/ComicScreen.h"
#include "launch/ScreenIds.h"

class cHogIntro : public ComicScreen {
public:
    cHogIntro() : ComicScreen(comics::HogIntro(), SCREEN_GAME, kNoFlag) {}
};
