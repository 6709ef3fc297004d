// The record all players share, stored whole as "user.cfg": which slot's
// profile is current, the top ten, and the best time and best score of each
// level with their holders. In memory as gSave for the whole run.
//
// The layout is the file format: every offset is checked below. Names are
// NUL-terminated texts of at most 63 characters; per-level arrays are
// indexed by the level index 0-79.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/RecordLayout.h"

inline constexpr char kSaveMagic[8] = {'T', 'v', 'i', 'x', 'S', 'a', 'v', 'e'};

struct SaveBlock {
    char magic[8];        // kSaveMagic
    int32_t format1;      // kRecordFormat1
    int32_t format2;      // kRecordFormat2
    int32_t currentSlot;  // 0-9: the slot whose profile is in gProfile; -1: no player
    int32_t top10Score[kTopTenCount];                // the ten best total scores, highest first
    char top10Name[kTopTenCount][kRecordTextSize];  // and their holders
    float bestTime[kLevelCount];                     // best time per level over all players, seconds
    char bestTimeName[kLevelCount][kRecordTextSize];
    int32_t bestScore[kLevelCount];                  // best score per level over all players
    char bestScoreName[kLevelCount][kRecordTextSize];
};

extern SaveBlock gSave;

static_assert(sizeof(SaveBlock) == 11580);
static_assert(offsetof(SaveBlock, magic) == 0x0000);
static_assert(offsetof(SaveBlock, format1) == 0x0008);
static_assert(offsetof(SaveBlock, format2) == 0x000C);
static_assert(offsetof(SaveBlock, currentSlot) == 0x0010);
static_assert(offsetof(SaveBlock, top10Score) == 0x0014);
static_assert(offsetof(SaveBlock, top10Name) == 0x003C);
static_assert(offsetof(SaveBlock, bestTime) == 0x02BC);
static_assert(offsetof(SaveBlock, bestTimeName) == 0x03FC);
static_assert(offsetof(SaveBlock, bestScore) == 0x17FC);
static_assert(offsetof(SaveBlock, bestScoreName) == 0x193C);
