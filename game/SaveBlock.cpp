#include "game/SaveBlock.h"

// All zero until the player files are read at start-up.
SaveBlock gSave{};
