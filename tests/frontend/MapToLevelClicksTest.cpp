// Clicks around the switch from the map to a new player's first level, in
// the running game: the map's Play and the level bar's Pause lie on the
// same spot at the top right and both act on the left button's release.
// Each case times its presses and releases by the phases of the switch and
// looks at the level two seconds after it began to play: playing, or paused
// (the bare scene, with no board and no bar).
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "RunningGame.h"
#include "frontend/cMap.h"
#include "game/PlayerFiles.h"
#include "game/cTransition.h"
#include "game/cjGame.h"
#include "game/hud/GameGui.h"
#include "launch/ScreenIds.h"

namespace {

// The shared spot: inside the map's Play and the level's Pause.
constexpr int kSpotX = 1000, kSpotY = 42;

// The phases of the switch, in the order they come.
enum Phase {
    kMapIdle,     // the map greets the player, its bar in place
    kSwitched,    // the level screen is active, under the map's picture
    kLevelShown,  // the transition is over: the level's own screen
    kBarIn,       // the level's bar has slid in (the start banner still shows)
    kPlaying,     // the level plays
    kPhases
};

enum Action { kDown, kSecondDown, kUp, kClick, kSecondClick, kTap, kSecondTap };

struct Timed {
    Phase phase;
    int frames;  // after the phase began
    Action action;
};

struct Case {
    const char* what;
    std::vector<Timed> input;  // all at the shared spot
    bool paused;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class MapToLevel : public RunningGame, public ::testing::WithParamInterface<Case> {
protected:
    // The events of an action; a second press is the double click's.
    static std::vector<sys::Event> EventsOf(Action a) {
        const bool second = a == kSecondDown || a == kSecondClick || a == kSecondTap;
        switch (a) {
            case kUp: return {test::ButtonUp(1, kSpotX, kSpotY)};
            case kTap:
            case kSecondTap: return {test::ButtonDown(1, kSpotX, kSpotY, second), test::ButtonUp(1, kSpotX, kSpotY)};
            default: return {test::ButtonDown(1, kSpotX, kSpotY, second)};  // a click's release follows later
        }
    }
    // The phase the game is in after a frame.
    static bool Reached(Phase p, ScriptedApp& a) {
        switch (p) {
            case kMapIdle: return a.map->state == MAPSTATE_IDLE;
            case kSwitched: return a.IsActive(SCREEN_GAME);
            case kLevelShown: return a.IsActive(SCREEN_GAME) && !gTransition->running;
            case kBarIn: return a.IsActive(SCREEN_GAME) && a.game->hud->IsShown();
            case kPlaying: return a.game->state == GAMESTATE_PLAYING;
            default: return false;
        }
    }
};

TEST_P(MapToLevel, OnlyAClickOnTheLevelPausesIt) {
    const Case& c = GetParam();
    app->afterStartup = [](ScriptedApp& a) {
        ProfileDefaults();  // a new player: the first level, the greeting
        std::strcpy(gProfile.playerName, "Tester");
        a.ActivateScreen(SCREEN_MAP, true);
    };
    std::array<int, kPhases> began;
    began.fill(-1);
    std::vector<int> releases;  // the frames after which a click's release is queued, three after its press
    size_t next = 0;
    int paused = -1;
    app->At(1, test::MouseMove(kSpotX, kSpotY));  // and left there
    app->eachFrame = [&](ScriptedApp& a) {
        for (int p = 0; p < kPhases; ++p)
            if (began[p] < 0 && (p == 0 || began[p - 1] >= 0) && Reached(Phase(p), a)) began[p] = a.frames;
        for (; next < c.input.size(); ++next) {
            const Timed& t = c.input[next];
            if (began[t.phase] < 0 || a.frames < began[t.phase] + t.frames) break;
            for (const sys::Event& e : EventsOf(t.action)) backend().QueueEventNow(e);
            if (t.action == kClick || t.action == kSecondClick) releases.push_back(a.frames + 3);
        }
        for (const int frame : releases)
            if (frame == a.frames) backend().QueueEventNow(test::ButtonUp(1, kSpotX, kSpotY));
        if (began[kPlaying] < 0) return false;
        paused = a.game->state == GAMESTATE_PAUSED;
        return a.frames >= began[kPlaying] + 120;
    };
    ASSERT_TRUE(Run(60 * 20));
    ASSERT_GE(began[kPlaying], 0) << "the map's Play never started the level";
    EXPECT_EQ(next, c.input.size()) << "every press and release was made";
    ASSERT_NE(paused, -1);
    EXPECT_EQ(paused == 1, c.paused) << (c.paused ? "still playing" : "paused by a click meant for the map");
}

INSTANTIATE_TEST_SUITE_P(
    Timings, MapToLevel,
    ::testing::Values(
        Case{"a click on Play", {{kMapIdle, 30, kClick}}, false},
        Case{"a tap on Play", {{kMapIdle, 30, kTap}}, false},
        Case{"a double click on Play", {{kMapIdle, 30, kClick}, {kMapIdle, 39, kSecondClick}}, false},
        Case{"a double tap on Play", {{kMapIdle, 30, kTap}, {kMapIdle, 39, kSecondTap}}, false},
        Case{"a second click as the level screen comes", {{kMapIdle, 30, kClick}, {kSwitched, 1, kClick}}, false},
        Case{"a second click as the transition ends", {{kMapIdle, 30, kClick}, {kLevelShown, 0, kClick}}, false},
        Case{"a second click while the banner shows", {{kMapIdle, 30, kClick}, {kBarIn, 5, kClick}}, false},
        Case{"the double click's second press held until the level plays",
             {{kMapIdle, 30, kClick}, {kMapIdle, 39, kSecondDown}, {kPlaying, 30, kUp}},
             false},
        Case{"the double tap's second press held until the level plays",
             {{kMapIdle, 30, kTap}, {kMapIdle, 39, kSecondDown}, {kPlaying, 30, kUp}},
             false},
        Case{"a press on the map's picture during the transition, released once the level plays",
             {{kMapIdle, 30, kClick}, {kSwitched, 10, kDown}, {kPlaying, 30, kUp}},
             false},
        Case{"a press held across the switch, released while the banner shows",
             {{kMapIdle, 30, kClick}, {kMapIdle, 39, kSecondDown}, {kBarIn, 5, kUp}},
             false},
        Case{"a click on Pause once the level plays", {{kMapIdle, 30, kClick}, {kPlaying, 30, kClick}}, true},
        Case{"a tap on Pause once the level plays", {{kMapIdle, 30, kTap}, {kPlaying, 30, kTap}}, true},
        Case{"a press on the level's bar while the banner shows, released once the level plays",
             {{kMapIdle, 30, kClick}, {kBarIn, 5, kDown}, {kPlaying, 30, kUp}},
             true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
