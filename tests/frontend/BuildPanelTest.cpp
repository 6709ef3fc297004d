// The build panel: its buildings file, building and locking, and the strip's
// balloon and clicks on the generated content.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/draw/druxSprite.h"
#include "engine/resources/druxResMgr.h"
#include "frontend/cBuildPlace.h"
#include "game/Dialog.h"
#include "support/GeneratedContent.h"

namespace {

// Adds a scratch folder to the generated content, so a test can write its own buildings file and
// have the panel read it by name through the engine.
class BuildPanel : public GeneratedContent {
protected:
    void SetUp() override {
        // The base comes first because the mount and the panel below need the engine it sets up.
        GeneratedContent::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "tavril-build-XXXXXX").string();
        extra_ = ::mkdtemp(pattern.data());
        ASSERT_TRUE(drux().MountSource(extra_.c_str(), false));
        panel = std::make_unique<cBuildPlace>();
    }
    void TearDown() override {
        // The panel goes before the base takes down what it was built on, and the folder is
        // deleted last, after the engine that had it mounted.
        panel.reset();
        GeneratedContent::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(extra_, ignored);
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(extra_ / name) << text << "\n"; }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const BuildingRecord& b : panel->Buildings()) ids.push_back(b.id);
        return ids;
    }
    std::vector<int> StripIds() const {
        std::vector<int> ids;
        for (const auto& e : panel->Strip()) ids.push_back(e.id);
        return ids;
    }
    std::unique_ptr<cBuildPlace> panel;

private:
    std::filesystem::path extra_;
};

// The file lists ids 3, 1, 7, 1. The record list sorts them to 1, 1, 3, 7, while the strip keeps
// file order and leaves out the first 1, which has ISDEF, giving 3, 7, 1. The words between blocks
// are skipped.
TEST_F(BuildPanel, ReadsBlocksSortedByIdWithTheStripInFileOrder) {
    Write("table.hdq",
          "BUILDING 3 { NAME \"Three\" ICON \"bArchIcon\" COST 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17\n"
          "  COORDS 10 20 LOCKER 9 }\n"
          "stray words\n"
          "BUILDING 1 { NAME \"A name that runs on far past the forty-nine characters\" ISDEF 1 }\n"
          "BUILDING 7 { NAME \"Seven\" LOCKER 3 BUBBLE 100 200 50 }\n"
          "BUILDING 1 { NAME \"One again\" SPRITE \"noSuchSprite\" }");
    panel->ReadBuildings("table.hdq");
    EXPECT_EQ(Ids(), (std::vector<int>{1, 1, 3, 7}));
    EXPECT_EQ(StripIds(), (std::vector<int>{3, 7, 1})) << "default buildings are not offered";
    const auto& b = panel->Buildings();
    EXPECT_STREQ(b[0].name, "A name that runs on far past the forty-nine chara") << "49 characters kept";
    EXPECT_STREQ(b[1].name, "One again") << "equal ids keep their file order";
    EXPECT_EQ(b[1].sprite, nullptr);
    EXPECT_NE(b[2].icon, nullptr);
    EXPECT_EQ(b[2].cost[0], 1);
    EXPECT_EQ(b[2].cost[16], 17);
    EXPECT_EQ(b[2].x, 10);
    EXPECT_EQ(b[2].y, 20);
    EXPECT_EQ(b[2].locker, -1) << "a locker naming no building locks nothing";
    EXPECT_EQ(b[2].locked, 0);
    // Building 3 exists but is not built, so 7 starts locked. Its third BUBBLE value is a
    // percentage: 50 becomes a scale of 0.5.
    EXPECT_EQ(b[3].locker, 3);
    EXPECT_EQ(b[3].locked, 1);
    ASSERT_NE(b[3].bubbles, nullptr) << "the burst is made at once";
    EXPECT_FLOAT_EQ(b[3].bubbleScale, 0.5f);

    // Reading replaces the earlier lists, so a file that cannot be found leaves both of them
    // empty.
    panel->ReadBuildings("missing.hdq");
    EXPECT_TRUE(panel->Buildings().empty());
    EXPECT_TRUE(panel->Strip().empty());
}

