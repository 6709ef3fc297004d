// The bookkeeping of a completed level: cups, time bonus, bests with their
// holders, the life and mana award, achievements, progress and the top ten.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/LevelRecords.h"
#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"

namespace {

// Drives the record keeping through the globals gProfile and gSave, which hold both its input and
// its results. SetUp rebuilds them, so each test starts with player Ann, a limit of 100000 ms and
// a full table from P0 to P9.
class Records : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&gProfile, 0, sizeof gProfile);
        std::memset(&gSave, 0, sizeof gSave);
        std::strcpy(gProfile.playerName, "Ann");
        gProfile.timeLimit = 100000;
        for (int i = 0; i < kTopTenCount; ++i) {
            gSave.top10Score[i] = 1000 - 100 * i;  // 1000, 900, ... 100
            std::strcpy(gSave.top10Name[i], ("P" + std::to_string(i)).c_str());
        }
    }
    // Time left is in milliseconds, time played in seconds. The level is not passed: a win is
    // recorded for gProfile.currentLevel and then moves it on, so a test that replays a level has
    // to set it back.
    LevelResults Win(float timeLeft, int score, float played = 30.0f) {
        gProfile.timeLeft = timeLeft;
        gProfile.levelScore = score;
        CompletedLevel level;
        level.playedSeconds = played;
        level.lifeAward = 5;
        level.manaAward = 7;
        return RecordCompletedLevel(level);
    }
    std::string Table() const {
        std::string out;
        for (int i = 0; i < kTopTenCount; ++i)
            out += std::string(gSave.top10Name[i]) + ":" + std::to_string(gSave.top10Score[i]) + " ";
        return out;
    }
};

TEST_F(Records, CupsByTheShareOfTimeLeft) {
    // A limit must be passed, not just met: of 100000, 75001 is gold and 75000 silver, 50000
    // bronze and 25000 nothing. A timeless level gives bronze even with nothing left, and a time
    // limit of 0 still gives an answer.
    const struct {
        float left;
        int limit;
        bool timeless;
        int cup;
    } cases[] = {{75001, 100000, false, CUP_GOLD}, {75000, 100000, false, CUP_SILVER}, {50001, 100000, false, CUP_SILVER},
                 {50000, 100000, false, CUP_BRONZE}, {25000, 100000, false, CUP_NONE}, {0, 100000, false, CUP_NONE},
                 {150000, 100000, false, CUP_GOLD},  // a clock piece lifted the time left
                 {0, 100000, true, CUP_BRONZE}, {500, 0, false, CUP_GOLD}};
    for (const auto& c : cases)
        EXPECT_EQ(CupFor(c.left, c.limit, c.timeless), c.cup) << c.left << " of " << c.limit << (c.timeless ? " timeless" : "");
}

TEST_F(Records, ATimedWinScoresAndKeepsBestsWithTheirHolders) {
    gSave.bestTime[0] = 100.0f;
    std::strcpy(gSave.bestTimeName[0], "Old");
    gSave.bestScore[0] = 900;
    gProfile.playerLife = 20;
    // 4900 ms holds four whole seconds at 10 points each, hence 40. The 30 s beat the old 100 and
    // take over the holder's name, while 300 points do not beat 900. With 4.9 percent of the time
    // left there is no cup.
    const LevelResults r = Win(4900.0f, 300);
    EXPECT_EQ(gProfile.totalScore, 300 + 40) << "4.9 s left: 40 bonus points, added to the total only";
    EXPECT_EQ(gProfile.levelScore, 300);
    EXPECT_EQ(gProfile.levelBestScore[0], 300);
    EXPECT_EQ(gProfile.levelBestTime[0], 30.0f);
    EXPECT_EQ(gProfile.playerLife, 25) << "the award of a first timed completion";
    EXPECT_EQ(gProfile.playerMana, 7);
    EXPECT_TRUE(r.timeRecord);
    EXPECT_STREQ(gSave.bestTimeName[0], "Ann");
    EXPECT_FALSE(r.scoreRecord) << "900 still stands";
    EXPECT_EQ(gProfile.levelCup[0], CUP_NONE);
    EXPECT_EQ(gProfile.currentLevel, 1);
    EXPECT_EQ(gProfile.levelsReached, 1);

    // The same level again, faster and better: no second award.
    gProfile.currentLevel = 0;
    // 80 percent of the time left is gold, 12 s beats 30 s and 1000 beats 900, yet the 5 life are
    // not paid again.
    const LevelResults again = Win(80000.0f, 1000, 12.0f);
    EXPECT_EQ(gProfile.playerLife, 25);
    EXPECT_EQ(gProfile.levelBestTime[0], 12.0f);
    EXPECT_EQ(gProfile.levelCup[0], CUP_GOLD);
    EXPECT_EQ(gProfile.goldCups, 1);
    EXPECT_TRUE(again.scoreRecord);
    EXPECT_STREQ(gSave.bestScoreName[0], "Ann");
    EXPECT_EQ(gProfile.levelsReached, 1) << "an earlier level opens nothing new";
}

