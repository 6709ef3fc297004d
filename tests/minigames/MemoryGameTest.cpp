// The memory game on small level files: pairs that match and pairs that do
// not, the leave of a matched pair, clicks that must do nothing, the win,
// and the one hint balloon per player.
#include <gtest/gtest.h>

#include <cstdlib>

#include "MiniGameFixture.h"
#include "aquarium/BubbleChipObj.h"
#include "aquarium/OysterMiniObj.h"
#include "aquarium/cAquarium.h"
#include "engine/draw/druxAnimation.h"
#include "game/Dialog.h"
#include "game/ProfileBlock.h"
#include "game/memory/cMemoryGame.h"

namespace {

class Memory : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        gProfile.memoryHintsShown = 1;  // no balloon unless a test wants one
        game_ = std::make_unique<cMemoryGame>();
    }
    void TearDown() override {
        DropFromScene(*game_);
        game_.reset();
        MiniGameTest::TearDown();
    }
    // Four shells in a row at depth 100: kinds as given, x 200, 400, ...
    void Load(std::initializer_list<int> kinds) {
        std::string text = "LEVEL 1\n{\n\tTIME 90\n\tAQUARIUM \"lagoon\"\n";
        float x = 200.0f;
        for (int k : kinds) {
            text += "\tOYSTER " + std::to_string(k) + " " + std::to_string(int(x)) + " 0 100 \"\"\n";
            x += 200.0f;
        }
        WriteLevel("mem", text + "}\n");
        game_->LoadLevel("mem");
        game_->Start();
        // Let every shell hop in and come to rest.
        for (int i = 0; i < 120 && !AllAtRest(); ++i) Step(*game_);
        ASSERT_TRUE(AllAtRest());
    }
    bool AllAtRest() const {
        for (OysterMiniObj* s : Shells())
            if (s->state != OYSTERMINI_STATE_CLOSED) return false;
        return true;
    }
    std::vector<OysterMiniObj*> Shells() const { return SceneObjects<OysterMiniObj>(AQUA_KIND_OYSTER_MINI); }
    // Clicks the middle of a shell's box.
    void Open(OysterMiniObj* s) {
        Click(*game_, (s->box.x1 + s->box.x2) / 2.0f, (s->box.y1 + s->box.y2) / 2.0f);
    }
    // Frames until the shells are all in one of the states, at most 300.
    int Until(const std::vector<OysterMiniObj*>& shells, std::initializer_list<int> states) {
        auto done = [&] {
            for (OysterMiniObj* s : shells)
                if (std::find(states.begin(), states.end(), s->state) == states.end()) return false;
            return true;
        };
        int frames = 0;
        while (!done() && frames < 300) {
            Step(*game_);
            ++frames;
        }
        return frames;
    }
    std::unique_ptr<cMemoryGame> game_;
};

TEST_F(Memory, LevelFileMakesOneShellPerEntryWithItsKindsAnimation) {
    WriteLevel("mem", "LEVEL 1 { TIME 70 AQUARIUM \"reef\" MUSIC \"m.ogg\" OYSTER 3 100 0 50 \"\" OYSTER 9 300 0 50 \"\"\n"
                      "OYSTER 9 500 0 50 \"aniMeduza\" OYSTER 7 700 20 400 \"\" }\n");
    game_->LoadLevel("mem");
    const auto shells = Shells();
    ASSERT_EQ(shells.size(), 3u) << "kind 9 without a name adds nothing";
    EXPECT_EQ(shells[0]->GetItem(), 3);
    EXPECT_EQ(shells[1]->GetItem(), 9) << "a named animation makes any kind a shell";
    EXPECT_EQ(shells[2]->GetItem(), 7);
    EXPECT_GT(shells[0]->scale, shells[2]->scale) << "nearer shells are larger";
    EXPECT_EQ(gProfile.timeLimit, 70000);
    EXPECT_EQ(gProfile.timeLeft, 70000.0f);
    EXPECT_STREQ(gProfile.levelAquarium, "reef");

    EXPECT_FALSE(game_->ReadLevelFile("missing.lvl"));
    EXPECT_EQ(Shells().size(), 3u) << "an unreadable file changes nothing";
    game_->LoadLevel("mem");
    int leaving = 0;
    for (OysterMiniObj* s : Shells()) leaving += s->state == OYSTERMINI_STATE_LEAVE;
    EXPECT_EQ(leaving, 3) << "the last level's shells leave";
    EXPECT_EQ(Shells().size(), 6u);
}

TEST_F(Memory, MatchingPairRisesInBubblesAndLeavesAndTheLevelIsWon) {
    Load({7, 7});
    const auto shells = Shells();
    Open(shells[0]);
    EXPECT_EQ(shells[0]->state, OYSTERMINI_STATE_OPENING);
    EXPECT_EQ(shells[0]->ItemShown(), 0.0f) << "hidden until the fourth frame";
    Open(shells[1]);
    Until(shells, {OYSTERMINI_STATE_LEAVE});
    for (OysterMiniObj* s : shells) {
        EXPECT_EQ(s->state, OYSTERMINI_STATE_LEAVE);
        EXPECT_EQ(s->GetItem(), -1);
    }
    EXPECT_EQ(SceneObjects<BubbleChipObj>(AQUA_KIND_CHIP).size(), 2u) << "each item rises in a bubble";
    Step(*game_);
    EXPECT_EQ(game_->Result(), GAME_RESULT_WON);
    // The shells finish and the scene lets them go; the bubbles rise away.
    for (int i = 0; i < 600 && Scene().Count() > 1; ++i) Step(*game_);
    EXPECT_EQ(Scene().Count(), 1) << "only the game is left";
}

