// The front end's screens drawn on the OpenGL device (offscreen) from the
// generated content: the logo card, the loading screen, the main menu with
// its oyster open, the options and player-slot windows over it, and every
// frame of the menu's return from its help pages and from the credits. Each
// picture is left in the build folder for a person to look at
// (artifacts/frontend-*.png); a few pixels are checked where each screen's
// own pictures must be.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "GlFixture.h"
#include "GlGameShot.h"
#include "aquarium/OysterObj.h"
#include "engine/gui/GUIWindow.h"
#include "engine/platform/render/ScreenProjection.h"
#include "frontend/cMainMenu.h"
#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"
#include "launch/ScreenIds.h"
#include "support/GeneratedGameFolder.h"
#include "support/HeadlessEngine.h"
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

// The water at the top left of the menu, around the place of the "on the
// web" plate (x 9-209, y 15-93) and left of the title: nothing of the menu
// has its place there, and the sea is blue-green in any light. Logical
// pixels.
constexpr int kWaterColumns = 300, kWaterRows = 40;
bool InTheOpenWater(float x, float y) {
    return x < float(kWaterColumns) && (y < 12.0f || (y < float(kWaterRows) && x >= 216.0f));
}

struct OpenWater {
    int pixels = 0;
    int stray = 0;  // neither dark nor blue-green: white or grey text, gold rims, pictures, whatever the fade
    int lit = 0;    // the sea in full light
};

// The back buffer's pixels over the top left kWaterColumns x kWaterRows,
// at scale back-buffer pixels to the logical one.
OpenWater LookAtTheOpenWater(const std::vector<uint32_t>& pixels, int width, float scale) {
    OpenWater water;
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (!InTheOpenWater(float(i % size_t(width)) / scale, float(i / size_t(width)) / scale)) continue;
        const int r = int(pixels[i] >> 16 & 0xFF), g = int(pixels[i] >> 8 & 0xFF), b = int(pixels[i] & 0xFF);
        ++water.pixels;
        water.stray += std::max({r, g, b}) > 30 && r + 10 >= b;
        water.lit += b > 150;
    }
    return water;
}

TEST_F(FrontEndGl, NoFrameOfTheMenusReturnDrawsALabelAwayFromItsPlace) {
    // Both screens that bring the menu back with a new scene (and so a new
    // oyster), on two desktops: the way back fades from the screen left
    // into black and from black into the menu, whose oyster opens a second
    // after it came.
    const struct {
        const char* name;
        int screen;
        int desktopW, desktopH;
        const char* artifact;  // the last frame before the oyster's window rises
    } returns[] = {
        {"from the help pages", SCREEN_MMHELP, 1024, 768, "frontend-return-from-help.png"},
        {"from the credits", SCREEN_ABOUT, 1280, 1024, "frontend-return-from-credits.png"},
    };
    for (const auto& c : returns) {
        SCOPED_TRACE(c.name);
        const Letterbox box = ComputeLetterbox(c.desktopW, c.desktopH);
        const int top = box.sideBars ? 0 : int(box.offset), left = box.sideBars ? int(box.offset) : 0;
        // Both screens' button, in the window's pixels.
        const int okX = left + int(948 * box.scale), okY = top + int(726 * box.scale);
        const int w = int(kWaterColumns * box.scale), h = int(kWaterRows * box.scale);
        int returnedAt = -1, strayFrames = 0;
        OpenWater last;
        bool menuUp = false, kept = false;
        std::string first;
        test::RunGameOnGl(
            folder_, c.desktopW, c.desktopH, 200,
            [&](CApp& app) {
                gSave.currentSlot = 0;
                std::strcpy(gProfile.playerName, "Marina");  // greeted by name on the way back
                app.DeactivateScreen(SCREEN_LOGO);
                app.ActivateScreen(SCREEN_MAINMENU, true);
                app.ActivateScreen(c.screen, true);
            },
            [&](CApp& app, test::GlTestBackend& gl, int frame) {
                gl.AdvanceClock(16);  // frames as long as a display's at least: fewer to read
                if (app.IsActive(c.screen)) {
                    // Pages shown whole, then the button, until it leads back.
                    if (frame % 12 == 0) {
                        gl.events.push_back(test::MouseMove(okX, okY));
                        gl.events.push_back(test::ButtonDown(1, okX, okY));
                    }
                    if (frame % 12 == 2) gl.events.push_back(test::ButtonUp(1, okX, okY));
                    return;
                }
                if (returnedAt < 0) returnedAt = frame;
                // What the previous frame left on the screen: the first frame
                // of the return and every one after it until the menu is up.
                if (menuUp) return;
                std::vector<uint32_t> pixels(size_t(w) * size_t(h));
                ASSERT_TRUE(gl.Gpu()->ReadScreen({left, top, w, h}, pixels.data()));
                last = LookAtTheOpenWater(pixels, w, box.scale);
                // A few for a bubble rising through.
                const bool stray = last.stray > 16;
                if (stray && first.empty())
                    first = std::to_string(last.stray) + " pixels in frame " + std::to_string(frame - returnedAt);
                strayFrames += stray;
                const OysterObj* oyster = cMainMenu::Oyster();
                if (!kept && oyster && oyster->state == OYSTER_STATE_OPENING) {
                    test::GlGameShot shot;
                    gl.DrawableSize(&shot.width, &shot.height);
                    shot.pixels.assign(size_t(shot.width) * size_t(shot.height), 0);
                    gl.Gpu()->ReadScreen({0, 0, shot.width, shot.height}, shot.pixels.data());
                    RecordProperty(c.artifact, shot.SavePng(c.artifact).string());
                    kept = true;
                }
                menuUp = oyster && oyster->state == OYSTER_STATE_MENU && oyster->window->motion == 0;
            });
        ASSERT_GE(returnedAt, 0) << "the menu never came back";
        EXPECT_TRUE(menuUp) << "the oyster never opened";
        // What was read is that water, in full light once the menu is up.
        EXPECT_GT(last.lit, last.pixels * 9 / 10) << last.lit << " of " << last.pixels;
        EXPECT_EQ(strayFrames, 0) << "frames with a picture or label in the open water; the first: " << first;
    }
}

}  // namespace
