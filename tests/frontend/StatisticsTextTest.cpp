/*
 * Checks the lines TopTenLines, LevelRecordsRow and MinutesSeconds make from a save block and a
 * player profile. The fixture rebuilds both blocks before each test: a table falling from 1000 to
 * 100 and a player total of 42. A test then sets names or records and compares the returned text,
 * score and highlight, so a score of 42 shows that a line came from the profile and 100 that it
 * came from the table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "frontend/StatisticsText.h"
#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"

namespace {

class StatisticsText : public ::testing::Test {
protected:
    void SetUp() override {
        // Zeroed blocks give terminated names and level records of 0, which LevelRows relies on
        // for its "--:--" and "--".
        std::memset(&save, 0, sizeof save);
        std::memset(&profile, 0, sizeof profile);
        const char* names[] = {"Ann", "Bo", "Cy", "Di", "Ed", "Flo", "Gus", "Hal", "Ivy", "Jo"};
        for (int r = 0; r < kTopTenCount; ++r) {
            std::strcpy(save.top10Name[r], names[r]);
            // Place r gets 1000 - 100r, so Jo at r = 9 holds 100, distinct from the profile's 42.
            save.top10Score[r] = 1000 - r * 100;
        }
        profile.totalScore = 42;
    }
    void Name(const char* name) { std::strcpy(profile.playerName, name); }
    SaveBlock save;
    ProfileBlock profile;
};

TEST_F(StatisticsText, PlayerOutsideTheFirstNineIsTheTenthLine) {
    for (const char* player : {"Zed", "Jo"}) {  // Jo holds the tenth place
        Name(player);
        const auto lines = TopTenLines(save, profile);
        EXPECT_EQ(lines[0].text, "1. Ann");
        EXPECT_EQ(lines[8].text, "9. Ivy");
        for (int r = 0; r < 9; ++r) EXPECT_FALSE(lines[size_t(r)].highlighted) << r;
        EXPECT_EQ(lines[9].text, std::string("10. ") + player);
        EXPECT_EQ(lines[9].score, 42);
        EXPECT_TRUE(lines[9].highlighted);
    }
}

TEST_F(StatisticsText, PlayerAmongTheNineIsHighlightedInPlace) {
    Name("Cy");
    std::strcpy(save.top10Name[5], "Cy");  // twice in the table: both lines
    const auto lines = TopTenLines(save, profile);
    EXPECT_TRUE(lines[2].highlighted);
    EXPECT_TRUE(lines[5].highlighted);
    EXPECT_FALSE(lines[3].highlighted);
    EXPECT_EQ(lines[9].text, "10. Jo");
    EXPECT_EQ(lines[9].score, 100);
    EXPECT_FALSE(lines[9].highlighted);
}

TEST_F(StatisticsText, NamesStopAtTheirFieldAndAreNeverFormats) {
    // Fills the field to its last byte, so a plain string read would run on into the next name; 63
    // letters are expected back.
    std::memset(save.top10Name[0], 'A', kRecordTextSize);  // no terminator
    std::strcpy(save.top10Name[1], "%s%n%d");
    Name("Zed");
    const auto lines = TopTenLines(save, profile);
    EXPECT_EQ(lines[0].text, "1. " + std::string(63, 'A'));
    EXPECT_EQ(lines[1].text, "2. %s%n%d");
}

TEST_F(StatisticsText, LevelRows) {
    std::strcpy(save.bestTimeName[4], "Ann");
    std::strcpy(save.bestScoreName[4], "Bo");
    // 125.9 is 2 * 60 + 5 with the fraction dropped, hence "02:05" and not "02:06".
    save.bestTime[4] = 125.9f;
    save.bestScore[4] = 4300;
    LevelRecordRow row = LevelRecordsRow(4, save, profile);
    EXPECT_EQ(row.level, "5.");
    EXPECT_EQ(row.yourTime, "--:--");  // never completed
    EXPECT_EQ(row.yourScore, "--");
    EXPECT_EQ(row.bestTime, "02:05 - Ann");
    EXPECT_EQ(row.bestScore, "4300 - Bo");
    profile.levelBestTime[4] = 61.5f;
    profile.levelBestScore[4] = 950;
    row = LevelRecordsRow(4, save, profile);
    EXPECT_EQ(row.yourTime, "01:01");
    EXPECT_EQ(row.yourScore, "950");
    EXPECT_EQ(LevelRecordsRow(79, save, profile).level, "80.");
}

// Negative times and NaN count as 0, and infinity stops at the largest 32-bit int: 35791394 * 60 +
// 7 = 2147483647. Minutes may take more than two digits.
TEST(MinutesSeconds, WholeSecondsAndOutOfRangeTimes) {
    const struct {
        float seconds;
        const char* expected;
    } cases[] = {
        {0.0f, "00:00"},   {59.99f, "00:59"}, {60.0f, "01:00"},
        {6000.0f, "100:00"}, {-5.0f, "00:00"}, {std::nanf(""), "00:00"},
        {std::numeric_limits<float>::infinity(), "35791394:07"},
    };
    for (const auto& c : cases) EXPECT_EQ(MinutesSeconds(c.seconds), c.expected) << c.seconds;
}

}  // namespace
