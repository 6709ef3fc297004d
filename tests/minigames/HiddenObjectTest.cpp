// The hidden-object game on small level files: finding listed items by
// click, the list's lines and counts, misclicks and their penalty, hints,
// the tutorial's waits, and the win. Items and the game run in a scene of
// their own; clicks go through the real input queue.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "MiniGameFixture.h"
#include "aquarium/HOGObj.h"
#include "aquarium/TavrilObj.h"
#include "aquarium/cAquarium.h"
#include "engine/resources/druxResMgr.h"
#include "game/Dialog.h"
#include "game/ProfileBlock.h"
#include "game/hog/cHOG.h"

namespace {

// Writes small level files, clicks at board positions and compares the list's text, the item
// states and the profile's values. Load does the whole entry: it writes the file, reads it, starts
// the game and runs one step, so a test begins with a running game. Clicks and the steps after
// them move both game and items, while Tick advances the game alone. The tutorial step and the
// time left live in the global profile, so tests set them there and read them back.
class HiddenObject : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        gProfile.hogTutorialStep = cHOG::kLastTutorialStep;  // no tutorial unless a test wants one
        game_ = std::make_unique<cHOG>();
    }
    void TearDown() override {
        // The game has to leave the scene before it is destroyed, or the scene would be left with
        // a dangling pointer.
        DropFromScene(*game_);
        game_.reset();
        MiniGameTest::TearDown();
    }
    // STATIC lines "sprite x y name", at depth 100 and scale 1.
    void Load(std::initializer_list<std::tuple<const char*, int, int, std::string>> items) {
        std::string text = "LEVEL 1\n{\n\tTIME 100\n";
        for (const auto& [sprite, x, y, name] : items)
            text += "\tSTATIC \"" + std::string(sprite) + "\" " + std::to_string(x) + " " + std::to_string(y) +
                    " 100 1.0 \"" + name + "\"\n";
        WriteLevel("hog", text + "}\n");
        game_->LoadLevel("hog");
        game_->Start();
        // One step after the start lets the game act on the new level, which is why an empty list
        // is already won when Load returns.
        Step(*game_);
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> lines;
        for (int i = 0; i < game_->list.ShownLines(); ++i) lines.push_back(game_->list.LineText(i));
        return lines;
    }
    std::vector<HOGObj*> Items() const { return SceneObjects<HOGObj>(AQUA_KIND_HOG_ITEM); }
    std::unique_ptr<cHOG> game_;
};

using Lines = std::vector<std::string>;

TEST_F(HiddenObject, ItemsOfOneNameShareALineThatCountsDown) {
    Load({{"shell", 100, 500, "shell"}, {"star", 300, 500, "star"}, {"shell", 500, 500, "shell"},
          {"shell", 700, 500, "shell"}});
    // Lines follow the order in which names first appear in the file, and the count is written
    // only while more than one item is left.
    EXPECT_EQ(Shown(), (Lines{"shell(3)", "star"}));
    Click(*game_, 500, 500);
    EXPECT_EQ(Shown(), (Lines{"shell(2)", "star"}));
    Click(*game_, 100, 500);
    EXPECT_EQ(Shown(), (Lines{"shell", "star"}));
    Click(*game_, 100, 500);
    EXPECT_EQ(Shown(), (Lines{"shell", "star"})) << "a found item cannot be found again";
    Click(*game_, 700, 500);
    EXPECT_EQ(Shown(), (Lines{"star"})) << "the line goes and the next moves up";
    EXPECT_EQ(game_->Result(), GAME_RESULT_PLAYING);
    Click(*game_, 300, 500);
    EXPECT_EQ(game_->Result(), GAME_RESULT_WON);
    EXPECT_EQ(game_->misclicks, 0);
}

TEST_F(HiddenObject, OnlyTheFiveShownLinesCanBeFound) {
    Load({{"star", 100, 300, "a"}, {"star", 200, 300, "b"}, {"star", 300, 300, "c"}, {"star", 400, 300, "d"},
          {"star", 500, 300, "e"}, {"star", 600, 300, "f"}});
    EXPECT_EQ(Shown(), (Lines{"a", "b", "c", "d", "e"}));
    // The item is visible and under the cursor, yet its name is sixth in the list, so the click
    // counts as a miss and leaves its state alone.
    Click(*game_, 600, 300);
    EXPECT_EQ(game_->misclicks, 1) << "f is not shown yet";
    EXPECT_EQ(Items()[5]->state, HOGOBJ_STATE_SHOWN);
    Click(*game_, 300, 300);
    EXPECT_EQ(Shown(), (Lines{"a", "b", "d", "e", "f"}));
    Click(*game_, 600, 300);
    EXPECT_EQ(Shown(), (Lines{"a", "b", "d", "e"}));
}

