// The level map in the application: the pearls of the levels reached, the
// dialogue script's branches, choosing a level and the switch to it (or to
// a story comic, once), the bar's buttons and questions, the progress reset,
// the typed unlock code, and short or empty level lists.
#include <filesystem>

#include "MapFixture.h"
#include "aquarium/CrabObj.h"
#include "aquarium/DepthToScreen.h"
#include "aquarium/TavrilObj.h"
#include "engine/gui/GUIWindow.h"
#include "engine/gui/druxGUIObject.h"
#include "frontend/MapGui.h"
#include "frontend/cAchieve.h"
#include "game/Dialog.h"
#include "game/ProfileBlock.h"
#include "game/cjGame.h"
#include "game/panels/cHelp.h"
#include "launch/CApp.h"
#include "launch/MenuWindows.h"
#include "launch/ScreenIds.h"

namespace {

// Where LevelListOf puts the pearl of a level index, on the screen.
float PearlX(int index) { return float(100 + 80 * (index % 10)); }
// Ten pearls lie in a row, 80 apart, and the rows are 60 apart in depth. Index 12 is column 2 of
// row 1, so its x is 260 and its z is 100.
float PearlZ(int index) { return float(40 + 60 * (index / 10)); }
// Depth is not a screen coordinate: clicks and balloon checks need this converted value, not
// PearlZ.
float PearlY(int index) { return DepthToScreen(0.0f, PearlZ(index)); }

// Both values count from zero: with 3 reached, the levels at indices 0 to 2 are done and index 3
// is the next one. Call it before Start, so that the map enters with this progress.
void Progress(int reached, int current) {
    gProfile.levelsReached = reached;
    gProfile.currentLevel = current;
}

class Map : public MapScreen {
protected:
    // Waits for the balloon to be fully open, then clicks its first or
    // second button.
    void Answer(bool first) {
        WaitFor("the balloon open", [this] { return map_->balloon->state == DIALOG_STATE_OPEN; });
        ClickButton(first ? map_->balloon->first : map_->balloon->second);
    }
    // The text can be there before the balloon has finished opening, so a test that goes on to
    // press a button must also wait for the open state, as Answer does.
    void WaitToSay(const std::string& key) {
        WaitFor("the balloon to say " + key, [&] { return Said() == key; });
    }
    // Both halves are needed: the map is also in its idle state while a balloon waits for an
    // answer.
    void WaitIdleWithoutBalloon() {
        WaitFor("idle without a balloon", [this] { return map_->state == MAPSTATE_IDLE && !BalloonOpen(); });
    }
    void WaitForPearl(int index) {
        WaitFor("pearl " + std::to_string(index), [&] { return PearlOf(index) != nullptr; });
    }
    // A button of a question window, once the window is at rest.
    void ClickMenuWidget(int windowId, int id) {
        // The click point is computed from the widget's rectangle, so the window must have stopped
        // moving first.
        WaitFor("the window at rest", [&] {
            const GUIWindow* w = FindMenuWidget<GUIWindow>(windowId);
            return w && w->motion == 0;
        });
        // ASK_YES and ASK_NO are in every question: take the window's own,
        // which follows it in the list.
        const druxGUIObject* w = gGuiMgr->FindWidget(windowId);
        while (w && w->id != id) w = w->next;
        // A failure here leaves only this helper; the calling test runs on to its next check.
        ASSERT_NE(w, nullptr);
        Click((w->rect.x1 + w->rect.x2) / 2, (w->rect.y1 + w->rect.y2) / 2);
    }
    // This sets only the panel's own state. The map takes notice in a later frame, so callers wait
    // for the map's state afterwards.
    void CloseHelp() { map_->help->state = cHelp::kClosed; }
    // The statistics panel's closed state.
    void CloseStatistics() { map_->statistics->state = 11; }
    // A moment with both screens active does not count as switched: the map has to be gone too.
    bool Switched(int screen) const { return app_->IsActive(screen) && !app_->IsActive(SCREEN_MAP); }
};

// ------------------------------------------------------------------ pearls

struct PearlCase {
    const char* what;
    std::string list;
    int reached;
    // Cups by level index from 0; levels beyond the end of the vector are left as the profile has
    // them.
    std::vector<int> cups;
    std::string pearls;  // by index: "index:scale:frame"
};

class MapPearls : public Map, public ::testing::WithParamInterface<PearlCase> {};

TEST_P(MapPearls, ComeOutForTheLevelsReached) {
    const PearlCase& c = GetParam();
    WriteLevelList(c.list);
    // With all 80 levels reached there is no next one, so the current level stays at the last
    // index, 79.
    Progress(c.reached, c.reached == 80 ? 79 : c.reached);
    for (size_t i = 0; i < c.cups.size(); ++i) gProfile.levelCup[i] = c.cups[i];
    Start();
    // At one pearl in four frames, eighty pearls take 320 frames; this allows 328.
    Frames(4 * 82);
    EXPECT_EQ(Pearls(), c.pearls) << c.what;
}

// Gives "0:0.7:0 1:0.7:0" and so on up to index 79, with spaces only between the entries, since
// the comparison is of whole strings.
std::string AllOrdinary() {
    std::string s;
    for (int i = 0; i < 80; ++i) s += (i ? " " : "") + std::to_string(i) + ":0.7:0";
    return s;
}

// An ordinary pearl has scale 0.7 and its cup as the frame; the next level's has scale 1.5. In the
// fourth case SNAKE is the level without a kind: index 2 is skipped, yet 3 and 4 keep their own
// indices. In the fifth, the larger pearl would belong to index 12, which the list lacks, so the
// three shown are all ordinary.
INSTANTIATE_TEST_SUITE_P(
    Lists, MapPearls,
    ::testing::Values(
        PearlCase{"a new player: the larger pearl of the first level", LevelListOf(80), 0, {}, "0:1.5:0"},
        PearlCase{"levels played show their cups, the next one is larger", LevelListOf(80), 3, {3, 1, 0},
                  "0:0.7:3 1:0.7:1 2:0.7:0 3:1.5:0"},
        PearlCase{"all open: eighty ordinary pearls", LevelListOf(80), 80, {}, AllOrdinary()},
        PearlCase{"a level of no kind has none, the next ones still come",
                  "LEVEL 1 { GAME MATH3 a } LEVEL 2 { GAME MATH3 b PEARL 80 0 } LEVEL 3 { GAME SNAKE c } "
                  "LEVEL 4 { GAME HOG d } LEVEL 5 { GAME PUZZLE e }",
                  4, {}, "0:0.7:0 1:0.7:0 3:0.7:0 4:1.5:0"},
        PearlCase{"a short list: only its levels", LevelListOf(3), 12, {}, "0:0.7:0 1:0.7:0 2:0.7:0"},
        PearlCase{"an empty list: none", "", 5, {}, ""}));

TEST_F(Map, PearlsComeOneEachTwentiethOfASecondAndNotAgainUntilTheNextVisit) {
    Progress(3, 3);
    Start();
    // The pearls come at frames 4, 8 and 12, so 15 frames show three and the next frame brings the
    // fourth.
    Frames(15);
    EXPECT_EQ(Pearls(), "0:0.7:0 1:0.7:0 2:0.7:0") << "at 60 frames a second, one in four frames";
    Frames(1);
    EXPECT_EQ(Pearls(), "0:0.7:0 1:0.7:0 2:0.7:0 3:1.5:0");
    // Sixty more frames would be time for fifteen pearls, but the count must stay at four: the
    // three levels done and the next one.
    Frames(60);
    EXPECT_EQ(map_->pearlsAdded, 4);
}

TEST_F(Map, TheTooltipShowsOnlyOverAPearl) {
    Progress(1, 1);
    Start();
    WaitForPearl(0);
    Frames(30);
    backend().QueueEventNow(test::MouseMove(int(PearlX(0)), int(PearlY(0))));
    Frames(1);
    EXPECT_EQ(map_->tooltipText, "LevelName_01");
    EXPECT_EQ(map_->tooltipX, int(PearlX(0) + 20));
    // With one level reached the pearls stand at x 100 and 180, so this point is clear of both.
    backend().QueueEventNow(test::MouseMove(600, 300));
    Frames(1);
    // An x of -1 means that no tooltip is shown; the text is not checked here.
    EXPECT_EQ(map_->tooltipX, -1);
}

// ------------------------------------------------------------------ script

class MapGreeting : public Map, public ::testing::WithParamInterface<bool> {};

TEST_P(MapGreeting, ANewPlayerIsGreetedAndChoosesTimedOrUntimedPlay) {
    const bool untimed = GetParam();
    Start();
    WaitToSay("MapDialog_HiIAmVenka");
    EXPECT_FALSE(map_->heroine->IsFarFromTarget()) << "she speaks at the first pearl";
    // The first pearl is at x 100, so the crab heads for 75, and the balloon is placed at 185, 170
    // pixels above the pearl.
    EXPECT_EQ(map_->heroine->walk.target.x, PearlX(0));
    EXPECT_EQ(map_->crab->walk.target.x, PearlX(0) - 25);
    EXPECT_EQ(map_->balloon->x, PearlX(0) + 85);
    EXPECT_EQ(map_->balloon->y, PearlY(0) - 170);
    Answer(true);
    WaitToSay("MapDialog_Before_Level_01");
    Answer(true);
    WaitToSay("MapDialog_Timeless");
    EXPECT_EQ(map_->balloon->kind, DIALOG_TIMED_UNTIMED);
    // Timed is the balloon's first button and untimed its second, hence the negation.
    Answer(!untimed);
    if (untimed) {
        WaitToSay("MapDialog_TimelessWarn");
        EXPECT_EQ(map_->state, MAPSTATE_IDLE) << "the level waits for the warning";
        Answer(true);
    }
    // No pearl is clicked in this test: a new player's last answer starts the level by itself.
    WaitFor("the level starts", [this] { return map_->state == MAPSTATE_START_LEVEL; });
    EXPECT_EQ(gProfile.timeless, untimed ? 1 : 0);
    EXPECT_STREQ(app_->game->levelFile, "m1");
    EXPECT_STREQ(app_->game->levelId, "1");
    WaitFor("the level screen", [this] { return Switched(SCREEN_GAME); });
}

INSTANTIATE_TEST_SUITE_P(Choice, MapGreeting, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Untimed" : "Timed"; });

TEST_F(Map, TheBalloonsButtonsTakeTaps) {
    Start();
    for (const char* key : {"MapDialog_HiIAmVenka", "MapDialog_Before_Level_01", "MapDialog_Timeless"}) {
        WaitToSay(key);
        WaitFor("the balloon open", [this] { return map_->balloon->state == DIALOG_STATE_OPEN; });
        Tap(map_->balloon->first.x, map_->balloon->first.y);  // OK, OK, then Timed
    }
    WaitFor("the level starts", [this] { return map_->state == MAPSTATE_START_LEVEL; }, 60);
    EXPECT_EQ(gProfile.timeless, 0);
}

struct ContinueCase {
    const char* what;
    int reached;
    bool yes;
};

class MapContinue : public Map, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(MapContinue, ALevelLeftUnfinishedIsOfferedFirst) {
    const ContinueCase& c = GetParam();
    // The unfinished level is the one before the next: with 12 reached it is index 11, and
    // declining moves the current level on to 12. With none reached both are 0.
    Progress(c.reached, c.reached == 0 ? 0 : c.reached - 1);
    gProfile.levelState = LEVELSTATE_PLAYING;
    gProfile.hasSavedGame = 1;
    Start();
    EXPECT_EQ(map_->heroine->x, cMap::kStartX) << "she starts at the start point";
    WaitToSay("MapDialog_ContinueSavedGame");
    EXPECT_EQ(map_->balloon->kind, DIALOG_YES_NO);
    EXPECT_EQ(map_->balloon->y, 565.0f);
    Answer(c.yes);
    // Declining before any level is done also starts a level, without the greeting. The two ways
    // differ in levelState: yes keeps the level as being played, no clears it. The saved game flag
    // stays set in both.
    if (c.yes || c.reached == 0) {
        WaitFor("the level starts", [this] { return map_->state == MAPSTATE_START_LEVEL; });
        EXPECT_EQ(gProfile.levelState, c.yes ? LEVELSTATE_PLAYING : LEVELSTATE_NONE) << c.what;
        EXPECT_EQ(gProfile.hasSavedGame, 1) << c.what;
        return;
    }
    // Declined: on to the next level, swimming from the start point.
    WaitFor("the script goes on", [] { return gProfile.levelState == LEVELSTATE_NONE; });
    EXPECT_EQ(gProfile.currentLevel, c.reached);
    // The walk has two legs. With 12 reached she first heads for x 180, the pearl of index 11, and
    // then for 260, that of index 12.
    EXPECT_EQ(map_->heroine->walk.target.x, PearlX(c.reached - 1)) << "to the previous level's pearl";
    EXPECT_NEAR(map_->heroine->x, cMap::kStartX, 40.0f) << "swimming, not put there";
    WaitFor("on to the current pearl", [&] { return map_->heroine->walk.target.x == PearlX(c.reached); });
    WaitToSay("MapDialog_Before_Level_" + std::to_string(c.reached + 1));
}

INSTANTIATE_TEST_SUITE_P(Answers, MapContinue,
                         ::testing::Values(ContinueCase{"yes: the saved level", 4, true},
                                           ContinueCase{"no, before any level: the first one at once", 0, false},
                                           ContinueCase{"no, twelve reached: on to the thirteenth", 12, false}));

TEST_F(Map, TheStatisticsAreShownOnceAfterTheFirstLevel) {
    Progress(1, 1);
    Start();
    WaitToSay("MapDialog_SeeTheAchievements");
    EXPECT_EQ(map_->heroine->walk.target.x, PearlX(0));
    Answer(true);
    WaitFor("the statistics open", [this] { return map_->state == MAPSTATE_ACHIEVE; });
    // The flag is still clear while the panel is open and is set only after it closes, when the
    // script goes on to the next level.
    EXPECT_EQ(gProfile.storyFlags[1], 0);
    CloseStatistics();
    WaitToSay("MapDialog_Before_Level_02");
    EXPECT_EQ(gProfile.storyFlags[1], 1);
    EXPECT_EQ(map_->heroine->walk.target.x, PearlX(1));
}

// ------------------------------------------------------------------ choosing

TEST_F(Map, APearlChosenAfterTheTextStartsItsLevelWithItsComicOnce) {
    // Forty levels reached make pearl 30 available, while the current level, index 10, decides
    // which text is spoken.
    Progress(40, 10);
    Start();
    WaitToSay("MapDialog_Before_Level_11");
    WaitForPearl(30);
    Frames(40);  // the pearls settle
    Click(PearlX(3), PearlY(3));
    EXPECT_EQ(map_->selectedLevel, -1) << "not while the balloon is open";
    Answer(true);
    WaitIdleWithoutBalloon();

    struct Choice {
        int level;
        int screen;
    };
    // The order matters: levels 3 and 30 come twice, first leading to their comic and then
    // straight to the game. Level 7 has no comic at all.
    const Choice choices[] = {{3, SCREEN_HOGINTRO}, {3, SCREEN_GAME},       {5, SCREEN_BRIEFING1},
                              {30, SCREEN_BRIEFING2}, {30, SCREEN_GAME}, {7, SCREEN_GAME}};
    int lastScreen = -1;
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.level);
        if (lastScreen != -1) {
            // Back from the level (or the comic), as the level screen returns
            // from a level it completed.
            gProfile.levelState = LEVELSTATE_NONE;
            // With a level state or a saved game left over, the map could ask about continuing
            // instead of speaking its usual text.
            gProfile.hasSavedGame = 0;
            app_->ActivateScreen(SCREEN_MAP, true);
            app_->DeactivateScreen(lastScreen);
            // The pearls come out afresh on each visit, so the furthest one needed is awaited
            // again.
            WaitForPearl(30);
            Frames(40);
            Answer(true);
            WaitIdleWithoutBalloon();
        }
        Click(PearlX(c.level), PearlY(c.level));
        WaitFor("the level starts", [this] { return map_->state == MAPSTATE_START_LEVEL; });
        EXPECT_EQ(gProfile.currentLevel, c.level);
        // File names count from one: index 3 loads "m4".
        EXPECT_EQ(std::string(app_->game->levelFile), "m" + std::to_string(c.level + 1));
        WaitFor("the switch", [&] { return Switched(c.screen); });
        lastScreen = c.screen;
    }
    EXPECT_EQ(gProfile.storyFlags[2], 1);
    EXPECT_EQ(gProfile.storyFlags[3], 1);
    EXPECT_EQ(gProfile.storyFlags[4], 1);
}

