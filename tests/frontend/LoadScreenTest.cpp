// The loading screen: one declared resource per frame (none while a
// transition runs), then the click that opens the main menu; and its
// bubbles, which never come nearer than depth 1.
#include <gtest/gtest.h>

#include <cmath>

#include "FrontEndFixture.h"
#include "engine/core/InputEventRecord.h"
#include "engine/resources/ResItems.h"
#include "engine/resources/druxResMgr.h"
#include "frontend/cLoadScreen.h"
#include "game/cTransition.h"
#include "launch/AppGlobals.h"
#include "launch/ScreenIds.h"

namespace {

// Counts the entries the manager has marked as tried, whether or not their loading succeeded.
int Taken() {
    int n = 0;
    for (int i = 0; i < gResMgr->Count(); ++i) n += gResMgr->Entry(i)->tried ? 1 : 0;
    return n;
}

TEST_F(FrontEnd, LoadingTakesOneResourcePerFrameAndAClickOnlyAtTheEnd) {
    app->firstScreen = SCREEN_LOAD;
    int before = -1, loadingFrames = 0, badSteps = 0;
    bool musicAtStart = false, cursorHiddenWhileLoading = true;
    // Runs after each update, so a sample shows the work of the frame just done. Frames outside
    // the loading state are left out.
    everyFrame = [&] {
        if (!app->IsActive(SCREEN_LOAD) || app->loadScreen->state != cLoadScreen::STATE_LOADING) return;
        const int now = Taken();
        // The -1 marks the first sample, which has nothing to be compared with; the music is
        // looked at only then.
        if (before < 0) musicAtStart = drux().IsMusicPlaying(gResMgr->MusicByName("loading"));
        else if (now != before + 1) ++badSteps;
        before = now;
        ++loadingFrames;
        cursorHiddenWhileLoading = cursorHiddenWhileLoading && !gShowCursor;
    };
    // The click at loading frame 5 must be fully taken by frame 10: Play also waits for an empty
    // queue, and the count equals 10 for a single loading frame. The release follows the press by
    // 40 ms, which those five frames have to cover.
    ASSERT_TRUE(Play({{"a few frames of loading", [&] { return loadingFrames == 5; }, [&] { ClickAt(500, 700); }},
                      {"the click was taken", [&] { return loadingFrames == 10; },
                       [&] { EXPECT_FALSE(app->IsActive(SCREEN_MAINMENU)) << "a click while loading counts for nothing"; }},
                      {"all loaded", [&] { return app->loadScreen->state == cLoadScreen::STATE_WAITING; },
                       [&] {
                           EXPECT_TRUE(gShowCursor);
                           EXPECT_TRUE(drux().IsMusicFading(gResMgr->MusicByName("loading")));
                           ClickAt(500, 700);
                       }},
                      {"the main menu", [&] { return app->IsActive(SCREEN_MAINMENU); }, {}}},
                     60000));
    EXPECT_TRUE(musicAtStart);
    EXPECT_TRUE(cursorHiddenWhileLoading);
    EXPECT_EQ(badSteps, 0) << "each loading frame takes exactly one entry";
    for (int i = 0; i < gResMgr->Count(); ++i) {
        const RES_ITEM* item = gResMgr->Entry(i);
        EXPECT_TRUE(item->Loaded() || item->tried) << item->name;
    }
    EXPECT_FALSE(app->IsActive(SCREEN_LOAD));
    // The run stops in the frame in which the main menu becomes active, so the transition started
    // by the click is still going.
    EXPECT_TRUE(gTransition->running);
    EXPECT_EQ(gTransition->Kind(), TRANSITION_BUBBLES);
}

// A bubble is respawned at the back before it could fly apart: at depth 1
// or nearer, or once a second old.
TEST_F(HeadlessEngine, LoadingBubblesStartAgainBeforeTheyComeTooNear) {
    cLoadScreen screen;
    // Works on a screen without the application around it; Enter comes before the bubbles are set
    // by hand.
    screen.Enter();
    const struct {
        float depth, age;
        bool respawned;
    } cases[] = {{0.5f, 0.2f, true}, {1.0f, 0.2f, true}, {-3.0f, 0.2f, true}, {0.0f, 0.0f, true},
                 {1.5f, 0.2f, false}, {200.0f, 0.2f, false}, {200.0f, 0.999f, true}};
    for (const auto& c : cases) {
        // Each case overwrites the same bubble, so nothing carries over from the case before.
        cLoadScreen::Bubble& b = screen.bubbles[0];
        b.x = 100;
        b.y = -50;
        b.depth = c.depth;
        b.age = c.age;
        screen.Update(0.016f);
        SCOPED_TRACE(testing::Message() << "depth " << c.depth << ", age " << c.age);
        // A respawn sets the age to exactly 0. The last case starts at 0.999 and passes one second
        // within this update: 0.999 + 0.016 = 1.015.
        EXPECT_EQ(b.age == 0.0f, c.respawned);
        // Matters most for the case with depth 0, where projecting the bubble before the respawn
        // would divide by zero.
        EXPECT_TRUE(std::isfinite(b.screenX) && std::isfinite(b.screenY));
        if (c.respawned) {
            // The new bubble starts at depth 255 and already moves in the same update, by 50 a
            // second: 255 - 0.8 = 254.2.
            EXPECT_FLOAT_EQ(b.depth, 255.0f - 50.0f * 0.016f);
        } else {
            // The projection uses the depth from before this frame's movement: at depth 200, x 100
            // lands at 127.5, and at 1.5 it lands at 17000.
            EXPECT_FLOAT_EQ(b.screenX, 255.0f * 100.0f / c.depth);
        }
    }
}

}  // namespace
