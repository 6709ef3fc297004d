// The options window with its children and its bubbles, dropped in by the
// game's own menu windows on the OpenGL device (offscreen), beside a speech
// balloon with its buttons. The picture is left in the build folder for a
// person to look at: artifacts/menu-window.png.
#include <memory>

#include "GlFixture.h"
#include "GlGameShot.h"
#include "engine/core/druxWidget.h"
#include "engine/gui/GUIButton.h"
#include "engine/gui/GUISlider.h"
#include "game/Dialog.h"
#include "launch/MenuWindows.h"
#include "launch/ScreenIds.h"
#include "support/GeneratedGameFolder.h"

namespace {

// A stand-in for the options screen over the main menu: it runs and draws
// gGuiMgr, and a balloon of its own.
class MenuScreen : public druxWidget {
public:
    bool Update(float dt) override {
        gGuiMgr->ProcessFrame(dt);
        balloon->Update(dt);
        return false;
    }
    bool Draw() override {
        platform->ClearTarget(0xFF0E3A5C);
        gGuiMgr->Draw();
        balloon->Draw(1.0f);
        return false;
    }
    std::unique_ptr<Dialog> balloon;
};

constexpr int kMenuScreen = 100;

TEST(MenuWindowGl, OptionsWindowWithItsChildrenAndABalloon) {
    std::string error;
    const std::filesystem::path folder = test::GeneratedGameFolder(&error);
    ASSERT_FALSE(folder.empty()) << error;
    MenuScreen screen;
    // A second of frames: the drop has landed and stopped wobbling.
    const test::GlGameShot shot = test::RunGameOnGl(folder, 1024, 768, 60, [&](CApp& app) {
        // The logo would switch to the loading screen with a transition.
        app.DeactivateScreen(SCREEN_LOGO);
        app.AddScreen(&screen, kMenuScreen);
        app.ActivateScreen(kMenuScreen, true);
        screen.balloon = std::make_unique<Dialog>();
        screen.balloon->Show(1000, 700, DIALOG_YES_NO, 0.7f, 0.7f, "Shall we swim on\nto the next level?");
        // The options window as the options screen opens it, from below the
        // screen, with its values set.
        FindMenuWidget<GUIWindow>(OPTIONS_WINDOW)->PlaceAt(300, 900);
        OpenMenuWindow(OPTIONS_WINDOW, 300, 384, 0.4f, 0.4f);
        FindMenuWidget<GUISlider>(OPTIONS_SOUND)->SetValue(0.25f);
        FindMenuWidget<GUIButton>(OPTIONS_FULLSCREEN)->SetChecked(true);
    });
    screen.balloon.reset();
    ASSERT_EQ(shot.width, 1024);
    ASSERT_EQ(shot.height, 768);
    ASSERT_EQ(shot.pixels.size(), size_t(shot.width) * size_t(shot.height));
    RecordProperty("screenshot", shot.SavePng("menu-window.png").string());

    // The window at rest at (300, 384), 441 x 390: top-left (79.5, 189).
    auto at = [&](int wx, int wy) { return shot.At(79 + wx, 189 + wy); };
    auto channel = [](uint32_t c, int shift) { return int(c >> shift & 0xFF); };
    const uint32_t frame = at(2, 195), panel = at(220, 300);
    EXPECT_GT(channel(frame, 16), 180) << "the gold rim";
    EXPECT_GT(channel(frame, 8), 120);
    EXPECT_GT(channel(panel, 0), channel(panel, 16) + 40) << "deep water inside the frame";
    EXPECT_TRUE(NearColour(shot.At(600, 20), 0xFF0E3A5C, 2)) << "nothing outside the window";
    // The sound knob at a quarter of its track (window x 90 + 0.25 x 260), red.
    const uint32_t knob = at(90 + 65, 90);
    EXPECT_GT(channel(knob, 16), channel(knob, 0) + 60) << "the red knob where the value puts it";
    const uint32_t music = at(90 + int(0.7f * 260), 180);
    EXPECT_GT(channel(music, 0), channel(music, 16) + 60) << "the blue knob at 0.7";
    // The checked box shows its green mark; the other box none.
    int green = 0, greenOther = 0;
    for (int y = 220; y < 250; ++y)
        for (int x = 110; x < 140; ++x) {
            green += channel(at(x, y), 8) > 180 && channel(at(x, y), 16) < 150;
            greenOther += channel(at(x + 185, y), 8) > 180 && channel(at(x + 185, y), 16) < 150;
        }
    EXPECT_GT(green, 20);
    EXPECT_EQ(greenOther, 0);
    // The mirrored balloon grows left of its point (1000, 700): a deep blue
    // body, dark under its white text.
    const uint32_t body = shot.At(850, 640);
    EXPECT_GT(channel(body, 0), 60);
    EXPECT_LT(channel(body, 16), 60);
}

}  // namespace
