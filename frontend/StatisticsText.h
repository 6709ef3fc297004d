// The texts of the statistics panels, from the player records: the top-ten
// lines and one row of the per-level table. Names are taken only up to
// their record field's end, terminated or not.
#pragma once

#include <array>
#include <string>

#include "game/RecordLayout.h"

struct ProfileBlock;
struct SaveBlock;

struct TopTenLine {
    std::string text;  // "<rank>. <name>"
    int score = 0;
    bool highlighted = false;  // the current player's line
};

// Lines 1-9 are the table's first nine places, the player's own highlighted.
// The tenth is the table's tenth place when the player holds one of the
// nine, else the player with their current total score, highlighted.
std::array<TopTenLine, kTopTenCount> TopTenLines(const SaveBlock& save, const ProfileBlock& profile);

struct LevelRecordRow {
    std::string level;      // "<n>."
    std::string yourTime;   // "mm:ss", or "--:--" for a level never completed
    std::string yourScore;  // or "--" when 0
    std::string bestTime;   // "mm:ss - <holder>"
    std::string bestScore;  // "<score> - <holder>"
};

// The row of level index 0-79.
LevelRecordRow LevelRecordsRow(int level, const SaveBlock& save, const ProfileBlock& profile);

// A record field's name as a string: at most its 63 characters.
std::string RecordName(const char (&field)[kRecordTextSize]);
// "mm:ss" of whole seconds, minutes of two digits at least; a time below 0
// or not a number reads as 0, one past the int range as its end.
std::string MinutesSeconds(float seconds);
