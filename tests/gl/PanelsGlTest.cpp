// The level's panels and balloons as the game draws them over a level scene
// on the OpenGL device (offscreen): the result panel with a new time record,
// the help panel's first page, a board hint's balloon with the level bar's
// tool tip and its running clock, and the map bar's tool tip. The pictures are left in the build
// folder for a person to look at: artifacts/panel-*.png.
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "GlFixture.h"
#include "GlGameShot.h"
#include "aquarium/cAquarium.h"
#include "engine/core/druxWidget.h"
#include "engine/resources/druxResMgr.h"
#include "frontend/MapGui.h"
#include "game/Dialog.h"
#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"
#include "game/hud/GameGui.h"
#include "game/panels/cHelp.h"
#include "game/panels/cLevelWin.h"
#include "support/GeneratedGameFolder.h"
#include "support/HeadlessEngine.h"

namespace {

// A level's scene with whatever the test puts over it: made at Enter (when
// the resources are there), updated and drawn every frame.
class OverScene : public druxWidget {
public:
    struct Layer {
        std::function<void(float)> update;
        std::function<void()> draw;
    };
    OverScene(const char* scene, std::function<Layer()> make) : scene_(scene), make_(std::move(make)) {}
    void Enter() override {
        gAquarium->LoadAquarium(scene_);
        layer_ = make_();
    }
    bool Update(float dt) override {
        gAquarium->Update(dt);
        if (layer_.update) layer_.update(dt);
        return false;
    }
    bool Draw() override {
        gAquarium->Draw();
        if (layer_.draw) layer_.draw();
        return false;
    }
    // The layer's objects go before the platform closes.
    void Drop() { layer_ = {}; }

private:
    const char* scene_;
    std::function<Layer()> make_;
    Layer layer_;
};

constexpr int kScreen = 100;

test::GlGameShot Shot(OverScene& screen, int frames, int mouseX = -1, int mouseY = -1) {
    std::string error;
    const std::filesystem::path folder = test::GeneratedGameFolder(&error);
    EXPECT_FALSE(folder.empty()) << error;
    return test::RunGameOnGl(
        folder, 1024, 768, frames,
        [&](CApp& app) {
            app.AddScreen(&screen, kScreen);
            app.ActivateScreen(kScreen, true);
        },
        [&, frames, mouseX, mouseY](CApp&, test::GlTestBackend& gl, int frame) {
            if (frame == 2 && mouseX >= 0) gl.events.push_back(test::MouseMove(mouseX, mouseY));
            if (frame == frames - 1) screen.Drop();
        });
}

// Pixels in the rectangle that pass the test.
template <typename Test>
int Count(const test::GlGameShot& shot, int x0, int y0, int x1, int y1, Test test) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += test(shot.Channel(x, y, 16), shot.Channel(x, y, 8), shot.Channel(x, y, 0));
    return n;
}

TEST(PanelsGl, TheResultPanelWithANewTimeRecord) {
    OverScene screen("reef", [] {
        gProfile.timeless = 0;
        gProfile.timeLimit = 300000;
        gProfile.timeLeft = 250000;
        gProfile.levelScore = 4120;
        gProfile.totalScore = 23450;
        std::strcpy(gSave.bestScoreName[2], "Captain Coral");
        auto panel = std::make_shared<cLevelWin>();
        panel->SetResults(2, 50, true, false, 4, true, false, false, false);
        panel->Open();
        return OverScene::Layer{[panel](float dt) { panel->Update(dt); }, [panel] { panel->Draw(); }};
    });
    const test::GlGameShot shot = Shot(screen, 200);
    RecordProperty("result", shot.SavePng("panel-result.png").string());
    // The red record line centred at y + 65 on the panel's dark field (the
    // panel stands centred near y 370).
    const int red = Count(shot, 380, 430, 644, 460, [](int r, int g, int b) { return r > 200 && g < 60 && b < 60; });
    const int dark = Count(shot, 380, 430, 644, 460, [](int r, int g, int b) { return r < 30 && g < 40 && b < 60; });
    EXPECT_GT(red, 150) << "the time record's line";
    EXPECT_GT(dark, 2000) << "the dark field behind it";
}

