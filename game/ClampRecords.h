// Brings a record read from a file into the ranges the game indexes by:
// other parts use these fields as array indexes and file names without a
// check of their own. A record the game wrote itself comes out unchanged.
#pragma once

struct ProfileBlock;
struct SaveBlock;

// currentLevel 0-79, levelsReached 0-80, levelCup and achievementLevel 0-3,
// levelState 0-2, hasSavedGame 0 or 1, every saved cell's layers and piece
// kind within what the board knows; a text array without a NUL gets one in
// its last byte.
void ClampProfile(ProfileBlock& profile);

// currentSlot -1 to 9; a name without a NUL gets one in its last byte.
void ClampSave(SaveBlock& save);
