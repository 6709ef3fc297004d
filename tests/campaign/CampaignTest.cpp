// The sample campaign played as a player plays it, on the headless backend
// from a fresh player folder: the splash pictures, the loading screen, the
// first-run name, the opening comic, the map, the levels with their comics
// before and after, the statistics with their records table, and the end
// through the main menu's quit question and the exit screen. The first ten
// levels and every level a comic belongs to are played in full; the map's
// typed code opens the rest, as it opens them for a player. A second run
// stops after a few levels and a new process carries on from the files.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "CampaignPlayer.h"
#include "GameCopy.h"
#include "RoadApp.h"
#include "aquarium/cAquarium.h"
#include "engine/resources/druxMusicMgr.h"
#include "game/LevelRecords.h"
#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"
#include "game/cGame.h"
#include "launch/ScreenIds.h"

namespace {

// The story's comics by level index: the hidden-object introduction before
// index 3, the briefings before 5 and 30, the finals after 56 and 79.
const std::vector<int> kFullCampaign = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 30, 56, 79};

template <typename Record>
Record ReadRecord(const std::filesystem::path& file) {
    Record r{};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(&r), sizeof r);
    if (in.gcount() != std::streamsize(sizeof r)) r = Record{};
    return r;
}

// Where a second process finds the game and the player files of the first.
constexpr const char* kGameVariable = "TAVRIL_CAMPAIGN_GAME";

class Campaign : public HeadlessEngine {
protected:
    void TearDown() override {
        // What the game keeps to the end of the process goes with the test.
        delete gMusicMgr;
        gMusicMgr = nullptr;
        delete gAquarium;
        gAquarium = nullptr;
    }

    // Plays until the game ends itself; true when it started and ended
    // through its exit screen within the game time given.
    bool Play(test::CampaignPlayer& player, int minutes) {
        // A device that mixes only when asked: tracks play and fade without
        // ever ending, and nothing is heard.
        backend().SetAudioOutput(sys::AudioOutput::Loopback);
        backend().SetDesktopSize(1024, 768);
        test::RoadApp app(backend());
        app.frameLimit = 60 * 60 * minutes;
        app.driver = [&player](test::RoadApp& a) { return player.Act(a); };
        const bool ran = app.Run(nullptr, "Tavril");
        EXPECT_LT(app.frames, app.frameLimit) << "the campaign did not end in " << minutes << " minutes of play";
        return ran && player.exitScreen;
    }

    static ProfileBlock SavedProfile(const std::filesystem::path& players) {
        return ReadRecord<ProfileBlock>(players / "User_0.dat");
    }
    static SaveBlock SavedSave(const std::filesystem::path& players) {
        return ReadRecord<SaveBlock>(players / "user.cfg");
    }
};

TEST_F(Campaign, FromAFreshPlayerFolderToTheFinalComicAndTheExitScreen) {
    test::GameCopy copy;
    ASSERT_EQ(copy.Error(), "");
    test::CampaignPlayer player("Marina", kFullCampaign);
    ASSERT_TRUE(Play(player, 90));

    EXPECT_EQ(player.played, kFullCampaign);
    EXPECT_EQ(player.comics, (std::vector<int>{SCREEN_INTRO, SCREEN_HOGINTRO, SCREEN_BRIEFING1, SCREEN_BRIEFING2,
                                               SCREEN_FINAL1, SCREEN_FINAL2}));
    EXPECT_TRUE(player.statisticsSeen);
    EXPECT_TRUE(player.detailsSeen);
    EXPECT_EQ(player.unlocks, 1);
    std::set<int> kinds;
    for (const auto& [level, kind] : player.kindOf) kinds.insert(kind);
    EXPECT_EQ(kinds, (std::set<int>{GAME_KIND_MATH3, test::CampaignPlayer::kDuel, GAME_KIND_HOG, GAME_KIND_MEMORY,
                                    GAME_KIND_PUZZLE}))
        << "every kind of level played";

    const ProfileBlock p = SavedProfile(copy.Players());
    const SaveBlock s = SavedSave(copy.Players());
    EXPECT_STREQ(p.playerName, "Marina");
    EXPECT_EQ(s.currentSlot, 0);
    EXPECT_EQ(p.levelsReached, kLevelCount);
    int cups = 0;
    for (int i : kFullCampaign) {
        SCOPED_TRACE("level index " + std::to_string(i));
        EXPECT_GE(p.levelCup[i], CUP_BRONZE);
        EXPECT_GT(p.levelBestTime[i], 0.0f);
        // The mini-games score nothing of their own.
        if (player.kindOf[i] == GAME_KIND_MATH3 || player.kindOf[i] == test::CampaignPlayer::kDuel) {
            EXPECT_GT(p.levelBestScore[i], 0);
        }
        ++cups;
    }
    EXPECT_EQ(p.bronzeCups + p.silverCups + p.goldCups, cups);
    for (int flag : {0, 2, 3, 4, 5, 6}) EXPECT_EQ(p.storyFlags[flag], 1) << "story flag " << flag;
    bool ranked = false;
    for (int r = 0; r < kTopTenCount; ++r)
        ranked = ranked || (std::strcmp(s.top10Name[r], "Marina") == 0 && s.top10Score[r] == p.totalScore);
    EXPECT_TRUE(ranked) << "the player's total score of " << p.totalScore << " in the top ten";
}

// The second half of the run below, in a process of its own: it finds the
// first half's folder in the environment.
TEST_F(Campaign, DISABLED_CarriesOnInANewProcess) {
    const char* game = std::getenv(kGameVariable);
    ASSERT_NE(game, nullptr);
    std::filesystem::current_path(game);
    std::memset(&gSave, 0, sizeof gSave);
    std::memset(&gProfile, 0, sizeof gProfile);
    test::CampaignPlayer player("Marina", {3, 4});
    ASSERT_TRUE(Play(player, 30));
    EXPECT_EQ(player.played, (std::vector<int>{3, 4}));
    EXPECT_EQ(player.comics, (std::vector<int>{SCREEN_HOGINTRO})) << "no opening comic a second time";
}

TEST_F(Campaign, ASecondRunCarriesOnFromTheSavedProfile) {
    test::GameCopy copy;
    ASSERT_EQ(copy.Error(), "");
    test::CampaignPlayer first("Marina", {0, 1, 2});
    ASSERT_TRUE(Play(first, 30));
    ASSERT_EQ(first.played, (std::vector<int>{0, 1, 2}));

    const std::string command = "'" + std::filesystem::read_symlink("/proc/self/exe").string() +
                                "' --gtest_also_run_disabled_tests --gtest_filter=Campaign.DISABLED_CarriesOnInANewProcess";
    setenv(kGameVariable, copy.Game().c_str(), 1);
    const int status = std::system(command.c_str());
    unsetenv(kGameVariable);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the second process";

    const ProfileBlock p = SavedProfile(copy.Players());
    EXPECT_EQ(p.levelsReached, 5);
    EXPECT_EQ(p.currentLevel, 5);
    for (int i = 0; i < 5; ++i) EXPECT_GT(p.levelBestTime[i], 0.0f) << "level index " << i;
}

}  // namespace
