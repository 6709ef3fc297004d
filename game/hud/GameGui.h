// The level HUD: the bar that slides in at the top with the time, the score
// and the Pause, Menu, Help and Settings buttons (Hint and Skip in the
// hidden-object game).
//
// STAND-IN for the presentation work: the bar slides in and out over the
// Part's times and reports clicks (left button released) in its buttons'
// hit areas, but draws nothing. The level presentation completes the
// drawing, glows, tooltips and counters; the level screen's calls stay as
// they are.
#pragma once

#include "engine/core/druxBasic.h"

enum : int {
    GAMEGUI_NONE = 0,
    GAMEGUI_PAUSE = 1,
    GAMEGUI_MENU = 2,
    GAMEGUI_HINT = 3,
    GAMEGUI_HELP = 4,
    GAMEGUI_SKIP = 5,
    GAMEGUI_SETTINGS = 6,
};

class GameGui : public druxBasic {
public:
    void Reset();
    void Show();
    void Hide();
    bool IsShown() const { return showing && !sliding; }
    int BarOffset() const { return int(barOffset); }
    // hiddenObject: the Hint and Skip buttons exist only there.
    void Update(float dt, bool hiddenObject);
    int Result() const { return clicked; }
    void Draw(bool hiddenObject, bool hintReady, bool match3, bool clockStarted);
    // The clock display follows the profile's time while set.
    void SetCounting(bool on) { counting = on; }

    float barOffset = -100.0f;  // -100 hidden .. 0 shown
    float slideSpeed = 0.1f;
    bool showing = false;
    bool sliding = false;
    bool counting = true;
    int clicked = GAMEGUI_NONE;
};