TEST_F(Map, PlayStartsTheCurrentLevelWhateverTheBalloonShows) {
    Progress(10, 10);
    Start();
    WaitToSay("MapDialog_Before_Level_11");
    // This is Play, at the right end of the bar. The balloon is deliberately left unanswered.
    Click(1024 - 36, 42);
    EXPECT_EQ(map_->state, MAPSTATE_START_LEVEL);
    EXPECT_EQ(app_->game->levelFile, std::string("m11"));
    WaitFor("the level screen", [this] { return Switched(SCREEN_GAME); });
}

// ------------------------------------------------------------------ the bar

TEST_F(Map, TheLeaveQuestionReopensTheBalloonOnlyWhenItWasOpen) {
    Progress(10, 10);
    Start();
    // The open case must come first: the second pass answers the balloon that the first pass left
    // open.
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "balloon open" : "balloon closed");
        if (open) {
            WaitToSay("MapDialog_Before_Level_11");
            WaitFor("fully open", [this] { return map_->balloon->state == DIALOG_STATE_OPEN; });
        } else {
            Answer(true);
            WaitIdleWithoutBalloon();
        }
        Click(36, 42);
        EXPECT_EQ(map_->state, MAPSTATE_ASK_MENU);
        EXPECT_EQ(map_->balloonWasOpen, open);
        ClickMenuWidget(EXIT_WINDOW, ASK_NO);
        EXPECT_EQ(map_->state, MAPSTATE_IDLE);
        // Gives a balloon time to come back, so that the closed case would also catch one
        // reopening late.
        Frames(20);
        EXPECT_EQ(BalloonOpen(), open);
    }
    Click(36, 42);
    ClickMenuWidget(EXIT_WINDOW, ASK_YES);
    EXPECT_EQ(map_->state, MAPSTATE_LEAVING);
    WaitFor("the main menu", [this] { return Switched(SCREEN_MAINMENU); });
    EXPECT_EQ(menu_->entered, 1);
}

