// The ten player slots as the profile screens see them: a slot is free when
// its profile's name is empty or the "Emptily" text new profiles get (a
// missing file reads so too).
#pragma once

#include "game/RecordLayout.h"

bool IsFreePlayerName(const char* name);

// The first free slot, -1 when every slot holds a player. gProfile is kept:
// the slots are read into it one by one and it is put back.
int FirstFreeSlot();
