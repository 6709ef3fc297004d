// Records without files: a new save's tables from the language texts, a new
// player's defaults and "settings.txt".
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "RecordsFixture.h"
#include "game/PlayerFiles.h"
#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"

namespace {

using NewRecords = RecordsTest;

// Longer than the 63 characters that fit before the NUL in a 64-byte array; its first 63 end with
// the space before "array".
const char kLongName[] = "A name of seventy characters that does not fit in a sixty-four array";

// The text keys count from 01 and the tables from 0, so BestLevelTime_07 lands in bestTime[6] and
// BestLevelScore_80 in bestScore[79].
TEST_F(NewRecords, WithoutFilesASaveFromTheTextsAndANewPlayerAndNothingWritten) {
    WriteSettings("playerLife=25;\nplayerMana=7;\n");
    UseTexts({{"Emptily", "- empty -"},
              {"BestTop10Score_01", "5000 points"},
              {"BestTop10ScorePlayer_01", "Ann"},
              {"BestTop10ScorePlayer_10", kLongName},
              {"BestLevelTime_07", "95.5"},
              {"BestLevelTimePlayer_07", "Tim"},
              {"BestLevelScore_80", "  -777"},
              {"BestLevelScorePlayer_80", "Zed"},
              {"BestLevelScore_02", "many"}});
    // A leftover value, so that the 0 found after LoadSave proves the entry was overwritten.
    gSave.bestScore[40] = 123;  // not among the texts: stays as it was

    LoadSave();

    EXPECT_EQ(std::string(gSave.magic, 8), "TvixSave");
    EXPECT_EQ(gSave.format1, 123);
    EXPECT_EQ(gSave.format2, 463);
    EXPECT_EQ(gSave.currentSlot, -1);
    EXPECT_EQ(gSave.top10Score[0], 5000);
    EXPECT_STREQ(gSave.top10Name[0], "Ann");
    EXPECT_EQ(gSave.top10Score[2], 0) << "an undeclared rank";
    EXPECT_STREQ(gSave.top10Name[2], "");
    EXPECT_EQ(std::string(gSave.top10Name[9]), std::string(kLongName, 63)) << "cut to the array";
    EXPECT_EQ(gSave.bestTime[6], 95.5f);
    EXPECT_STREQ(gSave.bestTimeName[6], "Tim");
    EXPECT_EQ(gSave.bestScore[79], -777);
    EXPECT_STREQ(gSave.bestScoreName[79], "Zed");
    EXPECT_EQ(gSave.bestScore[1], 0) << "a text that does not begin with a number";
    EXPECT_EQ(gSave.bestScore[40], 0) << "every level's entry is written, declared or not";

    EXPECT_STREQ(gProfile.playerName, "") << "the first-run name entry names the new player";
    EXPECT_EQ(std::string(gProfile.magic, 8), "TvixUser");
    EXPECT_EQ(gProfile.playerLife, 25);
    EXPECT_EQ(gProfile.playerMana, 7);

    // currentSlot is still -1, and SaveAll writes neither file until a slot is chosen.
    SaveAll();
    EXPECT_EQ(Listing(), "") << "no player yet: nothing is written";
}

// Three ways to the defaults are compared: ProfileDefaults and a missing User_4.dat both give the
// unused slot's name, while slot -1 gives the same block with an empty name.
TEST_F(NewRecords, NewPlayerDefaultsAndTheEmptySlotDifferOnlyInTheName) {
    WriteSettings(nullptr);
    UseTexts({{"Emptily", "- empty -"}});
    ProfileDefaults();
    const ProfileBlock named = gProfile;
    LoadProfile(4);  // no User_4.dat
    EXPECT_EQ(Bytes(gProfile), Bytes(named)) << "a missing file gives the unused-slot defaults";
    LoadProfile(-1);
    const ProfileBlock unnamed = gProfile;

    EXPECT_STREQ(named.playerName, "- empty -");
    EXPECT_STREQ(unnamed.playerName, "");
    ProfileBlock renamed = unnamed;
    // The whole array is copied, not just the text, because the comparison below also covers the
    // bytes after the NUL.
    std::memcpy(renamed.playerName, named.playerName, sizeof renamed.playerName);
    EXPECT_EQ(Bytes(renamed), Bytes(named));

    // The new player's values; everything else is zero.
    ProfileBlock expected;
    // memset clears padding too, which an all-bytes comparison would otherwise see.
    std::memset(&expected, 0, sizeof expected);
    std::memcpy(expected.magic, "TvixUser", 8);
    expected.format1 = 123;
    expected.format2 = 463;
    expected.musicVolume = 0.8f;
    expected.soundVolume = 1.0f;
    expected.fullScreen = 1;
    expected.customCursor = 1;
    expected.timeLeft = 500000.0f;
    expected.timeLimit = 500000;
    expected.playerLife = 20;  // no settings.txt
    EXPECT_EQ(Bytes(unnamed), Bytes(expected));
    EXPECT_EQ(Listing(), "") << "loading writes nothing";
}

// The text must start with playerLife= at its first byte, while white space between the two
// entries may be any run or none. A present file that fails to match gives 0, not the 20 used
// without a file, and a failed life stops the reading, so mana stays 0 as well.
TEST_F(NewRecords, SettingsFileReadByScanfRules) {
    const struct {
        const char* text;  // null: no file
        int life, mana;
    } cases[] = {
        {"playerLife=25;\nplayerMana=7;\n", 25, 7},
        {"playerLife=25;playerMana=7;", 25, 7},          // one line
        {"playerLife=25;\r\nplayerMana=7;\r\n", 25, 7},  // CRLF
        {"playerLife=25;  \n\n\tplayerMana=7;", 25, 7},  // any run of white space
        {"playerLife=30;\n", 30, 0},
        {nullptr, 20, 0},
        {"\nplayerLife=25;\nplayerMana=7;\n", 0, 0},  // a blank first line
        {"playerLife=x;\nplayerMana=7;\n", 0, 0},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        WriteSettings(c.text);
        LoadProfile(-1);
        EXPECT_EQ(gProfile.playerLife, c.life) << (c.text ? c.text : "(no file)");
        EXPECT_EQ(gProfile.playerMana, c.mana) << (c.text ? c.text : "(no file)");
    }
}

// A locale that writes numbers with a decimal comma: installed, or made
// from the system's locale sources for this test alone.
bool UseDecimalCommaLocale(const std::filesystem::path& scratch) {
    // setlocale returns null for a locale that is not installed. On success it has already
    // switched the whole process, so the caller must set it back.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
        if (std::setlocale(LC_NUMERIC, name)) return true;
    const std::filesystem::path dir = scratch / "locales";
    std::filesystem::create_directories(dir);
    const std::string command = "localedef -i de_DE -f ISO-8859-1 " + (dir / "de_DE").string() + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return false;
    // The C library looks for locales in LOCPATH when setlocale runs; once loaded, the locale
    // stays in use after the variable is removed.
    setenv("LOCPATH", dir.c_str(), 1);
    const bool ok = std::setlocale(LC_NUMERIC, "de_DE") != nullptr;
    unsetenv("LOCPATH");
    return ok;
}

TEST_F(NewRecords, TableNumbersReadWithADecimalPointUnderAnyLocale) {
    if (!UseDecimalCommaLocale(Scratch().Path())) GTEST_SKIP() << "no locale with a decimal comma can be made";
    // Under a decimal comma strtod stops at the point and returns 95, not 95.5; without this check
    // the test could pass in a locale that proves nothing.
    ASSERT_EQ(std::strtod("95.5", nullptr), 95.0) << "the locale reads a point as the end of the number";
    // Scores are whole numbers, so 12345.6 is cut to 12345, and 1e2 shows that exponents are read.
    UseTexts({{"BestLevelTime_07", "95.5"}, {"BestLevelTime_08", "1e2"}, {"BestTop10Score_04", "12345.6"}});
    LoadSave();
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(gSave.bestTime[6], 95.5f);
    EXPECT_EQ(gSave.bestTime[7], 100.0f);
    EXPECT_EQ(gSave.top10Score[3], 12345);
}

}  // namespace