struct ResetCase {
    const char* what;
    const char* settings;  // null: no file
    int life;
};

class MapReset : public Map, public ::testing::WithParamInterface<ResetCase> {
protected:
    void TearDown() override {
        // The working directory belongs to the whole process. It is restored before the base class
        // tears down, so that nothing after this point runs inside the test's folder.
        std::filesystem::current_path(previous_);
        Map::TearDown();
    }
    // Initialised when the fixture is built, before the test body changes the directory.
    std::filesystem::path previous_ = std::filesystem::current_path();
};

TEST_P(MapReset, ANewGameClearsTheProgressAndGreetsAgain) {
    const ResetCase& c = GetParam();
    if (c.settings) folder_.Write("settings.txt", c.settings);
    // The reset finds settings.txt through the working directory, so this must point at the test's
    // folder before the question is answered.
    std::filesystem::current_path(folder_.Path());
    Progress(12, 12);
    gProfile.totalScore = 5000;
    gProfile.levelCup[0] = gProfile.levelCup[11] = 3;
    gProfile.levelBestScore[0] = 99;
    gProfile.playerLife = 33;
    // Differs from the 3 in the first case's file, so a mana of 4 afterwards shows that only the
    // life is taken from there.
    gProfile.playerMana = 4;
    gProfile.storyFlags[1] = 1;
    Start();
    WaitForPearl(12);
    Click(62 + 20, 63 + 20);
    EXPECT_EQ(map_->state, MAPSTATE_ASK_NEWGAME);
    ClickMenuWidget(NEWGAME_WINDOW, ASK_YES);
    EXPECT_EQ(gProfile.levelsReached, 0);
    EXPECT_EQ(gProfile.currentLevel, 0);
    EXPECT_EQ(gProfile.totalScore, 0);
    EXPECT_EQ(gProfile.levelCup[0] + gProfile.levelCup[11], 0);
    EXPECT_EQ(gProfile.playerLife, c.life) << c.what;
    EXPECT_EQ(gProfile.playerMana, 4) << "kept";
    EXPECT_EQ(gProfile.levelBestScore[0], 99) << "kept";
    EXPECT_EQ(gProfile.storyFlags[1], 1) << "kept";
    // Enough for ten pearls at one in four frames, so a single pearl proves that the progress was
    // really cleared.
    Frames(40);
    EXPECT_EQ(Pearls(), "0:1.5:0") << "the map came back with the first level's pearl";
    WaitToSay("MapDialog_HiIAmVenka");
}

