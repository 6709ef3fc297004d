// The current player's options put into effect: full screen, the game's own
// cursor in place of the system's, and the two master volumes. Run at
// start-up and whenever another player becomes current.
#pragma once

class c_DRUX;

void ApplyPlayerOptions(c_DRUX& platform);