TEST_F(Records, TimelessWinsGiveBronzeAndNoTimes) {
    gProfile.timeless = 1;
    // By the clock, 2000 of 100000 would earn no cup; the bronze comes from the timeless flag.
    const LevelResults r = Win(2000.0f, 50);
    EXPECT_EQ(gProfile.levelCup[0], CUP_BRONZE);
    EXPECT_EQ(gProfile.bronzeCups, 1);
    EXPECT_EQ(gProfile.totalScore, 50) << "no time bonus";
    EXPECT_EQ(gProfile.levelBestTime[0], 0.0f);
    EXPECT_EQ(gProfile.playerLife, 0) << "the award waits for a timed completion";
    EXPECT_FALSE(r.timeRecord);
}

TEST_F(Records, TimesNeverGoBelowTheShortestRecord) {
    // A clock piece lifts the time left, never the time played; a best time
    // of 0 (a missing text) is no record to keep.
    gSave.bestTime[3] = 0.0f;
    gProfile.currentLevel = 3;
    gProfile.levelsReached = 3;
    // The 0 s played is raised to kShortestRecordSeconds in both the player's best and the shared
    // record, so the stored time cannot be mistaken for the 0 that means no record.
    const LevelResults r = Win(190000.0f, 10, 0.0f);
    EXPECT_EQ(gProfile.levelBestTime[3], kShortestRecordSeconds);
    EXPECT_TRUE(r.timeRecord);
    EXPECT_EQ(gSave.bestTime[3], kShortestRecordSeconds);
    EXPECT_EQ(r.levelIndex, 3);
}

TEST_F(Records, SkippingOnlyMovesOn) {
    // 79 is the last level index, so moving on has to stay there and the 80 reached must not grow.
    // The score of -1 must not enter the total.
    gProfile.currentLevel = 79;
    gProfile.levelsReached = 80;
    gProfile.levelScore = -1;
    CompletedLevel skip;
    skip.skipped = true;
    const LevelResults r = RecordCompletedLevel(skip);
    EXPECT_TRUE(r.skipped);
    EXPECT_EQ(r.topTenRank, -1);
    EXPECT_EQ(gProfile.currentLevel, 79);
    EXPECT_EQ(gProfile.levelsReached, 80);
    EXPECT_EQ(gProfile.totalScore, 0);
    EXPECT_EQ(gProfile.levelCup[79], CUP_NONE);

    gProfile.currentLevel = 500;  // from a damaged file: kept inside the tables
    gProfile.levelsReached = 4;
    // 500 is brought down to 79 before it indexes the per-level tables.
    EXPECT_EQ(RecordCompletedLevel(skip).levelIndex, 79);
}

TEST_F(Records, AchievementsRiseOnlyByTheirThresholds) {
    gProfile.totalScore = 9990;
    gProfile.goldCups = 9;
    // 9990 + 10 + 900 makes 10900, and 90 percent of the time left takes the gold cups from 9 to
    // 10, so both achievements rise in one win.
    LevelResults r = Win(90000.0f, 10);  // total 10000 + 900 bonus, the tenth gold cup
    EXPECT_TRUE(r.seahorse);
    EXPECT_EQ(gProfile.achievementLevel[1], 1);
    EXPECT_TRUE(r.dolphin);
    EXPECT_EQ(gProfile.achievementLevel[0], 1);
    gProfile.currentLevel = 0;
    // The flags report a rise in this call, not the level held, so a further gold win leaves both
    // false.
    r = Win(90000.0f, 10);
    EXPECT_FALSE(r.seahorse) << "still level 1";
    EXPECT_FALSE(r.dolphin);

    CompletedLevel hog;
    hog.hiddenObjectTurtle = true;
    // Cleared so that neither score nor time left adds anything; a single hidden object win is
    // enough for the turtle.
    gProfile.levelScore = 0;
    gProfile.timeLeft = 0;
    r = RecordCompletedLevel(hog);
    EXPECT_EQ(gProfile.hogBadgeWins, 1);
    EXPECT_TRUE(r.turtle);
    CompletedLevel chain;
    chain.chainBadgeRaised = true;
    EXPECT_TRUE(RecordCompletedLevel(chain).seastar);
}

