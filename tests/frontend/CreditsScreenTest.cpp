// The credits roll, the credits screen in the running game, and the exit
// screen that ends it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "RunningGame.h"
#include "engine/platform/sys/headless/RecordingDevice.h"
#include "frontend/CreditsFile.h"
#include "frontend/CreditsRoll.h"
#include "frontend/cAbout.h"
#include "frontend/cExit.h"
#include "game/cTransition.h"
#include "launch/ScreenIds.h"

namespace {

// Gives every line the same text, since the placement tests depend only on the order of the kinds.
druxArray<AboutLine> Lines(std::initializer_list<uint8_t> kinds) {
    druxArray<AboutLine> lines;
    for (uint8_t kind : kinds) lines.Append(AboutLine{kind, "x"});
    return lines;
}

TEST(CreditsRoll, LinesStandBelowOneAnotherAndFadeAtBothEnds) {
    const druxArray<AboutLine> lines = Lines({ABOUT_HEADLINE, ABOUT_LINE, ABOUT_LINE, ABOUT_HEADLINE});
    std::vector<RollPlacement> out;
    EXPECT_FALSE(PlaceCreditsRoll(lines, 250.0f, 0.0f, out));
    ASSERT_EQ(out.size(), 4u);
    const float expectedY[] = {525, 565, 605, 680};  // 700 - 250, then 75, 40, 40, 75
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(out[i].y, expectedY[i]) << i;
    // Fading in over the bottom: alpha 700 - y.
    EXPECT_EQ(out[0].colour, uint32_t(175) << 24 | kHeadlineRgb);
    EXPECT_EQ(out[1].colour, uint32_t(135) << 24 | kLineRgb);
    EXPECT_EQ(out[3].colour, uint32_t(20) << 24 | kHeadlineRgb);
    // The scale sways by 0.008 around 0.9. The sine takes the time plus 0.005 times y, so lines at
    // different heights sway out of step; the check at time 1 further down covers the time part.
    EXPECT_FLOAT_EQ(out[0].scale, 0.9f + 0.008f * std::sin(0.005f * 525.0f));
    // Below the bottom, full in the middle, fading out over the top.
    PlaceCreditsRoll(lines, 0.0f, 1.0f, out);
    // With no scroll the first line stands at 775, below the bottom edge at 700. Its alpha would
    // be -75 and is held at 0 rather than wrapping round in the colour's top byte.
    EXPECT_EQ(out[0].colour >> 24, 0u);
    EXPECT_FLOAT_EQ(out[0].scale, 0.9f + 0.008f * std::sin(1.0f + 0.005f * 775.0f));
    PlaceCreditsRoll(lines, 450.0f, 0.0f, out);
    // At y 325 the distance to the bottom is 375, which is held at 255.
    EXPECT_EQ(out[0].colour >> 24, 255u);
    PlaceCreditsRoll(lines, 1000.0f, 0.0f, out);
    EXPECT_EQ(out[0].colour >> 24, 0u) << "y -225";
    EXPECT_EQ(out[3].colour >> 24, 0u) << "y -70";
    PlaceCreditsRoll(lines, 800.0f, 0.0f, out);
    // Near the top the alpha is y itself: 700 - 800 + 230 = 130.
    EXPECT_EQ(out[3].colour >> 24, 130u) << "y 130";
}

TEST(CreditsRoll, RestartsOnlyOnceTheLastLineHasLeftTheTop) {
    const druxArray<AboutLine> lines = Lines({ABOUT_HEADLINE, ABOUT_LINE});
    std::vector<RollPlacement> out;
    // The last line stands at 700 - scroll + 115.
    EXPECT_FALSE(PlaceCreditsRoll(lines, 815.0f, 0.0f, out));
    // At 815 the last line stands exactly at 0 and still counts as on screen; half a pixel more
    // puts it at -0.5, and the true result asks for the restart.
    EXPECT_TRUE(PlaceCreditsRoll(lines, 815.5f, 0.0f, out));
    EXPECT_FALSE(PlaceCreditsRoll(druxArray<AboutLine>(), 1.0e6f, 0.0f, out)) << "no lines: nothing to restart";
    EXPECT_TRUE(out.empty());
}

TEST(CreditsContent, EveryGeneratedLineFitsItsRecord) {
    std::string error;
    const std::filesystem::path folder = test::GeneratedGameFolder(&error);
    ASSERT_FALSE(folder.empty()) << error;
    std::ifstream in(folder / "data" / "about.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    druxArray<AboutLine> lines;
    ReadCredits("about.txt", s.data(), int(s.size()), lines);
    ASSERT_GT(lines.Count(), 10);
    EXPECT_EQ(lines.Get(0).kind, ABOUT_HEADLINE);
    int headlines = 0;
    for (int i = 0; i < lines.Count(); ++i) {
        // A record keeps at most 63 characters, so a text of exactly 63 cannot be told from a cut
        // one and fails as well.
        EXPECT_LT(std::strlen(lines.Get(i).text), 63u) << lines.Get(i).text << " was cut";
        headlines += lines.Get(i).kind == ABOUT_HEADLINE;
    }
    EXPECT_GE(headlines, 5);
}

// The cast is unchecked and the pointer is dereferenced at once, so the about screen must already
// be registered under this id.
cAbout& About(ScriptedApp& a) { return *static_cast<cAbout*>(a.FindScreen(SCREEN_ABOUT)); }

TEST_F(RunningGame, EscapeLeavesTheCreditsButNotWhileATransitionRuns) {
    app->afterStartup = [](ScriptedApp& a) {
        a.ActivateScreen(SCREEN_MAINMENU, true);
        a.ActivateScreen(SCREEN_ABOUT, true);
        // Keeps a transition running for the first second, so the Escape at frame 5 falls inside
        // it.
        gTransition->Start(TRANSITION_COLOR, 1.0f, 0, 0, 0);
    };
    app->At(5, test::KeyDown(27));
    app->At(6, test::KeyUp(27));
    int linesRead = 0;
    bool activeAfterEarlyEscape = false;
    float scrollAt100 = 0.0f;
    app->eachFrame = [&](ScriptedApp& a) {
        if (a.frames == 1) linesRead = About(a).lines.Count();
        // By frame 90 about 1.44 seconds have passed at 0.016 seconds a frame. The transition is
        // over, so the second Escape is expected to work.
        if (a.frames == 90) {
            activeAfterEarlyEscape = a.IsActive(SCREEN_ABOUT);
            a.At(91, test::KeyDown(27));
            a.At(92, test::KeyUp(27));
        }
        // Sampled at frame 91, where 40 pixels a second make about 58 pixels.
        if (a.frames == 91) scrollAt100 = About(a).scroll;
        // A true result ends the run, here as soon as the credits screen is no longer active.
        return !a.IsActive(SCREEN_ABOUT);
    };
    ASSERT_TRUE(Run(200));
    EXPECT_GT(linesRead, 10) << "the credits file was read at Enter";
    EXPECT_TRUE(activeAfterEarlyEscape);
    EXPECT_NEAR(scrollAt100, 40.0f * 91 * 0.016f, 2.0f) << "the roll moves 40 pixels a second";
    EXPECT_LT(app->frames, 100);
    EXPECT_TRUE(app->IsActive(SCREEN_MAINMENU));
    EXPECT_EQ(About(*app).lines.Count(), 0) << "the lines go at Leave";
    // The transition from the start was over before the second Escape, so one that runs now was
    // started by leaving the screen.
    EXPECT_TRUE(gTransition->running);
}

TEST_F(RunningGame, TheCreditsOkButtonLeavesAsEscapeDoes) {
    app->afterStartup = [](ScriptedApp& a) { a.ActivateScreen(SCREEN_ABOUT, true); };
    // No transition is started in this test, so nothing holds back the click at frame 10.
    app->ClickAt(10, 948, 726);
    app->eachFrame = [&](ScriptedApp& a) { return !a.IsActive(SCREEN_ABOUT); };
    ASSERT_TRUE(Run(100));
    EXPECT_LT(app->frames, 20);
}

TEST_F(RunningGame, TheExitScreenEndsTheGameOnceTheTransitionIsOver) {
    app->afterStartup = [](ScriptedApp& a) {
        a.ActivateScreen(SCREEN_EXIT, true);
        gTransition->Start(TRANSITION_COLOR, 1.0f, 0, 0, 0);
    };
    bool ranWithTransition = false;
    app->eachFrame = [&](ScriptedApp&) {
        ranWithTransition = ranWithTransition || gTransition->running;
        // The hook never ends the run itself, so a good result from Run means that the game ended
        // on its own within 1000 frames.
        return false;
    };
    ASSERT_TRUE(Run(1000)) << "a normal end";
    EXPECT_TRUE(ranWithTransition);
    // One second is about 63 frames of 0.016 seconds; the two bounds leave room on either side.
    EXPECT_GT(app->frames, 50) << "not before the one-second transition was over";
    EXPECT_LT(app->frames, 80);
    bool cleared = false;
    // Other clears may be recorded too, so a single colour clear with the exit screen's value is
    // enough.
    for (const auto& c : backend().Recorder()->Clears()) cleared = cleared || (c.colour && c.argb == cExit::kColour);
    EXPECT_TRUE(cleared) << "the exit screen's plain colour";
}

}  // namespace
