// What the two profile screens share: their windows' drop-in and pop-out
// at the slot list's place, the typed name, and how a player's choice
// finishes (saved, the screen closed, the player's options applied).
#pragma once

#include <string>

class c_DRUX;
class druxWidget;

void DropProfileWindow(int windowId);
void PopProfileWindow(int windowId);

// NAME_EDIT's text, at most 63 characters.
std::string TypedName();

// SaveAll, the screen deactivated, and the current player's options put
// into effect.
void FinishWithPlayer(druxWidget& screen, c_DRUX& platform);
