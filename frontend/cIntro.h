// The opening comic, two pages, before the first visit to the level map; seen once per player (story flag 0).
#pragma once

#include "frontend/ComicScreen.h"
#include "launch/ScreenIds.h"

class cIntro : public ComicScreen {
public:
    cIntro() : ComicScreen(comics::Intro(), SCREEN_MAP, 0) {}
};