TEST_F(HiddenObject, EverySixthMisclickInARowCostsTenSeconds) {
    Load({{"star", 100, 300, "a"}, {"star", 800, 300, "b"}});
    gProfile.timeLeft = 25000.0f;
    for (int i = 0; i < 5; ++i) Click(*game_, 500, 100);
    Click(*game_, 100, 300);  // a find in between starts the count again
    for (int i = 0; i < 5; ++i) Click(*game_, 500, 100);
    EXPECT_EQ(gProfile.timeLeft, 25000.0f);
    // The find reset the count, so this is the sixth miss in a row after it: 10000 ms go, 25000
    // becomes 15000, and the count returns to 0.
    Click(*game_, 500, 100);
    EXPECT_EQ(gProfile.timeLeft, 15000.0f);
    EXPECT_EQ(game_->misclicks, 0);
    // Twelve misses are two more penalties: 15000 falls to 5000, and the second one stops at 0
    // instead of reaching -5000.
    for (int i = 0; i < 12; ++i) Click(*game_, 500, 100);
    EXPECT_EQ(gProfile.timeLeft, 0.0f) << "never below 0";
}

TEST_F(HiddenObject, HintIsReadyAfterFifteenSecondsAndLightsTheFirstLine) {
    Load({{"star", 100, 300, "a"}, {"shell", 300, 300, "b"}, {"shell", 500, 300, "a"}});
    auto tickSeconds = [&](float s) {
        // Rounding the quotient keeps a small float error from losing a tick, which matters as the
        // checks lie close to the 15 s limit.
        for (int i = 0; i < int(std::lround(s / kStep)); ++i) game_->Tick(kStep);
    };
    tickSeconds(14.0f);
    EXPECT_FALSE(game_->IsHintReady());
    EXPECT_FALSE(game_->UseHint());
    tickSeconds(1.1f);
    EXPECT_TRUE(game_->IsHintReady());
    EXPECT_TRUE(game_->UseHint());
    EXPECT_FALSE(game_->IsHintReady()) << "the timer starts again";
    Step(*game_);
    const auto items = Items();
    ASSERT_EQ(items.size(), 3u);
    // Two items carry the first line's name and either may be lit, so the test looks for the one
    // that was.
    HOGObj* hinted = items[0]->state == HOGOBJ_STATE_HINT ? items[0] : items[2];
    EXPECT_EQ(hinted->state, HOGOBJ_STATE_HINT) << "an item of the first line";
    EXPECT_TRUE(hinted->IsOnTop());
    EXPECT_EQ(items[1]->state, HOGOBJ_STATE_SHOWN);
    Steps(*game_, int(5.2f / kStep));
    EXPECT_EQ(hinted->state, HOGOBJ_STATE_SHOWN) << "back after 5 s";

    // The steps above cover little more than 5 s of the wait, so if the first try is refused the
    // comma expression ticks past 15 s and tries once more.
    ASSERT_TRUE(game_->UseHint() || (tickSeconds(15.1f), game_->UseHint()));
    Step(*game_);
    ASSERT_EQ(hinted->state, HOGOBJ_STATE_HINT);
    Click(*game_, hinted->x, hinted->y);
    // The line stays because the other item named "a" is still hidden.
    EXPECT_EQ(Shown(), (Lines{"a", "b"})) << "a hinted item can be found";
}

