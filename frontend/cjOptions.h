// The options overlay: sound and music volume, full screen and the game's
// own cursor, each applied and saved as it changes. Opened over the main
// menu, the level map or the level screen (whose window it shows in
// gGuiMgr, which the screen beneath draws); on closing it returns the map to
// idle or lets the level play on.
#pragma once

#include "engine/core/druxWidget.h"

class cjOptions : public druxWidget {
public:
    // A slider at v is heard and stored as v + this, so 0 is never silence.
    static constexpr float kVolumeLift = 0.02f;

    void Enter() override;
    void Leave() override;
    bool Update(float dt) override;
};
