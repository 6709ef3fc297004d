// The comic the level map shows once before level index 30, which then starts (the map sets story flag 4).
#pragma once

#include "frontend/ComicScreen.h"
#include "launch/ScreenIds.h"

class cBriefing2 : public ComicScreen {
public:
    cBriefing2() : ComicScreen(comics::Briefing2(), SCREEN_GAME, kNoFlag) {}
};