// The turtle badge's condition, each case on a level loaded anew (which
// sets it again after the case before lost it), with the level screen's
// clock running or not yet: finds, a hint asked before it is ready, a click
// before the clock runs and the click that closes the heroine's balloon
// keep it; a hint given, or one click that finds nothing once the clock
// runs, loses it for the level, finds after it or not.
TEST_F(HiddenObject, SharpEyesLastUntilAHintOrAClickThatFindsNothing) {
    const auto findBoth = [this] {
        Click(*game_, 100, 300);
        Click(*game_, 300, 300);
    };
    const auto hintAfter = [this](float seconds) {
        for (int i = 0; i < int(std::lround(seconds / kStep)); ++i) game_->Tick(kStep);
        game_->UseHint();
        Step(*game_);
    };
    const auto balloonClosedOnTheWater = [this] {
        gProfile.hogTutorialStep = 0;  // no heroine: the first line comes at once
        for (int i = 0; i < 60 && game_->dialog->state != DIALOG_STATE_OPEN; ++i) Step(*game_);
        ASSERT_EQ(game_->dialog->state, DIALOG_STATE_OPEN);
        Click(*game_, 500, 100);
        EXPECT_EQ(game_->dialog->state, DIALOG_STATE_CLOSING) << "the click closed it";
    };
    const struct {
        const char* name;
        bool clockRuns;
        std::function<void()> play;
        bool kept;
    } cases[] = {
        {"finds only", true, [] {}, true},
        {"a hint asked before it is ready", true, [&] { hintAfter(14.0f); }, true},
        {"a hint given", true, [&] { hintAfter(15.1f); }, false},
        {"a hint given before the clock runs", false, [&] { hintAfter(15.1f); }, false},
        {"a click on the water before the clock runs", false, [this] { Click(*game_, 500, 100); }, true},
        {"a click on the water once the clock runs", true, [this] { Click(*game_, 500, 100); }, false},
        {"a found item clicked again", true, [this] { Click(*game_, 100, 300), Click(*game_, 100, 300); }, false},
        {"the heroine's balloon closed by a click", true, balloonClosedOnTheWater, true},
    };
    for (const auto& c : cases) {
        gProfile.hogTutorialStep = cHOG::kLastTutorialStep;
        game_->dialog->Hide();
        Load({{"star", 100, 300, "a"}, {"shell", 300, 300, "b"}});
        EXPECT_TRUE(game_->turtleCondition) << c.name << ": a level load sets it";
        EXPECT_FALSE(game_->clockStarted) << c.name << ": and waits for the clock again";
        game_->clockStarted = c.clockRuns;  // as the level screen keeps it
        c.play();
        findBoth();
        EXPECT_EQ(game_->Result(), GAME_RESULT_WON) << c.name;
        EXPECT_EQ(game_->turtleCondition, c.kept) << c.name;
    }
}

TEST_F(HiddenObject, ItemsAreFoundInsideTheirPictureOnly) {
    // "star" is 40 x 30 with its hot spot at (20, 15); at scale 1 it covers
    // x 280..320 and y 285..315, the right and bottom edges outside.
    Load({{"star", 300, 300, "a"}, {"nothing", 500, 300, "b"}});
    const HOGObj* item = Items()[0];
    const struct {
        float x, y;
        bool hit;
    } cases[] = {{280, 285, true}, {319.9f, 314.9f, true}, {320, 300, false}, {300, 315, false}, {279.9f, 300, false}};
    for (const auto& c : cases) EXPECT_EQ(item->HitTest(c.x, c.y), c.hit) << c.x << ", " << c.y;
    Click(*game_, 500, 300);
    EXPECT_EQ(game_->misclicks, 1) << "an item without a picture cannot be found";
    EXPECT_EQ(Shown(), (Lines{"a", "b"}));
}

TEST_F(HiddenObject, LongNamesAreCutAlikeOnBothSides) {
    const std::string longName(80, 'x');
    Load({{"star", 300, 300, longName}});
    // Names are compared to match an item with its line, so both must be cut to the same 63
    // characters; a full name on one side would never match and the level could not be won.
    EXPECT_EQ(std::string(Items()[0]->name), std::string(63, 'x'));
    Click(*game_, 300, 300);
    EXPECT_EQ(game_->Result(), GAME_RESULT_WON);
}

