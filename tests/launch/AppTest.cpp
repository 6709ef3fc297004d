/*
 * Runs a whole CApp on the headless backend, whose virtual clock lets long runs finish almost at
 * once. The tests that expect a window queue a close event before calling Run, since Run goes on
 * until that time comes; the last one makes the window fail instead. Screens, engine state and
 * backend are examined after Run returns and before the app is deleted, because deleting it clears
 * gApp and takes the window.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "frontend/cAbout.h"
#include "frontend/cBuildPlace.h"
#include "frontend/cLogo.h"
#include "frontend/cMMHelp.h"
#include "game/cjGame.h"
#include "engine/draw/druxTween.h"
#include "launch/AppGlobals.h"
#include "launch/CApp.h"
#include "launch/ScreenIds.h"
#include "support/HeadlessEngine.h"

namespace {

using App = HeadlessEngine;

TEST_F(App, RunsSixtyVirtualSecondsAndShutsDownOnClose) {
    const uint32_t start = backend().Ticks();
    backend().QueueCloseAt(start + 60000);
    const auto wallStart = std::chrono::steady_clock::now();

    auto* app = new CApp();
    EXPECT_EQ(gApp, app);
    EXPECT_TRUE(gShowCursor);
    EXPECT_TRUE(app->Run(nullptr, "Tavril"));
    const auto wall = std::chrono::steady_clock::now() - wallStart;

    // Sixty seconds pass on the backend's clock only; a real sleep in the frame loop would break
    // this limit.
    EXPECT_LT(wall, std::chrono::seconds(2));
    EXPECT_GE(backend().Ticks() - start, 60000u);
    // 16 ms frames: 3750 of them in 60 s, each advancing the game by 0.016 s.
    EXPECT_NEAR(drux().ElapsedSeconds(), 60.0f, 0.05f);
    // 1000 / 16 is 62.5, reported as the whole number 62.
    EXPECT_EQ(drux().FramesPerSecond(), 62);
    EXPECT_EQ(drux().FrameDelayMs(), 16);
    EXPECT_EQ(drux().QueryState(DRUX_STATE_DEPTHBUFFER), 1);
    EXPECT_EQ(drux().QueryState(DRUX_STATE_FULLSCREEN), 1);
    EXPECT_EQ(drux().QueryState(DRUX_STATE_ICONID), 1000);
    EXPECT_EQ(backend().IconId(), 1000);
    EXPECT_EQ(backend().Title(), "Tavril");
    EXPECT_FALSE(backend().Visible()) << "a granted close takes the window away at once";

    // Every id names its screen. The logo, activated not modal, has long
    // given way to the loading screen, which waits for a click.
    const struct {
        int id;
        druxWidget* screen;
    } screens[] = {
        {SCREEN_LOGO, app->logo},           {SCREEN_GAME, app->game},
        {SCREEN_ABOUT, app->about},         {SCREEN_MMHELP, app->mmHelp},
        {SCREEN_BUILDPLACE, app->buildPlace},
    };
    for (const auto& s : screens) EXPECT_EQ(app->FindScreen(s.id), s.screen) << s.id;
    // Relies on the screen ids being consecutive from SCREEN_LOGO to SCREEN_BUILDPLACE; the ASSERT
    // stops the loop before a null screen is dereferenced.
    for (int id = SCREEN_LOGO; id <= SCREEN_BUILDPLACE; ++id) {
        ASSERT_NE(app->FindScreen(id), nullptr) << id;
        EXPECT_EQ(app->FindScreen(id)->owner, app);
        EXPECT_EQ(app->IsActive(id), id == SCREEN_LOAD) << id;
    }
    EXPECT_FALSE(app->FindScreen(SCREEN_LOGO)->modal);
    EXPECT_TRUE(app->FindScreen(SCREEN_LOAD)->modal);
    EXPECT_STREQ(app->about->BaseName(), "about");

    delete app;
    EXPECT_EQ(gApp, nullptr);
    EXPECT_FALSE(backend().HasWindow());
}

TEST_F(App, AdvancesTheTweensEveryFrame) {
    struct Count : Callbacks::Callback {
        explicit Count(int* calls) : calls(calls) {}
        void Invoke() override { ++*calls; }
        int* calls;
    };
    float value = 0;
    int finished = 0;
    // The tween is added before the app exists, so start-up must leave waiting tweens alone. It
    // writes to value and finished through pointers, so both locals have to outlive the run; the
    // close at 2000 ms leaves ample time for its 0.5 s.
    AddTween(&value, 1, 0.5f, EASE_LINEAR, 0, new Count(&finished), 0);
    backend().QueueCloseAt(backend().Ticks() + 2000);
    auto* app = new CApp();
    EXPECT_TRUE(app->Run(nullptr, "Tavril"));
    delete app;
    EXPECT_EQ(value, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(gTweens.Count(), 0);
}

TEST_F(App, WithoutAWindowTheRunEndsAtOnce) {
    backend().SetWindowOpenFails(true);
    auto* app = new CApp();
    EXPECT_FALSE(app->Run(nullptr, "Tavril"));
    EXPECT_EQ(app->FindScreen(SCREEN_LOGO), nullptr) << "no start-up without a platform";
    delete app;
    EXPECT_FALSE(backend().HasWindow());
}

}  // namespace
