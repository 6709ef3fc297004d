// The comic the level map shows once before level index 5, which then starts (the map sets story flag 3).
#pragma once

#include "frontend/ComicScreen.h"
#include "launch/ScreenIds.h"

class cBriefing1 : public ComicScreen {
public:
    cBriefing1() : ComicScreen(comics::Briefing1(), SCREEN_GAME, kNoFlag) {}
};
