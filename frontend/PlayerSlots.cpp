/*
 * Tests slots in ascending order by loading each profile and judging its name, stopping at the
 * first free one.
 */
#include "frontend/PlayerSlots.h"

#include <cstring>

#include "engine/resources/druxResMgr.h"
#include "game/PlayerFiles.h"
#include "game/ProfileBlock.h"

bool IsFreePlayerName(const char* name) {
    if (!name || !name[0]) return true;
    // Without gResMgr the placeholder can't be recognised, so such a name counts as taken.
    return gResMgr && std::strcmp(name, gResMgr->TextByName("Emptily")) == 0;
}

int FirstFreeSlot() {
    const ProfileBlock kept = gProfile;
    int free = -1;
    for (int slot = 0; slot < kPlayerSlots && free < 0; ++slot) {
        LoadProfile(slot);
        if (IsFreePlayerName(gProfile.playerName)) free = slot;
    }
    gProfile = kept;
    return free;
}
