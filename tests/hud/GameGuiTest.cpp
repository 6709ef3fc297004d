// The level's top bar: its counters, time bar, anchors, buttons and slide.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "engine/platform/DRUX_Impl.h"
#include "game/ProfileBlock.h"
#include "game/hud/GameGui.h"
#include "support/HeadlessEngine.h"
#include "support/ScriptedScene.h"

namespace {

// Every picture a size of its own, so a drawn quad tells which it is.
constexpr const char* kScript =
    "SPRITE guiGame { RECT = 0, 0, 1000, 100 HOTSPOT = 500, 0 }\n"
    "SPRITE guiButtonMenuN { RECT = 0, 0, 90, 72 HOTSPOT = 0, 36 }\n"
    "SPRITE guiButtonMenuHi { RECT = 0, 0, 91, 72 HOTSPOT = 0, 36 }\n"
    "SPRITE guiButtonPauseN { RECT = 0, 0, 92, 72 HOTSPOT = 92, 36 }\n"
    "SPRITE guiButtonPauseHi { RECT = 0, 0, 93, 72 HOTSPOT = 93, 36 }\n"
    "SPRITE guiButtonHelpN { RECT = 0, 0, 40, 40 }\n"
    "SPRITE guiButtonHelpHi { RECT = 0, 0, 40, 41 }\n"
    "SPRITE guiButtonSettingsN { RECT = 0, 0, 41, 40 }\n"
    "SPRITE guiButtonSettingsHi { RECT = 0, 0, 41, 41 }\n"
    "SPRITE guiButtonHintN { RECT = 0, 0, 44, 44 }\n"
    "SPRITE guiButtonHintHi { RECT = 0, 0, 44, 45 }\n"
    "SPRITE guiButtonSkipN { RECT = 0, 0, 42, 42 }\n"
    "SPRITE guiButtonSkipHi { RECT = 0, 0, 42, 43 }\n"
    "SPRITE guiButtonEmpty { RECT = 0, 0, 50, 50 }\n"
    "SPRITE RayGlow { RECT = 0, 0, 128, 128 HOTSPOT = 64, 64 }\n"
    "SPRITE ToolTip { RECT = 0, 0, 123, 61 }\n"
    "SPRITE guiTimeScroll { RECT = 0, 0, 8, 60 }\n"
    "SPRITE guiScoreText { RECT = 0, 0, 60, 20 }\n"
    "SPRITE guiTimeText { RECT = 0, 0, 30, 21 }\n"
    "TEXT LevelName \"Level %d: %s\"\n"
    "TEXT LevelName_07 \"The reef\"\n";

// Fixture for a bar built on kScript's pictures over a known profile: 90 of 120 seconds left,
// which is three quarters of the time bar, and a score of 1000 + 200. Tests drive it by calling
// Update themselves, in plain loops or inside Frame when mouse events matter, and recognise what
// was drawn by the size of the quads.
class Hud : public ScriptedScene {
protected:
    void SetUp() override {
        ScriptedScene::SetUp();
        UseScript(kScript);
        // gProfile is global, so it is cleared whole before each test. Otherwise a value such as
        // the timeless = 1 left by the anchor test would carry over.
        std::memset(&gProfile, 0, sizeof gProfile);
        gProfile.timeLimit = 120000;
        gProfile.timeLeft = 90000;
        gProfile.currentLevel = 6;
        gProfile.totalScore = 1000;
        gProfile.levelScore = 200;
        // Built last, so the script's pictures and texts and the profile are already in place when
        // the bar's constructor runs.
        gui_ = std::make_unique<GameGui>();
    }
    void TearDown() override {
        // The bar is destroyed while the base fixture is still up, in the reverse order of SetUp.
        gui_.reset();
        ScriptedScene::TearDown();
    }
    // Shows the bar and lets it slide in; the seconds it took.
    float SlideIn() {
        // Show on a bar that is already sliding in is allowed. The time returned then covers only
        // the rest of the slide.
        gui_->Show();
        const int frames = FramesUntil([&](float dt) {
            gui_->Update(dt, false);
            return gui_->IsShown();
        });
        return frames * kFrame;
    }
    // Top-left corners of the quads of one size, in drawing order.
    static std::vector<std::pair<float, float>> At(const std::vector<QuadRecord>& quads, float w, float h) {
        std::vector<std::pair<float, float>> out;
        // Matches the size as drawn, not the picture's own. A scaled picture must be asked for at
        // its scaled size, and a tool tip that is still growing is not found under 123 x 61. An
        // added picture needs a size no other has, or the counts here mix the two.
        for (const QuadRecord& q : quads)
            if (std::fabs(QuadWidth(q) - w) < 0.01f && std::fabs(QuadHeight(q) - h) < 0.01f)
                out.emplace_back(q.v[0].x, q.v[0].y);
        return out;
    }
    std::unique_ptr<GameGui> gui_;
};

using Corners = std::vector<std::pair<float, float>>;

TEST(HudFigures, TimeBarRunsFromRedThroughYellowToGreen) {
    struct Case {
        float shown, limit;
        // Alpha, red, green and blue from the top byte down, so 0xFFFF0000 is opaque red.
        uint32_t tint;
        float fill;  // of a 60 px bar
    } cases[] = {
        {90000, 120000, 0xFFD4FF00, 45},  // three quarters: a sixth of the way from yellow to green
        {120000, 120000, 0xFF00FF00, 60},
        {60000, 120000, 0xFFFFFF00, 30},   // exactly half: yellow
        {42000, 120000, 0xFFFF7F00, 21},   // half way from red to yellow
        {24000, 120000, 0xFFFF0000, 12},   // a fifth and below: red
        {200000, 120000, 0xFF00FF00, 60},  // a clock piece past the limit: full
        {-100, 120000, 0xFFFF0000, 0},
        {5000, 0, 0xFF00FF00, 60},  // no limit: a full green bar, no division
    };
    // Tint and fill follow different curves. The fill is a plain share held between 0 and 60:
    // 90000 / 120000 x 60 = 45. The tint is not a straight blend from half to full: three quarters
    // is only a sixth of the way to green, so red is 255 x 5/6 = 212, or D4. Below half, 42000 is
    // 0.35 of the limit, midway between a fifth and a half, which gives a green of 7F.
    for (const Case& c : cases) {
        EXPECT_EQ(GameGui::TimeBarTint(c.shown, c.limit), c.tint) << c.shown << " of " << c.limit;
        EXPECT_FLOAT_EQ(GameGui::TimeBarFill(c.shown, c.limit, 60.0f), c.fill) << c.shown << " of " << c.limit;
    }
}

TEST(HudFigures, ClockAndScoreTexts) {
    EXPECT_EQ(GameGui::ClockText(90000.0f), "01:30");
    // Part seconds are dropped, not rounded: 63999.9 ms is still 63 seconds. A negative time shows
    // as zero.
    EXPECT_EQ(GameGui::ClockText(63999.9f), "01:03");
    EXPECT_EQ(GameGui::ClockText(3599999.0f), "59:59");
    EXPECT_EQ(GameGui::ClockText(-350.0f), "00:00");
    // The fraction is dropped here too, and the number is padded with zeros to eight digits.
    EXPECT_EQ(GameGui::ScoreText(123.7f), "00000123");
}

TEST_F(Hud, LevelTitleFillsTheLanguageTextSafely) {
    EXPECT_EQ(GameGui::LevelTitle(7), "Level 7: The reef");
    // The fields no longer match a number followed by a name. Given to printf as a format, %s
    // would take the number for a pointer and %n would write through one. The title must instead
    // keep unfitting fields as plain characters, while %% still becomes a single percent sign.
    UseScript("TEXT LevelName \"%s %d %n%%\"\n");
    EXPECT_EQ(GameGui::LevelTitle(3), "%s %d %n%") << "mismatched fields shown as text, never read";
}

TEST_F(Hud, SlidesInAndOutAndIgnoresShowWhileLeaving) {
    // At -100 the bar, 100 px high in the script, stands just above the screen.
    EXPECT_EQ(gui_->BarOffset(), -100);
    EXPECT_TRUE(QuadsOf([&] { gui_->Draw(false, false, true, true); }).empty()) << "hidden: nothing drawn";
    EXPECT_NEAR(SlideIn(), 0.35f, 0.05f);
    EXPECT_EQ(gui_->BarOffset(), 0);
    gui_->Hide();
    // One step gets the slide-out under way before Show is tried. It is the extra frame in the
    // (frames + 1) below.
    gui_->Update(kFrame, false);
    gui_->Show();  // during the slide-out: no effect
    const int frames = FramesUntil([&](float dt) {
        gui_->Update(dt, false);
        return !gui_->IsSliding();
    });
    EXPECT_NEAR((frames + 1) * kFrame, 0.46f, 0.05f);
    EXPECT_FALSE(gui_->IsShown());
    EXPECT_EQ(gui_->BarOffset(), -100);
}

TEST_F(Hud, CountersRunTowardTheProfileUnlessStopped) {
    SlideIn();
    EXPECT_FLOAT_EQ(gui_->ShownScore(), 1200.0f) << "taken at Show";
    gProfile.levelScore = 400;
    // Sixty frames make one second. The target is now 1000 + 400 = 1400, so the counter is caught
    // on its way at 1300.
    for (int i = 0; i < 60; ++i) gui_->Update(kFrame, false);
    EXPECT_NEAR(gui_->ShownScore(), 1300.0f, 0.5f) << "up 100 a second";
    // The target falls to 1000 - 700 = 300. From 1300 that is exactly one second at the faster
    // downward rate.
    gProfile.levelScore = -700;
    for (int i = 0; i < 60; ++i) gui_->Update(kFrame, false);
    EXPECT_NEAR(gui_->ShownScore(), 300.0f, 0.5f) << "down 1000 a second";
    // There are 80 seconds of clock to run down, which takes a little over half a second. The
    // remaining frames show that the counter stops at its target.
    gProfile.timeLeft = 10000;
    for (int i = 0; i < 60; ++i) gui_->Update(kFrame, false);
    EXPECT_FLOAT_EQ(gui_->ShownTime(), 10000.0f) << "150 s a second, never past";

    gui_->SetCounting(false);  // the level's score has gone into the total
    // The profile now adds up to 5000 - 700 = 4300, yet the shown score must hold at 300 until
    // counting is switched on again.
    gProfile.totalScore = 5000;
    for (int i = 0; i < 60; ++i) gui_->Update(kFrame, false);
    EXPECT_NEAR(gui_->ShownScore(), 300.0f, 0.5f);
    gui_->SetCounting(true);
    gui_->Update(kFrame, false);
    EXPECT_GT(gui_->ShownScore(), 300.0f);
}

TEST_F(Hud, DrawsEveryPieceAtItsAnchor) {
    SlideIn();
    // The corners below follow from anchor less hot spot: Pause is anchored at the right edge,
    // 1024 - 92 = 932, and at 42 - 36 = 6, and the bar at 512 - 500 = 12.
    const auto quads = QuadsOf([&] { gui_->Draw(true, false, false, true); });
    EXPECT_EQ(At(quads, 90, 72), (Corners{{0, 6}})) << "Menu";
    EXPECT_EQ(At(quads, 92, 72), (Corners{{932, 6}})) << "Pause";
    EXPECT_EQ(At(quads, 40, 40), (Corners{{88, 13}})) << "Help";
    EXPECT_EQ(At(quads, 41, 40), (Corners{{894, 13}})) << "Settings";
    EXPECT_EQ(At(quads, 1000, 100), (Corners{{12, 0}})) << "the bar";
    EXPECT_EQ(At(quads, 44, 44), (Corners{{62, 63}})) << "Hint";
    EXPECT_EQ(At(quads, 42, 42), (Corners{{920, 63}})) << "Skip";
    EXPECT_EQ(At(quads, 50, 50), (Corners{{58, 57}, {916, 57}})) << "frames behind Hint and Skip";
    EXPECT_EQ(At(quads, 60, 20), (Corners{{670, 8}})) << "score label";
    EXPECT_EQ(At(quads, 30, 21), (Corners{{500, 15}})) << "time label";
    // The bar empties from the top. Its foot stays at y 60, so with 45 px left its top edge is at
    // 15.
    EXPECT_EQ(At(quads, 8, 45), (Corners{{510, 15}})) << "time bar: its lowest 45 of 60 px";
    ASSERT_FALSE(quads.empty());
    // Being drawn first puts the time bar behind the pieces that follow.
    EXPECT_EQ(quads[0].v[0].colour, 0xFFD4FF00u) << "the time bar comes first, tinted";
    // The same 128 px RayGlow serves for both kinds and only the scale tells them apart: 3 times
    // for the hover glows, 2 times for the steady ones.
    EXPECT_EQ(At(quads, 384, 384).size(), 5u) << "hover glows of Pause, Menu, Help, Settings and Skip";
    EXPECT_EQ(At(quads, 256, 256).size(), 4u) << "the steady glows of the corners, Hint and Skip";

    const auto match3 = QuadsOf([&] { gui_->Draw(false, false, true, false); });
    EXPECT_TRUE(At(match3, 44, 44).empty()) << "no Hint outside the hidden-object game";
    EXPECT_TRUE(At(match3, 30, 21).empty()) << "clock not started: no time";
    EXPECT_TRUE(At(match3, 8, 45).empty());
    gProfile.timeless = 1;
    // The last flag is true again, so it is the timeless profile that hides the clock.
    EXPECT_TRUE(At(QuadsOf([&] { gui_->Draw(false, false, true, true); }), 30, 21).empty()) << "timeless";
}

TEST_F(Hud, ButtonsReportTheirCodesAndHintAndSkipOnlyInTheHiddenObjectGame) {
    EXPECT_FALSE(gui_->TakesPressAt(1000, 40, false)) << "the bar is up: Pause takes no press";
    SlideIn();
    struct Case {
        int x, y;
        bool hiddenObject;
        int code;
    } cases[] = {
        {1000, 40, false, GAMEGUI_PAUSE}, {20, 40, false, GAMEGUI_MENU},    {100, 20, false, GAMEGUI_HELP},
        {900, 20, false, GAMEGUI_SETTINGS}, {100, 100, true, GAMEGUI_HINT},  {950, 95, true, GAMEGUI_SKIP},
        {100, 100, false, GAMEGUI_NONE},  {950, 95, false, GAMEGUI_NONE}, {512, 300, true, GAMEGUI_NONE},
    };
    // Each case takes four frames: move, press, release and an empty one. The points of Hint and
    // Skip are tried with and without the hidden-object game, where the same click must give
    // nothing.
    for (const Case& c : cases) {
        Frame({test::MouseMove(c.x, c.y)}, [&] { gui_->Update(kFrame, c.hiddenObject); });
        EXPECT_EQ(gui_->Result(), GAMEGUI_NONE) << "hovering is not clicking";
        int result = -1;
        Frame({test::ButtonDown(1, c.x, c.y)}, [&] { gui_->Update(kFrame, c.hiddenObject); });
        Frame({test::ButtonUp(1, c.x, c.y)}, [&] {
            gui_->Update(kFrame, c.hiddenObject);
            result = gui_->Result();
        });
        EXPECT_EQ(result, c.code) << "at " << c.x << ", " << c.y << (c.hiddenObject ? " (hidden object)" : "");
        // TakesPressAt must agree with the click codes: a point belongs to the bar exactly when a
        // click there reports a button.
        EXPECT_EQ(gui_->TakesPressAt(float(c.x), float(c.y), c.hiddenObject), c.code != GAMEGUI_NONE)
            << "a press at " << c.x << ", " << c.y << " is the bar's" << (c.hiddenObject ? " (hidden object)" : "");
        Frame({}, [&] { gui_->Update(kFrame, c.hiddenObject); });
        EXPECT_EQ(gui_->Result(), GAMEGUI_NONE) << "a click counts for one frame";
    }
}

TEST_F(Hud, OnlyAPressMadeWhileTheBarIsInEndsInAClick) {
    // Plays the events in a single frame and returns what the bar reports in that frame.
    auto result = [&](std::initializer_list<sys::Event> events) {
        int r = -1;
        Frame(events, [&] {
            gui_->Update(kFrame, false);
            r = gui_->Result();
        });
        return r;
    };
    // Show has not been called yet, so the button goes down with the bar hidden and stays held
    // through the whole slide.
    Frame({test::MouseMove(1000, 40), test::ButtonDown(1, 1000, 40)}, [&] { gui_->Update(kFrame, false); });
    SlideIn();
    EXPECT_EQ(result({test::ButtonUp(1, 1000, 40)}), GAMEGUI_NONE) << "pressed before the bar came";

    // Back to a hidden bar. The release above has already let the button go, so the next press is
    // a new one.
    gui_->Reset();
    gui_->Show();
    Frame({test::ButtonDown(1, 1000, 40)}, [&] { gui_->Update(kFrame, false); });
    EXPECT_TRUE(gui_->IsSliding());
    SlideIn();
    EXPECT_EQ(result({test::ButtonUp(1, 1000, 40)}), GAMEGUI_NONE) << "pressed while the bar slid in";

    EXPECT_EQ(result({test::ButtonDown(1, 1000, 40)}), GAMEGUI_NONE);
    EXPECT_EQ(result({test::ButtonUp(1, 1000, 40)}), GAMEGUI_PAUSE) << "pressed and released while in";
    EXPECT_EQ(result({test::ButtonDown(1, 1000, 40), test::ButtonUp(1, 1000, 40)}), GAMEGUI_PAUSE)
        << "a tap while in";
    // What counts about a press is when it was made, not where. The place of the release picks the
    // button.
    EXPECT_EQ(result({test::ButtonDown(1, 500, 400)}), GAMEGUI_NONE);
    EXPECT_EQ(result({test::MouseMove(1000, 40), test::ButtonUp(1, 1000, 40)}), GAMEGUI_PAUSE)
        << "pressed elsewhere while in, released over the button";
}

// Several edges of the left button in one frame, over Pause: the order of
// the frame's events tells a tap from the release of an earlier press.
TEST_F(Hud, AReleaseClicksOnlyForAPressSeenBeforeOrATapWithinTheFrame) {
    using Events = std::vector<sys::Event>;
    const sys::Event down = test::ButtonDown(1, 1000, 40), up = test::ButtonUp(1, 1000, 40);
    struct Case {
        const char* what;
        bool heldBeforeTheBar;      // pressed while the bar was still above the screen
        std::vector<Events> frames;  // once the bar is in, one entry a frame
        std::vector<int> results;
    } cases[] = {
        {"held from before, released and pressed again in one frame, then released",
         true, {{up, down}, {up}}, {GAMEGUI_NONE, GAMEGUI_PAUSE}},
        {"held from before, released and tapped in one frame", true, {{up, down, up}}, {GAMEGUI_PAUSE}},
        {"pressed while in, released and pressed again in one frame, then released",
         false, {{down}, {up, down}, {up}}, {GAMEGUI_NONE, GAMEGUI_PAUSE, GAMEGUI_PAUSE}},
        {"a tap and a new press in one frame, then its release", false, {{down, up, down}, {up}},
         {GAMEGUI_PAUSE, GAMEGUI_PAUSE}},
        {"two taps in one frame", false, {{down, up, down, up}, {}}, {GAMEGUI_PAUSE, GAMEGUI_NONE}},
    };
    // The button's state at the start and end of a frame is not enough here: {up, down} starts and
    // ends held, and so does a frame without events. In {up, down} the release belongs to the old
    // press and gives nothing, but the new press is seen with the bar in, so the next release
    // clicks. In {up, down, up} the last two events form a tap. Two taps in one frame still give
    // one result, and nothing is left over for the next frame.
    for (const Case& c : cases) {
        gui_->Reset();
        Frame({test::MouseMove(1000, 40)}, [&] { gui_->Update(kFrame, false); });
        if (c.heldBeforeTheBar) Frame({down}, [&] { gui_->Update(kFrame, false); });
        SlideIn();
        std::vector<int> results;
        for (const Events& events : c.frames) {
            // The case keeps its events in a vector, so they are queued one by one in their order,
            // and the frame with the empty list then runs on them.
            for (const sys::Event& e : events) backend().QueueEventNow(e);
            Frame({}, [&] {
                gui_->Update(kFrame, false);
                results.push_back(gui_->Result());
            });
        }
        EXPECT_EQ(results, c.results) << c.what;
        // A button left held would carry over into the next case and spoil its first press.
        EXPECT_FALSE(drux().KeyIsDown(1)) << c.what << ": every case ends released";
    }
}

TEST_F(Hud, TooltipGrowsOverAButtonAndStandsBesideIt) {
    SlideIn();
    for (int i = 0; i < 15; ++i) Frame({test::MouseMove(1000, 40)}, [&] { gui_->Update(kFrame, false); });
    EXPECT_FLOAT_EQ(gui_->TooltipSize(), 1.0f);
    const auto quads = QuadsOf([&] { gui_->Draw(false, false, true, true); });
    // Mirrored to the left of Pause, its hot spot in the tail at (110, 9).
    EXPECT_EQ(At(quads, 123, 61).size(), 1u);
    const auto balloon = At(quads, 123, 61);
    ASSERT_EQ(balloon.size(), 1u);
    // The tail points at the lower left corner of the highlighted Pause picture, which is 93 px
    // wide: x is 1024 - 93 = 931, less the tail's 110, so 821. The button's foot is at 42 - 36 +
    // 72 = 78, less the tail's 9, so 69.
    EXPECT_FLOAT_EQ(balloon[0].first, 1024.0f - 93.0f - 110.0f);
    EXPECT_FLOAT_EQ(balloon[0].second, 42.0f + 72.0f - 36.0f - 9.0f);
    for (int i = 0; i < 20; ++i) Frame({test::MouseMove(512, 400)}, [&] { gui_->Update(kFrame, false); });
    EXPECT_FLOAT_EQ(gui_->TooltipSize(), 0.0f);
    EXPECT_TRUE(At(QuadsOf([&] { gui_->Draw(false, false, true, true); }), 123, 61).empty());
}

}  // namespace
