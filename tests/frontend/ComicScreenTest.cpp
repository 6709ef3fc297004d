// The story and help screens in the running game: presses and clicks through
// the headless input, the screen each one leads to, its story flag, and the
// transitions that hold their input.
#include <gtest/gtest.h>

#include "RunningGame.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/druxResMgr.h"
#include "frontend/ComicScreen.h"
#include "frontend/cFinal2.h"
#include "frontend/cIntro.h"
#include "frontend/cMMHelp.h"
#include "game/Button.h"
#include "game/cTransition.h"
#include "launch/ScreenIds.h"

namespace {

// The button at full size, grown out of the corner.
constexpr int kButtonX = 948, kButtonY = 726;

// The cast is unchecked and the result is dereferenced at once, so the id must belong to a
// registered screen that really is a ComicScreen.
ComicScreen& Comic(ScriptedApp& app, int id) { return *static_cast<ComicScreen*>(app.FindScreen(id)); }

// Compares textures rather than sprite pointers, so a button holding its own sprite object still
// matches the shared picture. Without a button, or with an unknown picture, the answer is false.
bool ButtonIs(const ComicScreen& screen, const char* picture) {
    const druxSprite* shared = gResMgr->SpriteByName(picture);
    return screen.NextButton() && shared && screen.NextButton()->normal->Texture() == shared->Texture();
}

TEST_F(RunningGame, AClickShowsTheFinalComicWholeAndItsButtonLeadsToTheMap) {
    app->afterStartup = [](ScriptedApp& a) { a.ActivateScreen(SCREEN_FINAL2, true); };
    // The first number is the frame at which the click happens. The click at 10 completes the
    // comic, which brings up the button that the click at 40 then hits.
    app->ClickAt(10, 400, 300);  // during the first panel's fade
    app->ClickAt(40, kButtonX, kButtonY);
    // Both start at the value that fails, so a run that never reaches frame 13 cannot pass by
    // accident.
    bool wholeAtOnce = false, flagBeforeLeaving = true;
    app->eachFrame = [&](ScriptedApp& a) {
        // Sampled three frames after the first click, while the comic is still up. The story flag
        // must still be clear here, since it is set by leaving the screen and not by seeing all of
        // it.
        if (a.frames == 13) {
            const ComicSequence& seq = Comic(a, SCREEN_FINAL2).sequence;
            wholeAtOnce = seq.InButtonStep() && seq.Alpha(0, 0) == 1.0f;
            flagBeforeLeaving = gProfile.storyFlags[6] != 0;
        }
        // Returning false ends the run, so the checks after it see the game just as the comic has
        // gone, with the transition still under way. The 120 given to Run is only an upper limit.
        return !a.IsActive(SCREEN_FINAL2);
    };
    ASSERT_TRUE(Run(120));
    EXPECT_TRUE(wholeAtOnce);
    EXPECT_FALSE(flagBeforeLeaving);
    EXPECT_LT(app->frames, 50) << "the OK button took the click";
    EXPECT_TRUE(app->IsActive(SCREEN_MAP));
    EXPECT_EQ(gProfile.storyFlags[6], 1);
    EXPECT_EQ(gProfile.storyFlags[5], 0);
    ASSERT_NE(gTransition, nullptr);
    EXPECT_TRUE(gTransition->running);
    EXPECT_EQ(gTransition->Kind(), TRANSITION_COLOR);
}

TEST_F(RunningGame, TheOpeningComicTurnsItsPageWithNextAndEndsWithOk) {
    app->afterStartup = [](ScriptedApp& a) { a.ActivateScreen(SCREEN_INTRO, true); };
    app->ClickAt(5, 300, 300);                 // page 1 whole
    app->ClickAt(30, kButtonX, kButtonY);      // Next
    // Six frames after Next. If this press counted, it would complete page 2 and the step at frame
    // 45 would be 10 instead of 6.
    app->ClickAt(36, 300, 300);                // too soon after the turn
    app->ClickAt(90, 300, 300);                // page 2 whole
    app->ClickAt(120, kButtonX, kButtonY);     // OK
    int stepAfterEarlyPress = -1, stepAfterLatePress = -1;
    bool nextFirst = false, okAfterTurn = false;
    app->eachFrame = [&](ScriptedApp& a) {
        const ComicScreen& intro = Comic(a, SCREEN_INTRO);
        if (a.frames == 20) nextFirst = ButtonIs(intro, "guiButtonNext1");
        // By now page 2 has only begun, at step 6, yet the button already shows OK: its picture
        // changes with the page turn, not when the page is complete.
        if (a.frames == 45) {
            stepAfterEarlyPress = intro.sequence.step;
            okAfterTurn = ButtonIs(intro, "guiButtonOk1");
        }
        if (a.frames == 100) stepAfterLatePress = intro.sequence.step;
        return !a.IsActive(SCREEN_INTRO);
    };
    ASSERT_TRUE(Run(300));
    EXPECT_TRUE(nextFirst);
    EXPECT_TRUE(okAfterTurn);
    EXPECT_EQ(stepAfterEarlyPress, 6) << "the press right after the turn does not skip page 2";
    EXPECT_EQ(stepAfterLatePress, 10);
    EXPECT_TRUE(app->IsActive(SCREEN_MAP));
    EXPECT_EQ(gProfile.storyFlags[0], 1);
}

// Follows the same route as the click test, but with taps, so a button that answers only to the
// mouse would leave the comic stuck on page 1.
TEST_F(RunningGame, TheOpeningComicsButtonsTakeTaps) {
    app->afterStartup = [](ScriptedApp& a) { a.ActivateScreen(SCREEN_INTRO, true); };
    app->TapAt(5, 300, 300);              // page 1 whole
    app->TapAt(30, kButtonX, kButtonY);   // Next
    app->TapAt(90, 300, 300);             // page 2 whole
    app->TapAt(120, kButtonX, kButtonY);  // OK
    int stepAfterNext = -1;
    app->eachFrame = [&](ScriptedApp& a) {
        if (a.frames == 45) stepAfterNext = Comic(a, SCREEN_INTRO).sequence.step;
        return !a.IsActive(SCREEN_INTRO);
    };
    ASSERT_TRUE(Run(300));
    EXPECT_EQ(stepAfterNext, 6) << "Next turned the page";
    // The last tap comes at frame 120, so leaving before 130 ties the exit to that tap.
    EXPECT_LT(app->frames, 130) << "OK left the comic";
    EXPECT_TRUE(app->IsActive(SCREEN_MAP));
    EXPECT_EQ(gProfile.storyFlags[0], 1);
}

TEST_F(RunningGame, NoInputWhileATransitionRunsAndHelpReturnsToTheMenu) {
    app->afterStartup = [](ScriptedApp& a) {
        a.ActivateScreen(SCREEN_MAINMENU, true);
        a.ActivateScreen(SCREEN_MMHELP, true);  // over the menu, as the menu opens it
        // Started after both screens are active, so it is already running when the click at frame
        // 5 arrives. The step still being 0 at frame 20 shows that the click was discarded, not
        // kept for later.
        gTransition->Start(TRANSITION_COLOR, 1.0f, 0, 0, 0);
    };
    app->ClickAt(5, 300, 300);  // swallowed by the transition
    int stepDuringTransition = -1;
    app->eachFrame = [&](ScriptedApp& a) {
        ComicScreen& help = Comic(a, SCREEN_MMHELP);
        if (a.frames == 20) stepDuringTransition = help.sequence.step;
        // Once it has ended: page 1 whole, Next, page 2 whole, OK.
        if (a.frames == 80) a.ClickAt(81, 300, 300);
        if (a.frames == 100) a.ClickAt(101, kButtonX, kButtonY);
        // Fifty frames after Next, well clear of the short time after a page turn in which a press
        // is ignored.
        if (a.frames == 150) a.ClickAt(151, 300, 300);
        if (a.frames == 170) a.ClickAt(171, kButtonX, kButtonY);
        return !a.IsActive(SCREEN_MMHELP);
    };
    ASSERT_TRUE(Run(400));
    EXPECT_EQ(stepDuringTransition, 0);
    EXPECT_LT(app->frames, 190);
    // The menu stayed active beneath the help, so leaving the help uncovers it instead of going on
    // to the map as the story comics do.
    EXPECT_TRUE(app->IsActive(SCREEN_MAINMENU));
    // Help is no part of the story, so reading it to the end must leave every flag clear.
    for (int flag = 0; flag < 8; ++flag) EXPECT_EQ(gProfile.storyFlags[flag], 0) << flag;
}

TEST_F(RunningGame, AMissingPagePictureLeavesPanelsWithoutTextureThatStillRun) {
    constexpr int kTestScreen = 100;
    // The page names a picture that does not exist, so its one full-screen panel has no texture.
    // The steps, the button and the exit to the map have to work without it.
    ComicScreen missing({{{"no_such_page.jpg", {{0, 0, 1024, 768, 0, 0}}, {{"Final2_00", 375, 430, 0}}}}, 0.9f},
                        SCREEN_MAP, ComicScreen::kNoFlag);
    app->afterStartup = [&](ScriptedApp& a) {
        // The app is given the address of a local object, so the screen can still be inspected
        // after it has been left.
        a.AddScreen(&missing, kTestScreen);
        a.ActivateScreen(kTestScreen, true);
    };
    app->ClickAt(5, 300, 300);
    app->ClickAt(30, kButtonX, kButtonY);
    // Ends the run once the screen has been left. If the panel without texture blocked the
    // sequence, the button click at frame 30 would lead nowhere and the map would not become
    // active.
    app->eachFrame = [&](ScriptedApp& a) { return !a.IsActive(kTestScreen); };
    ASSERT_TRUE(Run(100));
    EXPECT_TRUE(app->IsActive(SCREEN_MAP));
    EXPECT_EQ(missing.NextButton(), nullptr) << "its pictures and button went at Leave";
}

}  // namespace
