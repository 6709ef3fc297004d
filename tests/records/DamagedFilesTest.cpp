// Files that are not what they should be: bad ones are moved aside and read
// as missing, unreadable ones are left alone and never saved over, and
// out-of-range fields are brought into range.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "RecordsFixture.h"
#include "SampleRecords.h"
#include "game/LevelRecords.h"
#include "game/PlayerFiles.h"
#include "game/SaveBlock.h"

namespace {

using DamagedFiles = RecordsTest;

// One way to damage a file's bytes. The save file test and the profile test both run the same
// table, so apply may touch only the length and the head bytes that both kinds of record have.
struct Damage {
    const char* what;
    std::function<void(std::string&)> apply;
    // True when the record must still load. The tests then expect the file to stay under its own
    // name, with nothing moved aside.
    bool loads;
};

// The length is checked from below only: a byte too few rejects the file, while the 20 extra bytes
// of the last row are ignored. The other rows spoil the head at offsets 4, 8 and 12, one at a
// time, so each check has to reject the file by itself.
const Damage kDamages[] = {
    {"one byte short", [](std::string& b) { b.pop_back(); }, false},
    {"empty", [](std::string& b) { b.clear(); }, false},
    {"a magic byte changed", [](std::string& b) { b[4] ^= 0x20; }, false},
    {"124 as first format word", [](std::string& b) { b[8] = 124; }, false},
    {"second format word changed", [](std::string& b) { b[12] = 1; }, false},
    {"longer, with a valid head", [](std::string& b) { b += std::string(20, '\x7F'); }, true},
};

// User_9.dat is good in every round, yet it is read only when the save file loads, because the
// save file names the slot. With a bad save file there is no current slot, and the profile stays
// on disk unread.
TEST_F(DamagedFiles, BadSaveFileMovedAsideAndReadAsMissing) {
    UseTexts({{"BestTop10Score_01", "5000"}, {"Emptily", "- empty -"}});
    const SaveBlock good = SampleSave(1, 9);
    const ProfileBlock player = SampleProfile(1);
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.what);
        // Each round needs an empty folder. A user.cfg.bad left from the round before would push
        // the next bad file to another name and break the exact listing below.
        std::filesystem::remove_all(Folder());
        std::string bytes = Bytes(good);
        d.apply(bytes);
        WriteFile("user.cfg", bytes);
        WriteFile("User_9.dat", Bytes(player));

        // Only one capture of stderr can run at a time, so it is fetched before the checks and
        // before the continue further down.
        testing::internal::CaptureStderr();
        LoadSave();
        const std::string said = testing::internal::GetCapturedStderr();

        if (d.loads) {
            EXPECT_EQ(Bytes(gSave), Bytes(good)) << "only the record's bytes count";
            EXPECT_EQ(Bytes(gProfile), Bytes(player));
            EXPECT_EQ(ReadFile("user.cfg"), bytes) << "left as it is";
            EXPECT_EQ(said, "");
            continue;
        }
        EXPECT_EQ(Listing(), "User_9.dat user.cfg.bad");
        EXPECT_EQ(ReadFile("user.cfg.bad"), bytes) << "moved aside unchanged";
        EXPECT_NE(said.find((Folder() / "user.cfg.bad").string()), std::string::npos) << said;
        // One newline means one message: the bad save file is reported once and nothing else is
        // complained about.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(gSave.currentSlot, -1) << "as if there were no save file";
        EXPECT_EQ(gSave.top10Score[0], 5000) << "fresh tables";
        EXPECT_STREQ(gProfile.playerName, "") << "a new player";
    }
}