TEST_F(HiddenObject, FoundItemGlowsFliesToTheMiddleAndGoes) {
    Load({{"star", 100, 600, "a"}, {"shell", 800, 200, "b"}});
    HOGObj* item = Items()[0];
    Click(*game_, 100, 600);
    ASSERT_EQ(item->state, HOGOBJ_STATE_GLOW);
    EXPECT_LT(item->z, -99.0f) << "in front of everything";
    const float startDistance = std::hypot(item->x - 512.0f, item->y - 384.0f);
    int frames = 0;
    while (!item->IsFinished() && frames < 300) {
        Step(*game_);
        ++frames;
    }
    EXPECT_LT(frames, 120) << "half a second of glow, a second of fading";
    // From (100, 600) to the middle at (512, 384) is about 465, so the item has to end within
    // roughly 155 of it.
    EXPECT_LT(std::hypot(item->x - 512.0f, item->y - 384.0f), startDistance / 3.0f);
    EXPECT_FLOAT_EQ(item->scale, 1.2f);

    // A new level's reading fades the old items out.
    HOGObj* old = Items().back();
    WriteLevel("next", "LEVEL 2 { STATIC \"star\" 10 10 5 1 \"z\" }\n");
    game_->LoadLevel("next");
    EXPECT_EQ(old->state, HOGOBJ_STATE_REMOVE);
    EXPECT_EQ(Shown(), (Lines{"z"}));
}

TEST_F(HiddenObject, AnEmptyListIsWonAtOnce) {
    Load({});
    EXPECT_EQ(game_->Result(), GAME_RESULT_WON);
}

// The tutorial's table, walked with the heroine in the scene: which wait
// holds each step, and what lets it go on.
TEST_F(HiddenObject, TutorialWaitsForTheHeroineTheBalloonAndMisclicks) {
    gProfile.hogTutorialStep = 0;
    // She starts far off the left side and must be in the scene before Load, whose single step
    // already runs the tutorial's step 0.
    auto* heroine = new TavrilObj(-800, 0, 300, 1.0f);
    gAquarium->AddObject(heroine);
    Load({{"star", 900, 700, "a"}});
    // A reference, so the checks below see the profile's value as it changes.
    int& step = gProfile.hogTutorialStep;
    EXPECT_EQ(step, 1) << "step 0 sends her in at once";
    EXPECT_TRUE(heroine->IsFarFromTarget());
    auto runUntilStep = [&](int wanted) {
        // Gives up after 1200 updates and returns the step reached, so a tutorial that hangs fails
        // the comparison instead of looping forever.
        for (int i = 0; i < 60 * 20 && step < wanted; ++i) Step(*game_);
        return step;
    };
    EXPECT_EQ(runUntilStep(2), 2) << "arrived, she says her first line";
    EXPECT_NE(game_->dialog->state, DIALOG_STATE_HIDDEN);
    EXPECT_FALSE(heroine->IsFarFromTarget());
    Steps(*game_, 30);
    EXPECT_EQ(step, 2) << "waits while the balloon is open";
    Click(*game_, 500, 100);  // a click closes the balloon
    EXPECT_EQ(runUntilStep(5), 5) << "aside and back, the second line";
    Click(*game_, 500, 100);
    EXPECT_EQ(runUntilStep(6), 6);
    // Cleared so that clicks used to close the balloons cannot count towards the five.
    game_->misclicks = 0;
    Steps(*game_, 120);
    EXPECT_EQ(step, 6) << "waits for five misclicks";
    // Five misses are one short of the sixth that costs time, so the warning comes before the
    // first penalty.
    for (int i = 0; i < 5; ++i) Click(*game_, 500, 100);
    EXPECT_EQ(runUntilStep(8), 8) << "the last line before the penalty";
    Click(*game_, 500, 100);
    EXPECT_EQ(runUntilStep(9), 9);

    // The next game made at start-up lowers the stored step for the last
    // line to come again once per run.
    cHOG another;
    EXPECT_EQ(step, cHOG::kMisclickTutorialStep);
}

TEST_F(HiddenObject, TutorialRunsWithoutTheHeroineAndSkipsWhenDismissed) {
    gProfile.hogTutorialStep = 0;
    Load({{"star", 900, 700, "a"}});
    Step(*game_);
    // Load's step took the tutorial from 0 to 1, and this second one from 1 to 2 without any walk
    // to wait for.
    EXPECT_EQ(gProfile.hogTutorialStep, 2) << "she counts as arrived: the balloon opens at once";
    gProfile.tutorialDismissed = 1;
    Step(*game_);
    // Dismissing jumps ahead to the misclick step and closes the open balloon; it does not go to
    // the tutorial's end.
    EXPECT_EQ(gProfile.hogTutorialStep, cHOG::kMisclickTutorialStep);
    EXPECT_EQ(game_->dialog->state, DIALOG_STATE_CLOSING);
}

}  // namespace
