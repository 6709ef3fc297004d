/*
 * Checks the numbered states of the engine, first as plain stored values and then as a window is
 * opened, used and closed on the headless backend. ChangeState and QueryState pass values through
 * one integer type, so callbacks and caption strings travel as addresses. Before OpenPlatform a
 * change to a writable state is stored for the window to pick up; afterwards caption and icon
 * reach the window at once and the parent window is fixed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/HeadlessEngine.h"

namespace {

using States = HeadlessEngine;

bool SomeCallback() { return true; }

// Each row reads the default, writes a value and reads again. Where after equals initial although
// set differs, the write must be ignored, as for state 22: 0, then 5 written, still 0.
TEST_F(States, DefaultsAndStoredValuesBeforeTheWindowExists) {
    struct Case {
        int id;
        DruxStateValue initial, set, after;
    };
    const Case cases[] = {
        {DRUX_STATE_FULLSCREEN, 1, 0, 0},
        {DRUX_STATE_DEPTHBUFFER, 0, 1, 1},
        {DRUX_STATE_SMOOTHFILTER, 1, 0, 0},
        {DRUX_STATE_AUDIO, 1, 0, 0},
        {DRUX_STATE_RUNINBACKGROUND, 0, 1, 1},
        {DRUX_STATE_HIDECURSOR, 1, 0, 0},
        {DRUX_STATE_WINDOW, 0, 1234, 0},  // read only
        {DRUX_STATE_PARENTWINDOW, 0, 4321, 4321},
        {DRUX_STATE_WIDTH, 1024, 800, 800},
        {DRUX_STATE_HEIGHT, 768, 600, 600},
        {DRUX_STATE_COLORBITS, 32, 16, 16},
        {DRUX_STATE_FRAMERATE, 0, 60, 60},
        {DRUX_STATE_BATTERY, -2, 50, -2},  // read only
        {DRUX_STATE_ICONID, 0, 1000, 1000},
        {0, 0, 5, 0},  // unknown ids
        {22, 0, 5, 0},
        {-1, 0, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.id));
        EXPECT_EQ(drux().QueryState(c.id), c.initial);
        drux().ChangeState(c.id, c.set);
        EXPECT_EQ(drux().QueryState(c.id), c.after);
    }
}

TEST_F(States, CallbacksTravelWholeThroughTheStateValue) {
    for (int id = DRUX_STATE_ONFRAME; id <= DRUX_STATE_ONCLOSE; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(drux().QueryState(id), 0);
        drux().ChangeState(id, ToStateValue(&SomeCallback));
        EXPECT_EQ(reinterpret_cast<DruxCallback>(drux().QueryState(id)), &SomeCallback);
    }
}

TEST_F(States, CaptionIsCopiedAndCutAt255Characters) {
    const char* caption = reinterpret_cast<const char*>(drux().QueryState(DRUX_STATE_CAPTION));
    EXPECT_STREQ(caption, "Drux Engine");

    std::string text = "Tavril";
    drux().ChangeState(DRUX_STATE_CAPTION, ToStateValue(text.c_str()));
    // The source string is overwritten, so a platform that kept only the pointer would no longer
    // read back "Tavril".
    text = "changed";
    EXPECT_STREQ(reinterpret_cast<const char*>(drux().QueryState(DRUX_STATE_CAPTION)), "Tavril");

    const std::string longText(300, 'x');
    drux().ChangeState(DRUX_STATE_CAPTION, ToStateValue(longText.c_str()));
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(drux().QueryState(DRUX_STATE_CAPTION))), 255u);
    EXPECT_EQ(reinterpret_cast<const char*>(drux().QueryState(DRUX_STATE_CAPTION)), caption)
        << "always the platform's own buffer";

    // The buffer QueryState gives, or a part of it, may be handed back.
    drux().ChangeState(DRUX_STATE_CAPTION, ToStateValue("Tavril Deep"));
    drux().ChangeState(DRUX_STATE_CAPTION, drux().QueryState(DRUX_STATE_CAPTION));
    EXPECT_STREQ(caption, "Tavril Deep");
    // Source and destination overlap here: "Tavril " is 7 characters, so caption + 7 points at
    // "Deep" inside the buffer being written, and the copy has to cope with that.
    drux().ChangeState(DRUX_STATE_CAPTION, ToStateValue(caption + 7));
    EXPECT_STREQ(caption, "Deep");
}

// The delay is 1000 / rate in whole milliseconds: 1000 / 60 gives 16, and 1000 / 2000 gives 0.
// Rates of 0 and -1 give 0 as well, with no division by zero.
TEST_F(States, FrameRateGivesTheFrameDelay) {
    const struct {
        int rate, delayMs;
    } cases[] = {{60, 16}, {30, 33}, {0, 0}, {-1, 0}, {1000, 1}, {2000, 0}};
    for (const auto& c : cases) {
        drux().ChangeState(DRUX_STATE_FRAMERATE, c.rate);
        EXPECT_EQ(drux().FrameDelayMs(), c.delayMs) << "rate " << c.rate;
    }
}

TEST_F(States, TheWindowTakesTheStatesItIsOpenedWith) {
    drux().ChangeState(DRUX_STATE_FULLSCREEN, false);
    drux().ChangeState(DRUX_STATE_WIDTH, 800);
    drux().ChangeState(DRUX_STATE_HEIGHT, 600);
    drux().ChangeState(DRUX_STATE_DEPTHBUFFER, true);
    drux().ChangeState(DRUX_STATE_CAPTION, ToStateValue("Title"));
    drux().ChangeState(DRUX_STATE_ICONID, 1000);
    // The battery state is -2 before a window exists; -1 differs from that, so the check below
    // shows that the value came from the backend.
    backend().SetPowerStatus(-1);
    ASSERT_TRUE(drux().OpenPlatform());

    const sys::WindowConfig& config = backend().LastWindowConfig();
    EXPECT_FALSE(config.fullscreen);
    EXPECT_EQ(config.width, 800);
    EXPECT_EQ(config.height, 600);
    EXPECT_TRUE(config.depthBuffer);
    EXPECT_EQ(backend().Title(), "Title");
    EXPECT_EQ(backend().IconId(), 1000);
    EXPECT_EQ(drux().QueryState(DRUX_STATE_BATTERY), -1);
    EXPECT_EQ(drux().QueryState(DRUX_STATE_WINDOW), ToStateValue(backend().NativeWindow()));
    EXPECT_NE(backend().Gpu(), nullptr);

    // With the window open, caption and icon go straight to it, and the
    // parent window can no longer change.
    drux().ChangeState(DRUX_STATE_CAPTION, ToStateValue("Other"));
    drux().ChangeState(DRUX_STATE_ICONID, 7);
    drux().ChangeState(DRUX_STATE_PARENTWINDOW, 99);
    EXPECT_EQ(backend().Title(), "Other");
    EXPECT_EQ(backend().IconId(), 7);
    // The parent was never set before opening, so 0 shows that the 99 was dropped.
    EXPECT_EQ(drux().QueryState(DRUX_STATE_PARENTWINDOW), 0);

    drux().ClosePlatform();
    EXPECT_EQ(drux().QueryState(DRUX_STATE_WINDOW), 0);
    EXPECT_EQ(backend().Gpu(), nullptr);
}

TEST_F(States, OpeningTwiceKeepsTheOneWindow) {
    ASSERT_TRUE(drux().OpenPlatform());
    EXPECT_TRUE(drux().OpenPlatform());
    EXPECT_EQ(backend().WindowsOpened(), 1);
}

TEST_F(States, ShellOpenHandsTheTargetToTheDesktop) {
    EXPECT_TRUE(drux().ShellOpen("https://example.org/"));
    EXPECT_FALSE(drux().ShellOpen(""));
    EXPECT_FALSE(drux().ShellOpen(nullptr));
    // A target with a leading dash could be taken for an option by the program that opens it, so
    // it is refused like an empty or null one.
    EXPECT_FALSE(drux().ShellOpen("--help"));
    EXPECT_EQ(backend().ShellTargets(), std::vector<std::string>{"https://example.org/"});
}

}  // namespace
