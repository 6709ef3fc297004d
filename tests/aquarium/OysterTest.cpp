// The main menu's oyster on the generated content: it opens after a second,
// its window rises at the shell's frame 9 and the menu takes input when the
// shell has stopped; a click is reported for one frame; closing plays the
// shell backward; a shell that cannot show frame 9 moves the window at
// once; the logo button opens the web link of the current folder; no
// widget is drawn away from its place in the window, from the first frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "aquarium/DepthToScreen.h"
#include "aquarium/OysterObj.h"
#include "engine/draw/druxAnimZOT.h"
#include "engine/gui/GUIButton.h"
#include "engine/gui/GUIText2.h"
#include "engine/gui/GUIWindow.h"
#include "engine/gui/druxGUIMgr.h"
#include "support/DrawnQuads.h"
#include "support/GeneratedContent.h"
#include "support/TempFolder.h"

namespace {

// Drives one oyster by hand in fixed steps of 16 ms, so the tests can count steps instead of
// waiting for real time. The tests set its state and read its report, window and shell directly.
class Oyster : public GeneratedContent {
protected:
    void SetUp() override {
        GeneratedContent::SetUp();
        gAquariumScale = 1100.0f;
        oyster = std::make_unique<OysterObj>();
    }
    void TearDown() override {
        // The oyster goes first, while the content and the engine it was made on are still up.
        oyster.reset();
        GeneratedContent::TearDown();
    }
    // One frame of the oyster with these events.
    void Step(std::initializer_list<sys::Event> events = {}) {
        // The update runs inside the frame that delivers the events, so a report caused by an
        // event can be read as soon as Step returns.
        Frame(events, [&] { oyster->Update(kDt, scene); });
    }
    // Steps until the state is reached (at most 10 s), keeping each
    // report; false if it never came.
    bool StepUntil(int state) {
        // 625 steps of 0.016 s make the 10 s. The state is checked before each step, so a state
        // already reached costs no step and adds no report; the check after the loop covers the
        // last step.
        for (int i = 0; i < 625; ++i) {
            if (oyster->state == state) return true;
            Step();
            reports.push_back(oyster->report);
        }
        return oyster->state == state;
    }
    void Click(int id) {
        // A failed ASSERT here leaves only Click, not the test that called it.
        const druxGUIObject* w = oyster->widgets->FindWidget(id);
        ASSERT_NE(w, nullptr);
        // The centre is taken from where the widget is now, so the callers first let the window
        // come to rest; a moving button could slip away from the point.
        const int x = int((w->rect.x1 + w->rect.x2) / 2), y = int((w->rect.y1 + w->rect.y2) / 2);
        // Press and release go into separate frames. The choice is expected in the report of the
        // second, which is the one left for the caller to read.
        Step({test::MouseMove(x, y), test::ButtonDown(1, x, y)});
        Step({test::ButtonUp(1, x, y)});
    }
    bool WindowAtRest() const { return oyster->window->motion == 0; }

