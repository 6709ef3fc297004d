// The story comics, the main menu's help pages, the credits, the statistics
// panels and the build panel as the game draws them on the OpenGL device
// (offscreen), reached by clicks as a player reaches them. The pictures are
// left in the build folder for a person to look at: artifacts/screen-*.png.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "GlFixture.h"
#include "GlGameShot.h"
#include "aquarium/cAquarium.h"
#include "engine/core/druxWidget.h"
#include "frontend/cAbout.h"
#include "frontend/cAchieve.h"
#include "frontend/cBuildPlace.h"
#include "frontend/cHiScore.h"
#include "game/Button.h"
#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"
#include "launch/ScreenIds.h"
#include "support/GeneratedGameFolder.h"
#include "support/HeadlessEngine.h"

namespace {

using Frames = std::function<void(CApp&, test::GlTestBackend&, int)>;

void Click(test::GlTestBackend& gl, int x, int y) {
    gl.events.push_back(test::MouseMove(x, y));
    gl.events.push_back(test::ButtonDown(1, x, y));
}
void Release(test::GlTestBackend& gl, int x, int y) { gl.events.push_back(test::ButtonUp(1, x, y)); }

// A click lasts a few frames: pressed in one, released two later.
Frames Clicks(std::vector<std::tuple<int, int, int>> at) {
    return [at](CApp&, test::GlTestBackend& gl, int frame) {
        for (auto [f, x, y] : at) {
            if (frame == f) Click(gl, x, y);
            if (frame == f + 2) Release(gl, x, y);
        }
    };
}

test::GlGameShot Shot(int frames, std::function<void(CApp&)> setUp, Frames eachFrame = {}) {
    std::string error;
    const std::filesystem::path folder = test::GeneratedGameFolder(&error);
    EXPECT_FALSE(folder.empty()) << error;
    return test::RunGameOnGl(folder, 1024, 768, frames, std::move(setUp), std::move(eachFrame));
}

// Caption ink (the game's 0x002771) on the cream of its box: both must be
// there, so neither the picture's water nor a box without text passes.
bool CaptionIn(const test::GlGameShot& shot, int x0, int y0, int x1, int y1) {
    int ink = 0, cream = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const int r = shot.Channel(x, y, 16), g = shot.Channel(x, y, 8), b = shot.Channel(x, y, 0);
            ink += r < 40 && g < 60 && b > 80;
            cream += r > 230 && g > 215 && b > 160;
        }
    return ink > 40 && cream > 200;
}

bool Yellow(const test::GlGameShot& shot, int x, int y) {
    return shot.Channel(x, y, 16) > 200 && shot.Channel(x, y, 8) > 200 && shot.Channel(x, y, 0) < 120;
}

constexpr int kButtonX = 948, kButtonY = 726;

TEST(ClosingScreensGl, ComicPagesWithTheirCaptionsInTheirBoxes) {
    const struct {
        int screen;
        const char* file;
        int boxX, boxY;  // inside a caption's box, under its text
    } comics[] = {
        {SCREEN_HOGINTRO, "screen-comic-hogintro.png", 575, 190},
        {SCREEN_BRIEFING1, "screen-comic-briefing1.png", 390, 80},
        {SCREEN_BRIEFING2, "screen-comic-briefing2.png", 390, 76},
        {SCREEN_FINAL1, "screen-comic-final1.png", 190, 236},
        {SCREEN_FINAL2, "screen-comic-final2.png", 375, 446},
        {SCREEN_INTRO, "screen-comic-intro-page1.png", 244, 18},
    };
    for (const auto& c : comics) {
        const test::GlGameShot shot = Shot(40, [&](CApp& app) { app.ActivateScreen(c.screen, true); },
                                           Clicks({{2, 300, 300}}));
        ASSERT_EQ(shot.width, 1024);
        RecordProperty(c.file, shot.SavePng(c.file).string());
        EXPECT_TRUE(CaptionIn(shot, c.boxX - 90, c.boxY - 14, c.boxX + 90, c.boxY + 14)) << c.file;
    }
}

TEST(ClosingScreensGl, TheOpeningComicsSecondPage) {
    // Page 1 whole, Next, then (after half a second) page 2 whole.
    const test::GlGameShot shot = Shot(110, [](CApp& app) { app.ActivateScreen(SCREEN_INTRO, true); },
                                       Clicks({{2, 300, 300}, {30, kButtonX, kButtonY}, {70, 300, 300}}));
    RecordProperty("page2", shot.SavePng("screen-comic-intro-page2.png").string());
    EXPECT_TRUE(CaptionIn(shot, 377 - 120, 440, 377 + 120, 470)) << "Intro_10";
}

