// The first-run name entry over the main menu: the player types a name,
// which becomes a new player in the first free slot (a slot that already
// holds a player is never taken). Should every slot hold one, the slot list
// opens instead so the player can pick one.
#pragma once

#include "engine/core/druxWidget.h"

class cjProfiles2 : public druxWidget {
public:
    void Enter() override;
    void Leave() override;
    bool Update(float dt) override;
};