TEST_F(Records, TheTopTenTakesANewTotalInItsPlace) {
    // Rank counts from 1, with -1 for the tenth place, for no entry and for a place that did not
    // change. A lower entry of the same player is removed, so the entries between shift down and
    // P9 keeps its place. A higher one stays, so P1 stands in the table twice and P9 drops off.
    const struct {
        const char* what;
        const char* player;
        int total;
        int rank;
        const char* table;
    } cases[] = {
        {"a new name between", "Ann", 650, 5,
         "P0:1000 P1:900 P2:800 P3:700 Ann:650 P4:600 P5:500 P6:400 P7:300 P8:200 "},
        {"ties stay above", "Ann", 700, 5,
         "P0:1000 P1:900 P2:800 P3:700 Ann:700 P4:600 P5:500 P6:400 P7:300 P8:200 "},
        {"the top", "Ann", 5000, 1,
         "Ann:5000 P0:1000 P1:900 P2:800 P3:700 P4:600 P5:500 P6:400 P7:300 P8:200 "},
        {"the tenth place shows no rank", "Ann", 150, -1,
         "P0:1000 P1:900 P2:800 P3:700 P4:600 P5:500 P6:400 P7:300 P8:200 Ann:150 "},
        {"below them all", "Ann", 50, -1,
         "P0:1000 P1:900 P2:800 P3:700 P4:600 P5:500 P6:400 P7:300 P8:200 P9:100 "},
        // The player's own lower entry goes; the filler takes the last place.
        {"moving up", "P6", 850, 3,
         "P0:1000 P1:900 P6:850 P2:800 P3:700 P4:600 P5:500 P7:300 P8:200 P9:100 "},
        {"the same place again", "P6", 450, -1,
         "P0:1000 P1:900 P2:800 P3:700 P4:600 P5:500 P6:450 P7:300 P8:200 P9:100 "},
        {"a higher entry of the player stays", "P1", 450, 7,
         "P0:1000 P1:900 P2:800 P3:700 P4:600 P5:500 P1:450 P6:400 P7:300 P8:200 "},
    };
    for (const auto& c : cases) {
        // The framework calls SetUp once per test, but each case may change the global table, so
        // it is rebuilt here.
        SetUp();
        EXPECT_EQ(EnterTopTen(c.total, c.player), c.rank) << c.what;
        EXPECT_EQ(Table(), c.table) << c.what;
    }
    // The filler entry after a removal.
    SetUp();
    EnterTopTen(50, "P3");  // lower than the player's 700: nothing leaves
    EXPECT_EQ(Table(), "P0:1000 P1:900 P2:800 P3:700 P4:600 P5:500 P6:400 P7:300 P8:200 P9:100 ");
    SetUp();
    // Ann's old 100 in the last place goes as 950 enters second; the others move down and P8 ends
    // the table.
    std::strcpy(gSave.top10Name[9], "Ann");
    EnterTopTen(950, "Ann");
    EXPECT_EQ(Table(), "P0:1000 Ann:950 P1:900 P2:800 P3:700 P4:600 P5:500 P6:400 P7:300 P8:200 ");
    SetUp();
    std::strcpy(gSave.top10Name[2], "Ann");  // Ann 800
    gSave.top10Score[9] = 100;
    // 850 still lies between 900 and 700, so Ann's 800 is replaced where it stands.
    EnterTopTen(850, "Ann");
    EXPECT_EQ(Table(), "P0:1000 P1:900 Ann:850 P3:700 P4:600 P5:500 P6:400 P7:300 P8:200 P9:100 ");
}

}  // namespace