TEST(ClosingScreensGl, TheMainMenusHelpPages) {
    auto open = [](CApp& app) {
        app.ActivateScreen(SCREEN_MAINMENU, true);
        app.ActivateScreen(SCREEN_MMHELP, true);
    };
    const test::GlGameShot first = Shot(40, open, Clicks({{2, 300, 300}}));
    RecordProperty("help1", first.SavePng("screen-help-page1.png").string());
    const test::GlGameShot second = Shot(100, open, Clicks({{2, 300, 300}, {30, kButtonX, kButtonY}, {70, 300, 300}}));
    RecordProperty("help2", second.SavePng("screen-help-page2.png").string());
    // The page stands in its frame over the comic background: light paper
    // inside, the dark blue background outside.
    for (const test::GlGameShot* s : {&first, &second}) {
        EXPECT_GT(s->Channel(880, 300, 16), 200);
        EXPECT_LT(s->Channel(40, 400, 16), 80);
    }
}

TEST(ClosingScreensGl, TheCreditsRollOverTheirScene) {
    const test::GlGameShot shot = Shot(20, [](CApp& app) {
        app.ActivateScreen(SCREEN_ABOUT, true);
        app.about->scroll = 420.0f;  // well into the roll
    });
    RecordProperty("credits", shot.SavePng("screen-credits.png").string());
    int green = 0;
    for (int y = 60; y < 700; ++y)
        for (int x = 300; x < 724; ++x)
            green += shot.Channel(x, y, 8) > 180 && shot.Channel(x, y, 16) < 160 && shot.Channel(x, y, 0) > 120;
    EXPECT_GT(green, 100) << "green headlines";
}

// The level map stand-in: the map's scene with the statistics panel over it.
class StatisticsScreen : public druxWidget {
public:
    void Enter() override {
        gAquarium->LoadAquarium("map");
        panel = std::make_unique<cAchieve>();
        panel->SetBadgeLevels(1, 2, 0, 3);
        panel->Open();
    }
    bool Update(float dt) override {
        gAquarium->Update(dt);
        if (panel) panel->Update(dt);
        return false;
    }
    bool Draw() override {
        gAquarium->Draw();
        if (panel) panel->Draw();
        return false;
    }
    std::unique_ptr<cAchieve> panel;
};

constexpr int kStatisticsScreen = 100;

TEST(ClosingScreensGl, TheStatisticsPanelAndItsRecordsTable) {
    StatisticsScreen screen;
    int state = -1;
    auto open = [&](CApp& app) {
        std::strcpy(gProfile.playerName, "Tavril");
        gProfile.totalScore = 23450;
        gProfile.bronzeCups = 3, gProfile.silverCups = 5, gProfile.goldCups = 12;
        gProfile.levelBestTime[2] = 83.0f;
        gProfile.levelBestScore[2] = 4120;
        app.AddScreen(&screen, kStatisticsScreen);
        app.ActivateScreen(kStatisticsScreen, true);
    };
    // The panel goes with the last frame, after the picture was read and
    // while the platform it holds pictures of is still open.
    auto run = [&](int frames, int detailsAt) {
        return Shot(frames, open, [&, frames, detailsAt](CApp&, test::GlTestBackend& gl, int frame) {
            if (frame == detailsAt) Click(gl, 512 - 255, 370 + 25);
            if (frame == detailsAt + 2) Release(gl, 512 - 255, 370 + 25);
            if (frame == frames - 1) {
                state = screen.panel->state;
                screen.panel.reset();
            }
        });
    };
    // Opened and every item revealed after about four seconds.
    const test::GlGameShot panel = run(260, -10);
    RecordProperty("statistics", panel.SavePng("screen-statistics.png").string());
    EXPECT_EQ(state, cAchieve::kOpen);
    EXPECT_GT(panel.Channel(26, 400, 16), 150) << "the panel's gold rim at its left";
    EXPECT_GT(panel.Channel(26, 400, 8), 100);
    const test::GlGameShot records = run(300, 255);
    RecordProperty("records", records.SavePng("screen-records.png").string());
    EXPECT_EQ(state, cAchieve::kRecordsShown);
    int yellow = 0;
    for (int y = 280; y < 500; ++y)
        for (int x = 190; x < 840; ++x) yellow += Yellow(records, x, y);
    EXPECT_GT(yellow, 200) << "the rows of the records table";
}

TEST(ClosingScreensGl, TheBuildPanelWithTwoBuildingsAndAPrice) {
    const test::GlGameShot shot = Shot(
        30,
        [](CApp& app) {
            app.ActivateScreen(SCREEN_BUILDPLACE, true);
            app.buildPlace->ToggleBuilding(1, true);
            app.buildPlace->ToggleBuilding(3, true);
        },
        [](CApp& app, test::GlTestBackend& gl, int frame) {
            // Over the second icon of the strip.
            if (frame == 2)
                gl.events.push_back(test::MouseMove(app.buildPlace->Strip()[1].x + 40, app.buildPlace->Strip()[1].y + 40));
        });
    RecordProperty("build", shot.SavePng("screen-build-panel.png").string());
    EXPECT_GT(shot.Channel(512, 755, 0), shot.Channel(512, 755, 16) + 40) << "the blue strip along the bottom";
}

}  // namespace