// With .bad and .bad1 already taken, the file has to go to .bad2. The two earlier files hold short
// texts of their own, so overwriting either would show.
TEST_F(DamagedFiles, BadProfileMovedAsideNeverOverAnEarlierOne) {
    UseTexts({{"Emptily", "- empty -"}});
    const ProfileBlock good = SampleProfile(2);
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.what);
        std::filesystem::remove_all(Folder());
        WriteFile("User_2.dat.bad", "first");
        WriteFile("User_2.dat.bad1", "second");
        std::string bytes = Bytes(good);
        d.apply(bytes);
        WriteFile("User_2.dat", bytes);

        testing::internal::CaptureStderr();
        LoadProfile(2);
        const std::string said = testing::internal::GetCapturedStderr();

        if (d.loads) {
            EXPECT_EQ(Bytes(gProfile), Bytes(good));
            EXPECT_EQ(ReadFile("User_2.dat"), bytes);
            continue;
        }
        EXPECT_STREQ(gProfile.playerName, "- empty -") << "the slot reads as unused";
        EXPECT_EQ(ReadFile("User_2.dat.bad2"), bytes);
        EXPECT_EQ(ReadFile("User_2.dat.bad"), "first");
        EXPECT_EQ(ReadFile("User_2.dat.bad1"), "second");
        EXPECT_NE(said.find("User_2.dat.bad2"), std::string::npos) << said;

        // The slot can be used again; the bad file stays beside it.
        gSave = SampleSave(2, 2);
        SaveAll();
        EXPECT_EQ(ReadFile("User_2.dat"), Bytes(gProfile));
        EXPECT_EQ(ReadFile("User_2.dat.bad2"), bytes);
    }
}

// A folder under the file's name exists but cannot be read as a file. Unlike missing read rights,
// this also fails for root, so the test needs no skip.
TEST_F(DamagedFiles, UnreadableProfileLeftAloneAndNeverSavedOver) {
    UseTexts({{"Emptily", "- empty -"}});
    std::filesystem::create_directories(Folder() / "User_2.dat");  // there, but no file to read
    testing::internal::CaptureStderr();
    LoadProfile(2);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_STREQ(gProfile.playerName, "- empty -");
    EXPECT_NE(said.find("User_2.dat"), std::string::npos) << said;

    // The profile in memory is now a good one, so the refusal to save must come from the failed
    // load of slot 2 and not from what gProfile holds.
    gSave = SampleSave(0, 2);
    gProfile = SampleProfile(0);
    SaveAll();
    EXPECT_TRUE(std::filesystem::is_directory(Folder() / "User_2.dat")) << "not replaced";
    EXPECT_EQ(ReadFile("user.cfg"), Bytes(gSave)) << "the shared save still is";
    EXPECT_EQ(Listing(), "User_2.dat user.cfg");
}

TEST_F(DamagedFiles, StandInOfAnUnreadableProfileEntersNoSharedRecord) {
    UseTexts({{"Emptily", "- empty -"}});
    const SaveBlock save = SampleSave(1, 0);
    const struct {
        const char* what;
        bool readable;
    } profiles[] = {{"a readable profile: every record is the player's", true},
                    {"a profile that is a folder: its stand-in enters none", false}};
    for (const auto& p : profiles) {
        SCOPED_TRACE(p.what);
        std::filesystem::remove_all(Folder());
        WriteFile("user.cfg", Bytes(save));
        if (p.readable)
            WriteFile("User_0.dat", Bytes(SampleProfile(0)));
        else
            std::filesystem::create_directories(Folder() / "User_0.dat");
        testing::internal::CaptureStderr();
        LoadSave();
        testing::internal::GetCapturedStderr();

        // A level won by far: a record score, a record time and the top
        // of the table.
        gProfile.timeless = 0;
        // The time used is 500000 - 490000 = 10000 milliseconds, which agrees with the 10 played
        // seconds set below.
        gProfile.levelScore = 900000;
        gProfile.timeLimit = 500000;
        gProfile.timeLeft = 490000.0f;
        CompletedLevel level;
        level.playedSeconds = 10.0f;
        const LevelResults r = RecordCompletedLevel(level);
        SaveAll();

        const int cur = p.readable ? SampleProfile(0).currentLevel : 0;
        EXPECT_EQ(r.scoreRecord, p.readable);
        EXPECT_EQ(r.timeRecord, p.readable);
        // Ranks count from 1, so rank 1 is entry 0 of the table; -1 means the result did not enter
        // it.
        EXPECT_EQ(r.topTenRank, p.readable ? 1 : -1);
        EXPECT_EQ(gSave.bestScore[cur] == 900000, p.readable);
        EXPECT_EQ(std::strcmp(gSave.top10Name[0], gProfile.playerName) == 0, p.readable) << gSave.top10Name[0];
        EXPECT_EQ(ReadFile("user.cfg"), Bytes(gSave));
        if (!p.readable) {
            // Together with the check before it, this shows that SaveAll still wrote the save
            // file, but with the same bytes that were loaded.
            EXPECT_EQ(Bytes(gSave), Bytes(save)) << "the shared records as they were";
            EXPECT_TRUE(std::filesystem::is_directory(Folder() / "User_0.dat"));
        }
    }
}