INSTANTIATE_TEST_SUITE_P(Settings, MapReset,
                         ::testing::Values(ResetCase{"the file's life", "playerLife=7;\nplayerMana=3;\n", 7},
                                           ResetCase{"no file: 20", nullptr, 20},
                                           ResetCase{"a file that does not match: kept", "life=9\n", 33}));

TEST_F(Map, TheOtherButtonsOpenHelpOptionsAndStatistics) {
    Progress(10, 10);
    Start();
    WaitToSay("MapDialog_Before_Level_11");
    Answer(true);
    WaitIdleWithoutBalloon();

    Click(88 + 20, 13 + 20);
    EXPECT_EQ(map_->state, MAPSTATE_HELP);
    EXPECT_FALSE(map_->help->IsClosed());
    CloseHelp();
    WaitFor("idle after the help", [this] { return map_->state == MAPSTATE_IDLE; });

    Click(920 + 20, 63 + 20);
    EXPECT_EQ(map_->state, MAPSTATE_ACHIEVE);
    CloseStatistics();
    WaitFor("idle after the statistics", [this] { return map_->state == MAPSTATE_IDLE; });

    Click(894 + 20, 13 + 20);
    EXPECT_EQ(map_->state, MAPSTATE_OPTIONS);
    EXPECT_EQ(options_->entered, 1);
    // The pearl timer serves as the sign of whether the map is being updated.
    const float timer = gPearlTimer;
    Frames(10);
    EXPECT_EQ(gPearlTimer, timer) << "the map stands still under the options";
}

