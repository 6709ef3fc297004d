#include "game/ProfileBlock.h"

// All zero until the player files are read at start-up.
ProfileBlock gProfile{};