TEST_F(Memory, DifferentKindsCloseAgainEvenWithTheSameAnimation) {
    Load({3, 5});
    const auto shells = Shells();
    Open(shells[0]);
    Open(shells[1]);
    EXPECT_EQ(shells[0]->state, OYSTERMINI_STATE_OPENING) << "both wait until fully open";
    Until(shells, {OYSTERMINI_STATE_CLOSE, OYSTERMINI_STATE_CLOSING});
    Until(shells, {OYSTERMINI_STATE_CLOSED});
    for (OysterMiniObj* s : shells) EXPECT_NE(s->GetItem(), -1);
    EXPECT_EQ(game_->Result(), GAME_RESULT_PLAYING);
    EXPECT_EQ(SceneObjects<BubbleChipObj>(AQUA_KIND_CHIP).size(), 0u);
}

TEST_F(Memory, ClicksThatMustDoNothing) {
    Load({1, 2, 1});
    const auto shells = Shells();
    Open(shells[0]);
    Until({shells[0]}, {OYSTERMINI_STATE_OPENED});
    Open(shells[0]);
    EXPECT_EQ(shells[0]->state, OYSTERMINI_STATE_OPENED) << "an opened shell";
    Open(shells[1]);
    Open(shells[2]);
    EXPECT_EQ(shells[2]->state, OYSTERMINI_STATE_CLOSED) << "a third shell while two are open";

    game_->Pause();
    Until({shells[0], shells[1]}, {OYSTERMINI_STATE_OPENED});
    Steps(*game_, 10);
    EXPECT_EQ(shells[0]->state, OYSTERMINI_STATE_OPENED) << "paused: no pairs are compared";
    EXPECT_EQ(shells[1]->state, OYSTERMINI_STATE_OPENED);
}

TEST_F(Memory, LevelWithoutShellsIsWonOnTheFirstUpdateWhileRunning) {
    WriteLevel("empty", "LEVEL 1 { TIME 30 }\n");
    game_->LoadLevel("empty");
    Step(*game_);
    EXPECT_EQ(game_->Result(), GAME_RESULT_PLAYING) << "not running yet";
    game_->Start();
    Step(*game_);
    EXPECT_EQ(game_->Result(), GAME_RESULT_WON);
}

TEST_F(Memory, HintBalloonOpensOnceForANewPlayerAtTheFrontShell) {
    gProfile.memoryHintsShown = 0;
    backend().AdvanceClock(cMemoryGame::kHintIntervalMs + 1);  // the game was made at start-up
    Load({4, 4, 6, 6});
    ASSERT_NE(game_->dialog->state, DIALOG_STATE_HIDDEN);
    // The scene sorts far to near: the front shell is the last one listed.
    const OysterMiniObj* front = nullptr;
    for (int i = 0; i < Scene().Count(); ++i)
        if (Scene().Get(i)->Kind() == AQUA_KIND_OYSTER_MINI) front = static_cast<OysterMiniObj*>(Scene().Get(i));
    EXPECT_EQ(game_->dialog->x, front->x);
    EXPECT_EQ(gProfile.memoryHintsShown, 1);
    Click(*game_, 20, 20);
    for (int i = 0; i < 60 * 12; ++i) Step(*game_);
    EXPECT_EQ(game_->dialog->state, DIALOG_STATE_HIDDEN);
    EXPECT_EQ(gProfile.memoryHintsShown, 1) << "never again for this player";
}

// Y sends every shell to hop in again and I closes every shell, only for
// a developer who turned the debug keys on.
TEST_F(Memory, DebugKeysYAndIOnlyWhenTurnedOn) {
    Load({1, 1});
    const auto shells = Shells();
    Open(shells[0]);
    Until({shells[0]}, {OYSTERMINI_STATE_OPENED});
    for (const bool enabled : {false, true}) {
        if (enabled) setenv("TAVRIL_DEBUG_KEYS", "1", 1);
        // A shell reads the keys last in its update: the frame ends in the state they set.
        Step(*game_, {test::KeyDown(73)});
        EXPECT_EQ(shells[0]->state, enabled ? OYSTERMINI_STATE_CLOSE : OYSTERMINI_STATE_OPENED)
            << "I" << (enabled ? " with" : " without") << " debug keys";
        Step(*game_, {test::KeyUp(73), test::KeyDown(89)});
        EXPECT_EQ(shells[1]->state, enabled ? OYSTERMINI_STATE_APPEAR : OYSTERMINI_STATE_CLOSED)
            << "Y" << (enabled ? " with" : " without") << " debug keys";
        Step(*game_, {test::KeyUp(89)});
    }
    unsetenv("TAVRIL_DEBUG_KEYS");
}

}  // namespace