    static constexpr float kDt = 0.016f;
    std::unique_ptr<OysterObj> oyster;
    AquaList scene;
    std::vector<int> reports;
};

TEST_F(Oyster, OpensAfterASecondWithItsWindowRisingAtFrameNine) {
    ASSERT_NE(oyster->shell, nullptr);
    // Frames count from 0, so a shell needs at least ten of them to show frame 9.
    ASSERT_GE(oyster->shell->play.frameCount, 10);
    EXPECT_FLOAT_EQ(oyster->y, DepthToScreen(0.0f, 600.0f));
    EXPECT_EQ(oyster->Extent().right - oyster->Extent().left, 244.0f);
    EXPECT_TRUE(oyster->IsSolid());
    int riseFrame = -1;
    for (int i = 0; i < 625 && oyster->state != OYSTER_STATE_MENU; ++i) {
        Step();
        reports.push_back(oyster->report);
        // Kept once only: the shell's frame at the first step that finds the window moving.
        if (riseFrame < 0 && oyster->window->motion != 0) riseFrame = oyster->shell->play.currentFrame;
    }
    ASSERT_EQ(oyster->state, OYSTER_STATE_MENU);
    // A second of APPEAR (63 steps of 16 ms), one OPEN, then OPENING.
    ASSERT_GT(reports.size(), 64u);
    // 62 steps give 0.992 s, still short of a second, and the 63rd gives 1.008 s. Reports count
    // from 0, so entries 0 to 62 are APPEAR, 63 is OPEN and 64 is OPENING.
    EXPECT_EQ(std::count(reports.begin(), reports.end(), OYSTER_STATE_APPEAR), 63);
    EXPECT_EQ(reports[63], OYSTER_STATE_OPEN);
    EXPECT_EQ(reports[64], OYSTER_STATE_OPENING);
    EXPECT_EQ(riseFrame, OysterObj::kWindowFrame);
    // Targets are whole pixels.
    EXPECT_NEAR(oyster->window->targetX, oyster->x + 5.0f, 1.0f);
    EXPECT_NEAR(oyster->window->targetY, oyster->y - 120.0f, 1.0f);
    EXPECT_FALSE(oyster->shell->play.playing);
    EXPECT_EQ(oyster->shell->play.currentFrame, oyster->shell->play.frameCount - 1) << "open wide";
}

TEST_F(Oyster, AClickIsReportedInItsFrameOnlyAndClosingPlaysTheShellBackward) {
    ASSERT_TRUE(StepUntil(OYSTER_STATE_MENU));
    // Up to 1.6 s for the window to settle. MENU is reached while it may still be moving, and the
    // clicks need its buttons in their final places.
    for (int i = 0; i < 100 && !WindowAtRest(); ++i) Step();
    ASSERT_TRUE(WindowAtRest());
    const struct {
        int button, report;
    } choices[] = {{MAINMENU_GAME, OYSTER_CHOICE_GAME},   {MAINMENU_OPTIONS, OYSTER_CHOICE_OPTIONS},
                   {MAINMENU_PROFILE, OYSTER_CHOICE_PROFILE}, {MAINMENU_ABOUT, OYSTER_CHOICE_ABOUT},
                   {MAINMENU_HELP, OYSTER_CHOICE_HELP},   {MAINMENU_EXIT, OYSTER_CHOICE_EXIT}};
    for (const auto& c : choices) {
        Click(c.button);
        EXPECT_EQ(oyster->report, c.report) << c.button;
        Step();
        EXPECT_EQ(oyster->report, OYSTER_STATE_MENU) << "the next frame reports the state again";
    }

    // Closing is asked for by setting the state from outside; the next update acts on it and must
    // still show the shell wide open.
    oyster->state = OYSTER_STATE_CLOSE;
    Step();
    EXPECT_EQ(oyster->shell->play.currentFrame, oyster->shell->play.frameCount - 1) << "from the last frame";
    int leaveFrame = -1;
    for (int i = 0; i < 200 && oyster->state != OYSTER_STATE_CLOSED; ++i) {
        Step();
        if (leaveFrame < 0 && oyster->window->motion != 0) leaveFrame = oyster->shell->play.currentFrame;
    }
    EXPECT_EQ(oyster->state, OYSTER_STATE_CLOSED);
    EXPECT_EQ(leaveFrame, OysterObj::kWindowFrame);
    // The open window's target is y - 120, so this is 1024 pixels above it.
    EXPECT_NEAR(oyster->window->targetY, oyster->y - 1144.0f, 1.0f) << "a screen higher, out of sight";
    EXPECT_EQ(oyster->shell->play.currentFrame, 0);
    Step();
    EXPECT_EQ(oyster->report, OYSTER_STATE_CLOSED);
}

// Where a widget drew, against the point of the window it belongs at: its
// (x, y) in the window, carried by the window's centre and scale. Empty
// when it drew nothing or drew there.
std::string StrayDrawing(const std::vector<QuadRecord>& quads, const GUIWindow& window, float x, float y) {
    if (quads.empty()) return {};
    float x1 = 1e9f, y1 = 1e9f, x2 = -1e9f, y2 = -1e9f;
    for (const QuadRecord& q : quads)
        for (const VertexRecord& v : q.v) {
            x1 = std::min(x1, v.x), y1 = std::min(y1, v.y);
            x2 = std::max(x2, v.x), y2 = std::max(y2, v.y);
        }
    const float px = window.x + (x - window.halfWidth) * window.scaleX;
    const float py = window.y + (y - window.halfHeight) * window.scaleY;
    // Pictures and centred text are both centred across their point; the
    // point's height lies within what they drew.
    if (std::abs((x1 + x2) / 2.0f - px) <= 4.0f && y1 - 2.0f <= py && py <= y2 + 2.0f) return {};
    char text[160];
    std::snprintf(text, sizeof text, "drawn over x %.0f-%.0f, y %.0f-%.0f; its place is (%.0f, %.0f)", x1, x2, y1, y2,
                  px, py);
    return text;
}

TEST_F(Oyster, NoWidgetIsDrawnAwayFromItsPlaceFromTheFirstFrameUntilTheMenuIsUp) {
    // The scene draws a new oyster (every visit of the menu) before its
    // first update, and every frame after.
    int drawn = 0, strayFrames = 0;
    std::string first;
    for (int frame = 0; frame < 625; ++frame) {
        bool stray = false;
        for (druxGUIObject* w = oyster->window->next; w; w = w->next) {
            const auto* button = dynamic_cast<const GUIButton*>(w);
            const auto* label = dynamic_cast<const GUIText2*>(w);
            ASSERT_TRUE(button || label) << w->id;
            const auto quads = test::DrawnQuads(drux(), backend(), [&] { w->Draw(); });
            drawn += !quads.empty();
            const std::string where = StrayDrawing(quads, *oyster->window, button ? button->x : label->x,
                                                   button ? button->y : label->y);
            if (where.empty()) continue;
            stray = true;
            if (first.empty())
                first = "widget " + std::to_string(w->id) + " in frame " + std::to_string(frame) + " (state " +
                        std::to_string(oyster->state) + "): " + where;
        }
        strayFrames += stray;
        if (oyster->state == OYSTER_STATE_MENU && WindowAtRest()) break;
        Step();
    }
    ASSERT_EQ(oyster->state, OYSTER_STATE_MENU);
    EXPECT_EQ(strayFrames, 0) << "the first: " << first;
    EXPECT_GT(drawn, 0) << "the menu was drawn once it had risen";
}

TEST_F(Oyster, AShellThatCannotShowFrameNineMovesTheWindowAtOnce) {
    druxAnimZOT frameless("no-such-shell.zot");
    druxAnimZOT* const shells[] = {nullptr, &frameless};
    for (druxAnimZOT* shell : shells) {
        SCOPED_TRACE(shell ? "a shell without frames" : "no shell");
        oyster = std::make_unique<OysterObj>();
        oyster->shell = shell;
        // Starting at OPEN skips the second of APPEAR, and with no frames to wait for each
        // following step must change the state.
        oyster->state = OYSTER_STATE_OPEN;
        Step();
        EXPECT_EQ(oyster->state, OYSTER_STATE_OPENING);
        Step();
        EXPECT_EQ(oyster->state, OYSTER_STATE_MENU);
        EXPECT_EQ(oyster->window->motion, WINDOW_MOTION_FADE_JUMP);
        // The window has to be at rest before closing, so that the target checked below comes from
        // the closing move.
        for (int i = 0; i < 100 && !WindowAtRest(); ++i) Step();
        oyster->state = OYSTER_STATE_CLOSE;
        Step();
        Step();
        EXPECT_EQ(oyster->state, OYSTER_STATE_CLOSED);
        EXPECT_NEAR(oyster->window->targetY, oyster->y - 1144.0f, 1.0f);
    }
}

TEST_F(Oyster, TheLogoButtonOpensTheWebLinkOfTheCurrentFolder) {
    ASSERT_TRUE(StepUntil(OYSTER_STATE_MENU));
    for (int i = 0; i < 100 && !WindowAtRest(); ++i) Step();
    // The current folder belongs to the whole process. It is put back before the ASSERT near the
    // end, which could otherwise leave the later tests in a deleted folder.
    const std::filesystem::path game = std::filesystem::current_path();
    test::TempFolder dir;
    std::filesystem::current_path(dir.Path());
    const struct {
        const char* link;  // null: no "Website.url"
        // A running total over the cases, not a count for each one; the case that opens a link
        // therefore comes last.
        size_t opened;
    } cases[] = {{nullptr, 0}, {"[InternetShortcut]\nURL=file:///etc/passwd\n", 0},
                 {"[InternetShortcut]\nURL=https://example.org/tavril\n", 1}};
    for (const auto& c : cases) {
        // Removing a file that is not there is no error, so the first case passes through here
        // too.
        std::filesystem::remove(dir.Path() / "Website.url");
        if (c.link) dir.Write("Website.url", c.link);
        Click(MAINMENU_LOGO);
        EXPECT_EQ(oyster->report, OYSTER_STATE_MENU) << "the logo is no choice";
        EXPECT_EQ(backend().ShellTargets().size(), c.opened) << (c.link ? c.link : "no link file");
    }
    std::filesystem::current_path(game);
    ASSERT_EQ(backend().ShellTargets().size(), 1u);
    EXPECT_EQ(backend().ShellTargets()[0], "https://example.org/tavril");
}

}  // namespace