// ------------------------------------------------------------------ unlock

TEST_F(Map, TheTypedCodeOpensAllButTheLastLevelOnce) {
    Progress(3, 3);
    // A cup of its own at index 1 shows that the unlock leaves earned cups alone; it reappears as
    // frame 2 below.
    gProfile.levelCup[1] = 2;
    Start();
    WaitForPearl(3);
    for (const char k : std::string("KELMOS")) Key(k);
    EXPECT_EQ(gProfile.levelsReached, 79);
    EXPECT_EQ(gProfile.currentLevel, 78);
    EXPECT_EQ(gProfile.levelState, LEVELSTATE_NONE);
    EXPECT_TRUE(map_->bar->IsShown()) << "the bar stays in";
    // Four pearls were already out before the code was typed, so a smaller count means that the
    // map was entered anew.
    EXPECT_LT(map_->pearlsAdded, 4) << "the pearls come out again";
    Frames(4 * 82);
    std::string expected;
    // Each entry ends in a space, so the larger pearl of index 79 can be appended directly.
    for (int i = 0; i < 79; ++i) expected += std::to_string(i) + ":0.7:" + (i == 1 ? "2 " : "0 ");
    EXPECT_EQ(Pearls(), expected + "79:1.5:0");
    EXPECT_EQ(map_->pearlsAdded, 80) << "the map was entered once";
}

