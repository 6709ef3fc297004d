// The bookkeeping of a won or skipped level, all at once: scores, the cup,
// the player's and everybody's bests, the life and mana award, the four
// achievement series, the level progress and the top ten. It works on
// gProfile and gSave; the caller saves them. A player whose profile could
// not be read enters nothing into gSave.
#pragma once

// What the level screen keeps for the result panel.
struct LevelResults {
    bool skipped = false;
    bool timeRecord = false;
    bool scoreRecord = false;
    bool dolphin = false, seahorse = false, seastar = false, turtle = false;
    int topTenRank = -1;  // 1-9 shown, -1 none
    int levelIndex = 0;   // the level played
    float elapsedSeconds = 0.0f;
};

struct CompletedLevel {
    bool skipped = false;    // the profile's level score is -1 then
    float playedSeconds = 0.0f;  // the level clock's time played
    int lifeAward = 0, manaAward = 0;
    bool hiddenObjectTurtle = false;  // a hidden-object level under the turtle's condition
    bool chainBadgeRaised = false;    // a match-3 path raised the sea star this level
};

enum : int { CUP_NONE = 0, CUP_BRONZE = 1, CUP_SILVER = 2, CUP_GOLD = 3 };

// Shortest time a record can hold: 0 means "never completed".
inline constexpr float kShortestRecordSeconds = 0.1f;

LevelResults RecordCompletedLevel(const CompletedLevel& level);

// The cup for the time left of the limit; always bronze in timeless play.
int CupFor(float timeLeft, int timeLimit, bool timeless);
// Opens the next level when the current one was the last reached, and moves
// the current level on (both kept within the 80 levels).
void AdvanceProgress();
// Enters a total score for a player; gives the rank to show (1-9) or -1.
int EnterTopTen(int total, const char* player);