// Whether a toggle adds or removes depends on whether the building is already built, not on the
// second argument: with false, 5 is added and 2 is later taken away.
TEST_F(BuildPanel, BuildingALockerUnlocksAndTakingItAwayLocksAgain) {
    Write("locks.hdq", "BUILDING 2 { NAME \"Key\" } BUILDING 5 { NAME \"Door\" LOCKER 2 } BUILDING 1 { NAME \"Hut\" }");
    panel->ReadBuildings("locks.hdq");
    using Ids = std::vector<int32_t>;
    panel->ToggleBuilding(5, true);
    EXPECT_EQ(panel->Built(), Ids{}) << "locked";
    panel->ToggleBuilding(42, true);
    EXPECT_EQ(panel->Built(), Ids{}) << "no such building";
    panel->ToggleBuilding(2, true);
    EXPECT_EQ(panel->FindBuilding(5)->locked, 0);
    panel->ToggleBuilding(5, false);
    panel->ToggleBuilding(1, false);
    EXPECT_EQ(panel->Built(), (Ids{1, 2, 5})) << "kept in ascending order";
    panel->ToggleBuilding(2, false);
    EXPECT_EQ(panel->Built(), (Ids{1, 5}));
    // Taking away 2 locks 5 again but does not remove it, so a building can be both built and
    // locked. The next toggle then has no effect on it.
    EXPECT_EQ(panel->FindBuilding(5)->locked, 1);
    panel->ToggleBuilding(5, false);
    EXPECT_EQ(panel->Built(), (Ids{1, 5})) << "a locked building stays as it is, built or not";
}

TEST_F(BuildPanel, HoveringAnIconShowsItsPriceAndAClickBuildsIt) {
    EXPECT_EQ(panel->Buildings().size(), 6u) << "the generated buildings";
    ASSERT_EQ(panel->Strip().size(), 5u);
    panel->Enter();
    const auto& first = panel->Strip()[0];
    EXPECT_EQ(first.x, 100);
    // The strip stands two frame corners high.
    const druxSprite* corner = gResMgr->SpriteByName("angleBorder");
    ASSERT_NE(corner, nullptr);
    // The strip ends at the bottom of a screen 768 high, and its icons sit 5 below its top edge.
    // With a corner 64 high, that would be 768 - 128 + 5 = 645.
    EXPECT_EQ(first.y, int(768 - 2 * corner->h) + 5);
    const auto& second = panel->Strip()[1];
    // One icon's width of 80 and a gap of 20 separate neighbours, so the second starts at 200.
    EXPECT_EQ(second.x, 100 + 80 + 20);
    // Aims 40 in from the icon's corner, which is half its width.
    const int x = first.x + 40, y = first.y + 40;
    Frame({test::MouseMove(x, y)}, [&] { panel->Update(0.016f); });
    ASSERT_NE(panel->Balloon().state, DIALOG_STATE_HIDDEN);
    EXPECT_EQ(panel->Balloon().kind, DIALOG_ITEM_LIST);
    EXPECT_EQ(panel->Balloon().title, panel->FindBuilding(first.id)->name);
    EXPECT_EQ(panel->Balloon().counts[2], panel->FindBuilding(first.id)->cost[2]);
    Frame({test::ButtonDown(1, x, y)}, [&] { panel->Update(0.016f); });
    // Checked before the button is released: the press alone builds.
    EXPECT_EQ(panel->Built(), std::vector<int32_t>{first.id});
    Frame({test::ButtonUp(1, x, y)}, [&] { panel->Update(0.016f); });
    Frame({test::MouseMove(500, 200)}, [&] { panel->Update(0.016f); });
    EXPECT_EQ(panel->Balloon().state, DIALOG_STATE_CLOSING);
    // Its bubbles play and, once all have gone, start over.
    BuildingRecord* built = panel->FindBuilding(first.id);
    ASSERT_NE(built->bubbles, nullptr);
    const Bubbles* burst = built->bubbles.get();
    // Steps of 0.05 s for at most 2,000 rounds, 100 s of play in all, so a burst that never ends
    // fails the test instead of hanging it. A restart shows as a different Bubbles object.
    for (int i = 0; i < 2000 && built->bubbles.get() == burst; ++i) panel->Update(0.05f);
    EXPECT_NE(built->bubbles.get(), burst);
    EXPECT_GT(built->bubbles->bubbles.Count(), 0);
}

}  // namespace
