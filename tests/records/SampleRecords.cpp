/*
 * Builds complete records from a seed, for tests that write them and compare the bytes read back.
 * Both functions start from zeros, put in the magic and format numbers, then derive values from
 * the seed, so that records of two seeds differ. The results are returned by value, and no global
 * record is touched.
 */
#include "SampleRecords.h"

#include <cstdio>
#include <cstring>

ProfileBlock SampleProfile(int seed) {
    ProfileBlock p;
    // Zeroing covers padding and the tail of each text buffer as well, which matters because
    // records are compared as raw bytes.
    std::memset(&p, 0, sizeof p);
    std::memcpy(p.magic, kProfileMagic, 8);
    p.format1 = kRecordFormat1;
    p.format2 = kRecordFormat2;
    std::snprintf(p.playerName, sizeof p.playerName, "Player %d", seed);
    p.musicVolume = 0.25f;
    p.soundVolume = 0.75f;
    p.fullScreen = 0;
    p.customCursor = 1;
    p.timeless = 1;
    p.timeLeft = 1234.5f + float(seed % 1000);
    p.timeLimit = 90000 + seed;
    p.totalScore = seed;
    p.levelScore = -1;
    p.powerMeter = 777 + seed;
    p.hintsShown = 0xA5A5u ^ unsigned(seed);
    p.memoryHintsShown = 3 + seed;
    p.hogTutorialStep = 4 + seed;
    for (int i = 0; i < kLevelCount; ++i) {
        // The remainder keeps a cup within 0 to 3: with seed 3, level 0 gets 3 and level 1 gets 0.
        p.levelCup[i] = (i + seed) % 4;
        p.levelBestTime[i] = 10.5f + float(i);
        p.levelBestScore[i] = 1000 * i + seed;
    }
    for (int i = 0; i < 4; ++i) p.achievementLevel[i] = (i + 1 + seed) % 4;
    p.levelsReached = 42;
    p.currentLevel = 41;
    p.hasSavedGame = 1;
    p.levelState = LEVELSTATE_PLAYING;
    std::snprintf(p.levelMusic, sizeof p.levelMusic, "music%d", seed);
    std::snprintf(p.levelAquarium, sizeof p.levelAquarium, "reef%d", seed);
    for (int i = 0; i < 8; ++i) p.storyFlags[i] = uint8_t((i + seed) % 2);
    p.bronzeCups = 5 + seed;
    p.silverCups = 6 + seed;
    p.goldCups = 7 + seed;
    p.hogBadgeWins = 8 + seed;
    // Each field has its own modulus, so the fields do not move in step: cell 5 with seed 0 is {1,
    // 2, 5, 1, 5}.
    for (int i = 0; i < kSavedCellCount; ++i)
        p.savedCells[i] = {(i + seed) % 2, (i + seed) % 3, (i + seed) % 6, (i + seed) % 4, (i + seed) % 17};
    p.playerLife = 25 + seed;
    p.playerMana = 7 + seed;
    for (int i = 0; i < kPieceKindCount; ++i) p.piecesCollected[i] = i * 3 + seed;
    p.tutorialDismissed = 1;
    return p;
}

SaveBlock SampleSave(int seed, int slot) {
    SaveBlock s;
    std::memset(&s, 0, sizeof s);
    std::memcpy(s.magic, kSaveMagic, 8);
    s.format1 = kRecordFormat1;
    s.format2 = kRecordFormat2;
    s.currentSlot = slot;
    // Scores fall by 1000 a place, which keeps the table in descending order whatever the seed.
    for (int i = 0; i < kTopTenCount; ++i) {
        s.top10Score[i] = 50000 - i * 1000 + seed;
        std::snprintf(s.top10Name[i], kRecordTextSize, "Top %d of %d", i + 1, seed);
    }
    for (int i = 0; i < kLevelCount; ++i) {
        s.bestTime[i] = 100.25f + float(i);
        std::snprintf(s.bestTimeName[i], kRecordTextSize, "Fast %d of %d", i, seed);
        s.bestScore[i] = 2000 + i + seed;
        std::snprintf(s.bestScoreName[i], kRecordTextSize, "Best %d of %d", i, seed);
    }
    return s;
}
