// The level clock across the road from the map to a level, in the running
// game: the map's balloon answered, a pearl chosen (or, for a new player,
// the level started by the answer itself), each by a tap, a short click or a
// slow one, the pointer then left where it was; the hidden-object level's
// comic on the way read by clicks too. Nothing done before the level plays
// may start its clock: five seconds into play it still waits and the
// level's time is whole; then one click in the level starts it.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "RunningGame.h"
#include "aquarium/PearlObj.h"
#include "engine/platform/TickCount.h"
#include "frontend/ComicScreen.h"
#include "frontend/cMap.h"
#include "game/Button.h"
#include "game/Dialog.h"
#include "game/PlayerFiles.h"
#include "game/cjGame.h"
#include "launch/ScreenIds.h"
#include "support/ScenePearls.h"

namespace {

// How long the left button is held, in milliseconds; 0 is a tap, whose
// press and release reach the game between two frames.
constexpr int kTap = 0, kClick = 50, kSlow = 700;
// Held from the pearl until the level plays.
constexpr int kHeldIntoPlay = 6000;

struct Case {
    const char* what;
    int level;          // the level the map leads to; 0 greets a new player
    int answerHeld;     // on each balloon's first button (OK, Timed)
    int pearlHeld = 0;  // on the level's pearl (not for a new player)
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class MapToLevelClock : public RunningGame, public ::testing::WithParamInterface<Case> {
protected:
    // A press now (seen by the next frame) and its release held ms later.
    void Press(float x, float y, int held) {
        const uint32_t t = DruxTickCount() + 1;
        backend().QueueEvent(t, test::MouseMove(int(x), int(y)));
        backend().QueueEvent(t, test::ButtonDown(1, int(x), int(y)));
        backend().QueueEvent(t + uint32_t(held), test::ButtonUp(1, int(x), int(y)));
    }
};

TEST_P(MapToLevelClock, NothingDoneOnTheMapStartsIt) {
    const Case& c = GetParam();
    app->afterStartup = [&c](ScriptedApp& a) {
        ProfileDefaults();
        std::strcpy(gProfile.playerName, "Tester");
        gProfile.levelsReached = gProfile.currentLevel = c.level;
        gProfile.storyFlags[1] = 1;  // the statistics were shown
        a.ActivateScreen(SCREEN_MAP, true);
    };
    bool answered = false;   // the open balloon has had its press
    bool chosen = false;     // the pearl has had its press
    bool comicSeen = false;
    uint32_t comicNext = 0;  // the comic's next click, once the last one is over
    int playing = -1;        // the frame the level began to play
    int clockBefore = -1;    // frames into play at which the clock ran before the level's own click
    float timeLeft = 0.0f;   // five seconds into play
    int clockAfter = -1;     // frames from the level's own click to the clock
    app->eachFrame = [&](ScriptedApp& a) {
        cMap& map = *a.map;
        if (a.IsActive(SCREEN_MAP) && map.balloon->state == DIALOG_STATE_OPEN && !answered) {
            Press(map.balloon->first.x, map.balloon->first.y, c.answerHeld);
            answered = true;
        }
        if (map.balloon->state != DIALOG_STATE_OPEN) answered = false;  // the next balloon gets its own
        comicSeen = comicSeen || a.IsActive(SCREEN_HOGINTRO);
        if (a.IsActive(SCREEN_HOGINTRO) && DruxTickCount() >= comicNext) {
            comicNext = DruxTickCount() + uint32_t(c.answerHeld) + 500;
            // A click shows the page whole; then its button turns the page or leaves.
            const auto* comic = static_cast<ComicScreen*>(a.FindScreen(SCREEN_HOGINTRO));
            if (comic->NextButton() && comic->sequence.InButtonStep())
                Press(comic->NextButton()->x, comic->NextButton()->y, c.answerHeld);
            else
                Press(300, 300, c.answerHeld);
        }
        if (c.level > 0 && !chosen && map.state == MAPSTATE_IDLE && map.scriptStep == 6)
            if (const PearlObj* pearl = test::PearlOfLevel(c.level)) {
                Press(pearl->x, pearl->y, c.pearlHeld);
                chosen = true;
            }
        if (!a.IsActive(SCREEN_GAME)) return false;
        const cjGame& game = *a.game;
        if (playing < 0 && game.state == GAMESTATE_PLAYING) playing = a.frames;
        if (playing < 0) return false;
        const int since = a.frames - playing;
        if (since < 300) {
            if (game.clockStarted && clockBefore < 0) clockBefore = since;
        } else if (since == 300) {
            timeLeft = gProfile.timeLeft;
            Press(20, 740, kClick);  // the level's own first click, clear of the board
        } else if (game.clockStarted) {
            clockAfter = since - 300;
            return true;
        }
        return since > 400;
    };
    ASSERT_TRUE(Run(60 * 60));
    ASSERT_GE(playing, 0) << "the level never began to play";
    EXPECT_EQ(comicSeen, c.level == 3) << "the hidden-object comic comes once, before its first level";
    EXPECT_EQ(clockBefore, -1) << "the clock ran " << clockBefore << " frames into play, before any click there";
    EXPECT_FLOAT_EQ(timeLeft, float(gProfile.timeLimit)) << "time gone before the level's first click";
    EXPECT_GE(clockAfter, 1) << "the level's own click starts the clock";
    EXPECT_LE(clockAfter, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, MapToLevelClock,
    ::testing::Values(Case{"a new player's balloons tapped", 0, kTap},
                      Case{"a new player's balloons clicked slowly", 0, kSlow},
                      Case{"OK and the match-3 pearl tapped", 2, kTap, kTap},
                      Case{"OK and the match-3 pearl clicked", 2, kClick, kClick},
                      Case{"OK and the hidden-object pearl clicked slowly", 3, kSlow, kSlow},
                      Case{"OK tapped, the pearl held until the level plays", 4, kTap, kHeldIntoPlay},
                      Case{"OK clicked slowly, the pearl tapped", 4, kSlow, kTap}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
