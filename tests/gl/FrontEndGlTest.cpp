// The front end's screens drawn on the OpenGL device (offscreen) from the
// generated content: the logo card, the loading screen, the main menu with
// its oyster open, and the options and player-slot windows over it. Each
// picture is left in the build folder for a person to look at
// (artifacts/frontend-*.png); a few pixels are checked where each screen's
// own pictures must be.
#include <cstdlib>
#include <filesystem>

#include "GlFixture.h"
#include "GlGameShot.h"
#include "game/SaveBlock.h"
#include "launch/ScreenIds.h"
#include "support/GeneratedGameFolder.h"
#include "support/TempFolder.h"

namespace {

class FrontEndGl : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        folder_ = test::GeneratedGameFolder(&error);
        ASSERT_FALSE(folder_.empty()) << error;
        // The runs save nothing into the tests' shared player folder.
        setenv("XDG_DATA_HOME", players_.Path().c_str(), 1);
    }
    void TearDown() override { unsetenv("XDG_DATA_HOME"); }

    // The game started on these screens (the first one replaces the logo),
    // with a player so that no name is asked for.
    test::GlGameShot Shot(std::initializer_list<int> screens, int frames, const char* artifact) {
        const test::GlGameShot shot = test::RunGameOnGl(folder_, 1024, 768, frames, [screens](CApp& app) {
            gSave.currentSlot = 0;
            if (screens.size() == 0) return;
            app.DeactivateScreen(SCREEN_LOGO);
            for (int id : screens) app.ActivateScreen(id, true);
        });
        EXPECT_EQ(shot.width, 1024);
        EXPECT_EQ(shot.height, 768);
        if (!shot.pixels.empty()) RecordProperty(artifact, shot.SavePng(artifact).string());
        return shot;
    }
    static bool Blue(uint32_t c) { return int(c & 0xFF) > int(c >> 16 & 0xFF) + 30; }
    static bool Gold(uint32_t c) {
        const int r = int(c >> 16 & 0xFF), g = int(c >> 8 & 0xFF), b = int(c & 0xFF);
        return r > 180 && g > 120 && r > b + 40;
    }

    std::filesystem::path folder_;
    test::TempFolder players_;
};

TEST_F(FrontEndGl, TheLogoCard) {
    // No splash copies in the generated folder: "logo7.jpg" comes first.
    const test::GlGameShot shot = Shot({}, 120, "frontend-logo.png");
    ASSERT_FALSE(shot.pixels.empty());
    EXPECT_TRUE(Blue(shot.At(100, 100))) << "deep water";
    int gold = 0;
    for (int x = 380; x < 640; x += 4) gold += Gold(shot.At(x, 300));
    EXPECT_GT(gold, 5) << "the golden title across the middle";
}

TEST_F(FrontEndGl, TheLoadingScreen) {
    const test::GlGameShot shot = Shot({SCREEN_LOAD}, 40, "frontend-loading.png");
    ASSERT_FALSE(shot.pixels.empty());
    EXPECT_TRUE(Blue(shot.At(60, 600)));
    EXPECT_GT(shot.Channel(184, 60, 16), 200) << "the pearl";
    int gold = 0;
    for (int x = 300; x < 720; x += 4) gold += Gold(shot.At(x, 111));
    EXPECT_GT(gold, 5) << "the title";
}

TEST_F(FrontEndGl, TheMainMenuWithItsOysterOpen) {
    // 1 s before the shell opens, 0.75 s of opening, half a second of fade.
    const test::GlGameShot shot = Shot({SCREEN_MAINMENU}, 200, "frontend-mainmenu.png");
    ASSERT_FALSE(shot.pixels.empty());
    // The six choices in a row below the oyster, medallions with gold rims:
    // the window stands at (517, 438), the buttons 628 below its top.
    for (int i = 0; i < 6; ++i) {
        const int cx = 5 + 182 + 130 * i, cy = 54 + 628;
        int gold = 0;
        for (int y = cy - 44; y < cy + 44; y += 2)
            for (int x = cx - 40; x < cx + 40; x += 2) gold += Gold(shot.At(x, y));
        EXPECT_GT(gold, 40) << "choice " << i;
    }
    EXPECT_FALSE(Gold(shot.At(1000, 60))) << "the logo button is at the top left";
    EXPECT_TRUE(Gold(shot.At(109 - 98, 54))) << "its gold rim";
}

TEST_F(FrontEndGl, TheOptionsWindowOverTheMenu) {
    const test::GlGameShot shot = Shot({SCREEN_MAINMENU, SCREEN_OPTIONS}, 90, "frontend-options.png");
    ASSERT_FALSE(shot.pixels.empty());
    EXPECT_TRUE(Gold(shot.At(512 - 218, 400))) << "the window's gold rim at its left edge";
}

TEST_F(FrontEndGl, ThePlayerSlotsOverTheMenu) {
    const test::GlGameShot shot = Shot({SCREEN_MAINMENU, SCREEN_PROFILES}, 90, "frontend-profiles.png");
    ASSERT_FALSE(shot.pixels.empty());
    EXPECT_TRUE(Gold(shot.At(517 - 248, 400))) << "the window's gold rim at its left edge";
}

}  // namespace
