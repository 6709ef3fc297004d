// The player-slot overlay over the main menu: the ten slots as a radio
// group with their players' names, creating a player in a free slot (the
// name window, and the bad-name notice for a name another slot has),
// deleting the current one (the delete question), and OK once the current
// slot holds a player. Every change of player is saved at once.
#pragma once

#include "engine/core/druxWidget.h"

class cjProfiles : public druxWidget {
public:
    void Enter() override;
    void Leave() override;
    bool Update(float dt) override;

private:
    void ChooseSlot(int slot);
    void TakeName();
    void DeletePlayer();
    // The slot labels show every slot's player; gProfile ends as the
    // current slot's.
    void RefreshLabels();
    bool CurrentSlotFree() const;
};
