// The main menu's two help pages. The menu stays active beneath them; leaving enters it again, which brings it to the front with its scene and music.
#pragma once

#include "frontend/ComicScreen.h"
#include "launch/ScreenIds.h"

class cMMHelp : public ComicScreen {
public:
    cMMHelp() : ComicScreen(comics::MainMenuHelp(), SCREEN_MAINMENU, kNoFlag) {}
};