// ------------------------------------------------------------------ lists

TEST_F(Map, AnEmptyListGivesAnEmptyMapThatStillRuns) {
    WriteLevelList("");
    Start();
    // Twelve seconds at 60 frames a second: time for the first two balloons to pass unanswered.
    // The question about timed play does not pass by itself.
    Frames(60 * 12);  // the greeting's balloons advance by themselves
    EXPECT_EQ(Pearls(), "");
    EXPECT_EQ(map_->state, MAPSTATE_IDLE) << "waiting for the timed or untimed answer";
    Click(1024 - 36, 42);
    EXPECT_EQ(map_->state, MAPSTATE_IDLE) << "nor has Play";
    Click(36, 42);
    EXPECT_EQ(map_->state, MAPSTATE_ASK_MENU) << "the way out still works";
}

TEST_F(Map, AShortListWalksToWhereTheMissingLevelWouldBe) {
    WriteLevelList(LevelListOf(3));
    Progress(12, 12);
    Start();
    // The text follows the progress and not the list: index 12 gives level 13 although the list
    // ends at the third.
    WaitToSay("MapDialog_Before_Level_13");
    EXPECT_EQ(Pearls(), "0:0.7:0 1:0.7:0 2:0.7:0");
    Click(1024 - 36, 42);
    EXPECT_EQ(map_->state, MAPSTATE_IDLE) << "level 13 is not in the list";
}

}  // namespace
