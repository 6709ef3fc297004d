// What the board games send into the scene: freed jellyfish, coins, shell
// chips in bubbles, hidden pearls, chests and keys.
#pragma once

#include "aquarium/BubbleChipObj.h"
#include "aquarium/HiddenPearlObj.h"
#include "aquarium/KeyObj.h"
#include "aquarium/Meduse2Obj.h"
#include "aquarium/MonetObj.h"
#include "aquarium/SundukObj.h"
