// The generated level map content: a level list of all 80 levels that the
// game reads as written, each naming a level file that is there, the kinds
// where the story needs them, pearls apart from one another, and every
// text the map looks up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "aquarium/DepthToScreen.h"
#include "frontend/LevelList.h"
#include "game/cGame.h"
#include "tools/contentgen/content/Content.h"
#include "tools/contentgen/content/MapLevels.h"

using namespace contentgen;

namespace {

// The game content is built once and shared by all the tests here, together with the level list
// parsed from it. Nothing resets either between tests, so a test must only read them.
class MapContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        game_ = new GameFolder();
        std::string error;
        ASSERT_TRUE(BuildGameContent(*game_, &error)) << error;
        const std::vector<uint8_t>* list = game_->File(Source::Data, kLevelListFile);
        ASSERT_NE(list, nullptr);
        // The parser takes characters and a length, so the file's bytes are copied into a string
        // first.
        std::string text(list->begin(), list->end());
        levels_ = new std::vector<LevelRecord>(ParseLevelList(text.data(), int(text.size())));
    }
    static void TearDownTestSuite() {
        delete game_;
        delete levels_;
        game_ = nullptr;
        levels_ = nullptr;
    }
    static GameFolder* game_;
    static std::vector<LevelRecord>* levels_;
};
GameFolder* MapContent::game_ = nullptr;
std::vector<LevelRecord>* MapContent::levels_ = nullptr;

TEST_F(MapContent, EveryLevelIsListedWithItsFile) {
    // An assertion, because the fixed indices further down need the list to be that long.
    ASSERT_EQ(levels_->size(), 80u);
    for (size_t i = 0; i < levels_->size(); ++i) {
        const LevelRecord& r = (*levels_)[i];
        char id[8];
        // Ids count from 1 with two digits: index 0 is "01" and index 79 is "80".
        std::snprintf(id, sizeof id, "%02d", int(i) + 1);
        EXPECT_STREQ(r.id, id);
        EXPECT_NE(r.gameKind, GAME_KIND_NONE) << id;
        // 59 characters and the closing zero fill 60 bytes. The name in the list has no extension;
        // ".lvl" is added for the lookup below.
        EXPECT_LE(std::string(r.file).size(), 59u) << "the level screen's name buffer";
        EXPECT_NE(game_->File(Source::Levels, std::string(r.file) + ".lvl"), nullptr) << id << ": " << r.file;
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ((*levels_)[size_t(i)].gameKind, GAME_KIND_MATH3) << "the first ones teach";
    EXPECT_EQ((*levels_)[3].gameKind, GAME_KIND_HOG) << "the hidden-object introduction comes before index 3";
    std::set<std::string> match3Files;
    // The set keeps each file name once, so levels may share a file as long as six different ones
    // remain.
    for (const LevelRecord& r : *levels_)
        if (r.gameKind == GAME_KIND_MATH3) match3Files.insert(r.file);
    EXPECT_GE(match3Files.size(), 6u) << "the match-3 levels vary";
}

// Where they lie on the sand and in sight of the player, the pearls'
// pictures tell (MapPearlPlacesTest); here, that no two of them meet.
TEST_F(MapContent, PearlsLieApartFromOneAnother) {
    gAquariumScale = kMapSceneScale;
    for (size_t i = 0; i < levels_->size(); ++i) {
        const LevelRecord& a = (*levels_)[i];
        float sa = 0.0f;
        const float ya = DepthToScreen(0.0f, a.pearlZ, &sa);
        for (size_t j = i + 1; j < levels_->size(); ++j) {
            const LevelRecord& b = (*levels_)[j];
            float sb = 0.0f;
            const float yb = DepthToScreen(0.0f, b.pearlZ, &sb);
            // A resting pearl is about 0.7 x 0.8 x 64 = 36 pixels across at depth scale 1.
            const float reach = 18.0f * (sa + sb) * 0.7f;
            EXPECT_GT(std::hypot(a.pearlX - b.pearlX, ya - yb), reach) << i << " and " << j;
        }
    }
    gAquariumScale = 1100.0f;
}

TEST_F(MapContent, EveryTextTheMapSaysIsThere) {
    // The names of both scripts go into one set, so a text may be declared in either.
    std::set<std::string> texts;
    for (const char* script : {"map_texts.zev", "level_texts.zev"})
        for (const DeclaredName& n : game_->Script(Source::Lang, script).Names()) texts.insert(n.name);
    for (const char* key : {"MapDialog_ContinueSavedGame", "MapDialog_HiIAmVenka", "MapDialog_Timeless",
                            "MapDialog_TimelessWarn", "MapDialog_SeeTheAchievements", "Hint_Menu", "Hint_Play",
                            "Hint_Help", "Hint_Settings", "Hint_NewGame", "Hint_Achivments"})
        EXPECT_TRUE(texts.count(key)) << key;
    for (int n = 1; n <= 80; ++n)
        for (const char* prefix : {"LevelName_", "MapDialog_Before_Level_", "MapDialog_After_Level_"}) {
            // The longest key, "MapDialog_Before_Level_80", takes 26 bytes with its closing zero.
            char key[64];
            std::snprintf(key, sizeof key, "%s%02d", prefix, n);
            EXPECT_TRUE(texts.count(key)) << key;
        }
}

}  // namespace
