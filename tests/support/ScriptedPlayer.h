// A player for the mini-games that reads the game's own state to choose
// its next move: what a test that must win a level through the input
// queue clicks and drags next.
#pragma once

#include "aquarium/AquaObj.h"

class cHOG;
class cMemoryGame;
class cPuzzle;

namespace test {

struct PlayerMove {
    enum Kind { kWait, kClick, kDrag, kWheel } kind = kWait;
    float x = 0.0f, y = 0.0f;      // where the click or the drag starts
    float toX = 0.0f, toY = 0.0f;  // where a drag ends
    int notches = 0;               // of a wheel turn
};

// A tray piece that shows enough of itself is dragged so its corner lands
// on its spot; a free piece likewise; with none to take the tray is
// scrolled. Waits while the tray glides.
PlayerMove NextPuzzleMove(const cPuzzle& puzzle);
// A click on the front-most shown item of a listed name.
PlayerMove NextHogMove(const cHOG& hog, const AquaList& scene);
// A click on the water where no item lies, below the level bar and left of
// the list's sail.
PlayerMove EmptyWaterClick(const AquaList& scene);
// Opens a shell matching the one open, or any closed one holding an item;
// waits while two are open or shells are still moving.
PlayerMove NextMemoryMove(const cMemoryGame& memory, const AquaList& scene);

}  // namespace test
