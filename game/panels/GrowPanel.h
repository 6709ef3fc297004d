// A panel that opens by growing out of the top of the screen and counts as
// closed once it has shrunk away again: the help pages and the statistics
// screens' high-score panel.
//
// States: 0 never opened, 1 opening, 2 open, 3 closing, 4 closed. A panel
// steps its own state 2 and starts its closing by setting state 3.
#pragma once

#include "engine/core/druxBasic.h"
#include "game/panels/PanelMotion.h"

class GrowPanel : public druxBasic {
public:
    enum : int { kNeverOpened = 0, kOpening = 1, kOpen = 2, kClosing = 3, kClosed = 4 };

    // Opening from the top, from any state.
    void Open();
    bool IsClosed() const { return state == kClosed; }

    int state = kNeverOpened;
    PanelMotion motion;

protected:
    // The opening and closing steps; in state 2 it does nothing.
    void StepMotion(float dt);
};
