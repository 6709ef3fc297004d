// The record of one player, stored whole as "User_<slot>.dat". Only the
// current player's is in memory, gProfile; every part of the game reads and
// writes its fields in place, and the player files (PlayerFiles.h) load and
// save it whole.
//
// The layout is the file format: every offset is checked below, padding and
// reserved fields are explicit and stay 0. Byte fields are flags (0 or 1)
// unless said otherwise; a char array holds a NUL-terminated text of at most
// 63 characters. Per-level arrays are indexed by the level index 0-79.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/RecordLayout.h"
#include "game/SavedCell.h"

// ProfileBlock::levelState.
enum : int {
    LEVELSTATE_NONE = 0,     // no level under way
    LEVELSTATE_LOST = 1,     // the current level was lost and is not yet restarted
    LEVELSTATE_PLAYING = 2,  // the current level is being played, or was left unfinished
};

inline constexpr char kProfileMagic[8] = {'T', 'v', 'i', 'x', 'U', 's', 'e', 'r'};

struct ProfileBlock {
    char magic[8];    // kProfileMagic
    int32_t format1;  // kRecordFormat1
    int32_t format2;  // kRecordFormat2
    // The player's name; a profile named by the language text "Emptily" is
    // an unused slot.
    char playerName[kRecordTextSize];
    float musicVolume;  // master volumes 0..1; soundVolume is also the level
    float soundVolume;  // of every one-shot effect sound
    uint8_t fullScreen;
    uint8_t customCursor;  // the game draws its own cursor and hides the system's
    uint8_t timeless;      // chosen on the level map: no level clock
    uint8_t padding5B;
    float timeLeft;     // milliseconds left on the current level's clock
    int32_t timeLimit;  // the current level's limit in milliseconds (its TIME x 1000)
    int32_t reserved64;
    int32_t totalScore;
    int32_t levelScore;  // score of the current level; -1 when it was skipped
    int32_t powerMeter;  // the match-3 game's power meter
    uint32_t hintsShown;  // one bit per match-3 tutorial hint already shown
    int32_t memoryHintsShown;
    int32_t hogTutorialStep;  // step reached in the hidden-object tutorial
    int32_t reserved80;
    int32_t levelCup[kLevelCount];          // best cup: 0 none, 1 bronze, 2 silver, 3 gold
    float levelBestTime[kLevelCount];       // seconds; 0 = never completed
    int32_t levelBestScore[kLevelCount];
    int32_t achievementLevel[4];  // badge 0-3 of the dolphin, seahorse, sea star and turtle series
    int32_t levelsReached;        // levels opened on the map, 0-80
    int32_t currentLevel;         // 0-79
    uint8_t hasSavedGame;         // savedCells hold an unfinished level
    uint8_t padding45D[3];
    int32_t levelState;  // LEVELSTATE_*
    char levelMusic[kRecordTextSize];     // MUSIC value of the level file read last
    char levelAquarium[kRecordTextSize];  // AQUARIUM value (scene name) of the level file read last
    // 0 opening comic seen, 1 achievements text said, 2/3/4 comics before
    // level indexes 3/5/30 shown, 5 comic after level index 56 shown, 6 final
    // comic shown, 7 after-last-level text said.
    uint8_t storyFlags[8];
    int32_t bronzeCups;
    int32_t silverCups;
    int32_t goldCups;
    int32_t hogBadgeWins;  // hidden-object levels won under the turtle badge's condition
    SavedCell savedCells[kSavedCellCount];  // an unfinished board, row by row
    int32_t playerLife;  // the duel's life and mana points
    int32_t playerMana;
    int32_t piecesCollected[kPieceKindCount];  // per piece kind, on the current match-3 level
    uint8_t reserved1448[68];
    uint8_t tutorialDismissed;  // the player skipped the mini-game tutorials
    uint8_t padding148D[3];
};

extern ProfileBlock gProfile;

static_assert(sizeof(ProfileBlock) == 5264);
static_assert(offsetof(ProfileBlock, magic) == 0x0000);
static_assert(offsetof(ProfileBlock, format1) == 0x0008);
static_assert(offsetof(ProfileBlock, format2) == 0x000C);
static_assert(offsetof(ProfileBlock, playerName) == 0x0010);
static_assert(offsetof(ProfileBlock, musicVolume) == 0x0050);
static_assert(offsetof(ProfileBlock, soundVolume) == 0x0054);
static_assert(offsetof(ProfileBlock, fullScreen) == 0x0058);
static_assert(offsetof(ProfileBlock, customCursor) == 0x0059);
static_assert(offsetof(ProfileBlock, timeless) == 0x005A);
static_assert(offsetof(ProfileBlock, padding5B) == 0x005B);
static_assert(offsetof(ProfileBlock, timeLeft) == 0x005C);
static_assert(offsetof(ProfileBlock, timeLimit) == 0x0060);
static_assert(offsetof(ProfileBlock, reserved64) == 0x0064);
static_assert(offsetof(ProfileBlock, totalScore) == 0x0068);
static_assert(offsetof(ProfileBlock, levelScore) == 0x006C);
static_assert(offsetof(ProfileBlock, powerMeter) == 0x0070);
static_assert(offsetof(ProfileBlock, hintsShown) == 0x0074);
static_assert(offsetof(ProfileBlock, memoryHintsShown) == 0x0078);
static_assert(offsetof(ProfileBlock, hogTutorialStep) == 0x007C);
static_assert(offsetof(ProfileBlock, reserved80) == 0x0080);
static_assert(offsetof(ProfileBlock, levelCup) == 0x0084);
static_assert(offsetof(ProfileBlock, levelBestTime) == 0x01C4);
static_assert(offsetof(ProfileBlock, levelBestScore) == 0x0304);
static_assert(offsetof(ProfileBlock, achievementLevel) == 0x0444);
static_assert(offsetof(ProfileBlock, levelsReached) == 0x0454);
static_assert(offsetof(ProfileBlock, currentLevel) == 0x0458);
static_assert(offsetof(ProfileBlock, hasSavedGame) == 0x045C);
static_assert(offsetof(ProfileBlock, padding45D) == 0x045D);
static_assert(offsetof(ProfileBlock, levelState) == 0x0460);
static_assert(offsetof(ProfileBlock, levelMusic) == 0x0464);
static_assert(offsetof(ProfileBlock, levelAquarium) == 0x04A4);
static_assert(offsetof(ProfileBlock, storyFlags) == 0x04E4);
static_assert(offsetof(ProfileBlock, bronzeCups) == 0x04EC);
static_assert(offsetof(ProfileBlock, silverCups) == 0x04F0);
static_assert(offsetof(ProfileBlock, goldCups) == 0x04F4);
static_assert(offsetof(ProfileBlock, hogBadgeWins) == 0x04F8);
static_assert(offsetof(ProfileBlock, savedCells) == 0x04FC);
static_assert(offsetof(ProfileBlock, playerLife) == 0x13FC);
static_assert(offsetof(ProfileBlock, playerMana) == 0x1400);
static_assert(offsetof(ProfileBlock, piecesCollected) == 0x1404);
static_assert(offsetof(ProfileBlock, reserved1448) == 0x1448);
static_assert(offsetof(ProfileBlock, tutorialDismissed) == 0x148C);
static_assert(offsetof(ProfileBlock, padding148D) == 0x148D);