// An unreadable save file blocks the profiles too, not just user.cfg, since nobody can tell which
// slots it has in use.
TEST_F(DamagedFiles, UnreadableSaveFileMeansNothingIsSavedInThisRun) {
    std::filesystem::create_directories(Folder() / "user.cfg");
    WriteFile("User_0.dat", Bytes(SampleProfile(0)));
    testing::internal::CaptureStderr();
    LoadSave();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("user.cfg"), std::string::npos);
    EXPECT_EQ(gSave.currentSlot, -1);

    // The first-run name entry makes a player in slot 0 and saves: the
    // unread save file may well name the player in User_0.dat.
    gSave.currentSlot = 0;
    SaveAll();
    EXPECT_EQ(ReadFile("User_0.dat"), Bytes(SampleProfile(0)));
    EXPECT_TRUE(std::filesystem::is_directory(Folder() / "user.cfg"));
}

// The mode becomes read-only, so a loader that opened the file for writing as well would fail here
// and could take the profile for missing or unreadable.
TEST_F(DamagedFiles, ReadOnlyProfileIsReadNotTakenForMissing) {
    WriteFile("User_1.dat", Bytes(SampleProfile(1)));
    std::filesystem::permissions(Folder() / "User_1.dat", std::filesystem::perms::owner_read);
    LoadProfile(1);
    EXPECT_EQ(Bytes(gProfile), Bytes(SampleProfile(1)));
    EXPECT_EQ(ReadFile("User_1.dat"), Bytes(SampleProfile(1)));
}

TEST_F(DamagedFiles, ProfileWithoutReadRightsIsLeftAlone) {
    if (geteuid() == 0) GTEST_SKIP() << "read rights mean nothing to root";
    UseTexts({{"Emptily", "- empty -"}});
    WriteFile("User_4.dat", Bytes(SampleProfile(4)));
    std::filesystem::permissions(Folder() / "User_4.dat", std::filesystem::perms::none);
    testing::internal::CaptureStderr();
    LoadProfile(4);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("User_4.dat"), std::string::npos);
    EXPECT_STREQ(gProfile.playerName, "- empty -");
    // SaveAll writes to the current slot, so it must point at the unreadable profile for the
    // refusal to be tested.
    gSave.currentSlot = 4;
    SaveAll();
    // The rights come back only so that the test can read the file. They would not have protected
    // it by themselves: replacing a file by rename needs rights on the folder, not on the file.
    std::filesystem::permissions(Folder() / "User_4.dat", std::filesystem::perms::owner_read);
    EXPECT_EQ(ReadFile("User_4.dat"), Bytes(SampleProfile(4)));
}