TEST(PanelsGl, TheHelpPanelsPageCoversItsPanel) {
    OverScene screen("reef", [] {
        auto help = std::make_shared<cHelp>();
        help->Open();
        return OverScene::Layer{[help](float dt) { help->Update(dt); }, [help] { help->Draw(); }};
    });
    const test::GlGameShot shot = Shot(screen, 60);
    RecordProperty("help", shot.SavePng("panel-help.png").string());
    // The page's band shows the board's own pieces: the yellow of the stars
    // and the blue and violet of the urchins on the board's tiles.
    const int star = Count(shot, 200, 220, 824, 350, [](int r, int g, int b) { return r > 220 && g > 180 && b < 90; });
    const int urchin = Count(shot, 200, 220, 824, 350, [](int r, int g, int b) { return b > 200 && r < 120 && g < 140; });
    EXPECT_GT(star, 300);
    EXPECT_GT(urchin, 100);
}

TEST(PanelsGl, AHintBalloonOnTheBoardAndTheBarsToolTip) {
    OverScene screen("reef", [] {
        gProfile.timeless = 0;
        gProfile.timeLimit = 120000;
        gProfile.timeLeft = 75000;
        auto bar = std::make_shared<GameGui>();
        auto hint = std::make_shared<Dialog>();
        bar->Show();
        hint->Show(300, 420, DIALOG_HINT, 0.7f, 0.75f, gResMgr->TextByName("PuzzleHint_Select"));
        return OverScene::Layer{[bar, hint](float dt) {
                                    bar->Update(dt, false);
                                    hint->Update(dt);
                                },
                                [bar, hint] {
                                    hint->Draw(1.0f);
                                    bar->Draw(false, false, true, true);
                                }};
    });
    // Over the Help button, whose tool tip opens below it.
    const test::GlGameShot shot = Shot(screen, 60, 88 + 22, 13 + 22);
    RecordProperty("hint", shot.SavePng("panel-hint.png").string());
    // White text on the balloon's deep blue (its body right of x 300, above
    // y 420).
    const int white = Count(shot, 380, 310, 600, 380, [](int r, int g, int b) { return r > 230 && g > 230 && b > 230; });
    const int deep = Count(shot, 380, 310, 600, 380, [](int r, int /*g*/, int b) { return b > 60 && r < 50; });
    EXPECT_GT(white, 200);
    EXPECT_GT(deep, 3000);
}

TEST(PanelsGl, TheMapBarsNewGameToolTipOnOneLine) {
    OverScene screen("map", [] {
        auto bar = std::make_shared<MapGui>();
        bar->Show();
        return OverScene::Layer{[bar](float dt) { bar->Update(dt); }, [bar] { bar->Draw(); }};
    });
    const test::GlGameShot shot = Shot(screen, 60, 62 + 22, 63 + 22);
    RecordProperty("tooltip", shot.SavePng("panel-map-tooltip.png").string());
    // The tool tip hangs below the button (62, 63, 44 high), its text left
    // of x 262: rows of dark ink (a few pixels, not the rim's smoothed
    // corners) in one line's height, none in a second line.
    auto ink = [](int r, int g, int b) { return r < 40 && g < 80 && b > 90; };  // not the paper's navy rim
    int first = -1, last = -1;
    for (int y = 110; y < 200; ++y)
        if (Count(shot, 150, y, 262, y + 1, ink) >= 3) {
            if (first < 0) first = y;
            last = y;
        }
    ASSERT_GE(first, 0) << "no text on the paper";
    EXPECT_LT(last - first, 26) << "the text's ink runs from y " << first << " to " << last;
}

}  // namespace