// A value out of range does not make a file bad: it is moved to the nearest limit and the rest of
// the record is kept.
TEST_F(DamagedFiles, FieldsOutOfRangeAreBroughtIntoRange) {
    const struct {
        const char* what;
        // Both functions start from the same sample, and whole records are compared, so a repair
        // that changed any other field would fail too.
        std::function<void(ProfileBlock&)> damage, expect;
    } cases[] = {
        {"currentLevel 80", [](ProfileBlock& p) { p.currentLevel = 80; }, [](ProfileBlock& p) { p.currentLevel = 79; }},
        {"currentLevel -1", [](ProfileBlock& p) { p.currentLevel = -1; }, [](ProfileBlock& p) { p.currentLevel = 0; }},
        {"levelsReached 81", [](ProfileBlock& p) { p.levelsReached = 81; },
         [](ProfileBlock& p) { p.levelsReached = 80; }},
        {"a badge 4, a cup -1", [](ProfileBlock& p) { p.achievementLevel[3] = 4, p.levelCup[0] = -1; },
         [](ProfileBlock& p) { p.achievementLevel[3] = 3, p.levelCup[0] = 0; }},
        {"levelState 3", [](ProfileBlock& p) { p.levelState = 3; }, [](ProfileBlock& p) { p.levelState = 2; }},
        {"hasSavedGame 2", [](ProfileBlock& p) { p.hasSavedGame = 2; }, [](ProfileBlock& p) { p.hasSavedGame = 1; }},
        {"saved cells above and below",
         [](ProfileBlock& p) { p.savedCells[5] = {2, 3, 6, 4, 17}, p.savedCells[6] = {-1, -1, -1, -1, -1}; },
         [](ProfileBlock& p) { p.savedCells[5] = {1, 2, 5, 3, 16}, p.savedCells[6] = {0, 0, 0, 0, 0}; }},
        {"texts without their NUL",
         [](ProfileBlock& p) {
             // All 64 bytes are filled, leaving no room for the NUL. The loader is expected to
             // keep the first 63 and to overwrite the last.
             std::memset(p.playerName, 'x', 64), std::memset(p.levelMusic, 'm', 64);
             std::memset(p.levelAquarium, 'a', 64);
         },
         [](ProfileBlock& p) {
             std::memset(p.playerName, 'x', 63), std::memset(p.levelMusic, 'm', 63);
             std::memset(p.levelAquarium, 'a', 63);
             p.playerName[63] = p.levelMusic[63] = p.levelAquarium[63] = '\0';
         }},
    };
    for (const auto& c : cases) {
        ProfileBlock damaged = SampleProfile(5), expected = SampleProfile(5);
        c.damage(damaged);
        c.expect(expected);
        WriteFile("User_5.dat", Bytes(damaged));
        LoadProfile(5);
        EXPECT_EQ(Bytes(gProfile), Bytes(expected)) << c.what;
    }

    const struct {
        int slot, loaded;
    } slots[] = {{-5, -1}, {12, 9}, {9, 9}, {0, 0}};
    // Only slot 9 has a profile file. Slot 12 must be brought down to 9 before the profile is
    // read, or the comparison at the end of the loop would fail.
    WriteFile("User_9.dat", Bytes(SampleProfile(9)));
    for (const auto& s : slots) {
        SaveBlock save = SampleSave(6, s.slot);
        std::memset(save.top10Name[9], 'n', 64);
        std::memset(save.bestTimeName[79], 't', 64);
        std::memset(save.bestScoreName[0], 's', 64);
        WriteFile("user.cfg", Bytes(save));
        LoadSave();
        EXPECT_EQ(gSave.currentSlot, s.loaded) << s.slot;
        if (s.loaded == -1) continue;  // no player: fresh tables replace the names
        // 63 characters and the NUL fill the 64 bytes. Without the repair, strlen would run on
        // past the field.
        EXPECT_EQ(std::strlen(gSave.top10Name[9]), 63u);
        EXPECT_EQ(std::strlen(gSave.bestTimeName[79]), 63u);
        EXPECT_EQ(std::strlen(gSave.bestScoreName[0]), 63u);
        if (s.loaded == 9) {
            EXPECT_EQ(Bytes(gProfile), Bytes(SampleProfile(9))) << s.slot;
        }
    }
}

}  // namespace
