// A puzzle, a hidden-object and a memory level of the generated content
// played in the whole application on the headless backend: each opened as
// the map opens it and won by a scripted player through the real input
// queue (it reads the game's own state to choose its clicks), then the
// result panel closed and the next level opened from the map. The profile
// on disk records each.
#include <gtest/gtest.h>


#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/ScriptedPlayer.h"
#include "aquarium/cAquarium.h"
#include "engine/gui/druxGUIObject.h"
#include "engine/platform/TickCount.h"
#include "game/Dialog.h"
#include "game/PlayerFiles.h"
#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"
#include "game/cjGame.h"
#include "game/hud/GameGui.h"
#include "game/hog/cHOG.h"
#include "game/memory/cMemoryGame.h"
#include "game/panels/cLevelWin.h"
#include "game/puzzle/cPuzzle.h"
#include "launch/CApp.h"
#include "launch/MenuWindows.h"
#include "launch/ScreenIds.h"
#include "support/GameFolderRun.h"
#include "support/HeadlessEngine.h"

namespace {

struct LevelToWin {
    int kind;
    const char* id;
    const char* file;
    int index;  // its place in the level list
};

// The application with a player: while a level plays, whenever no input
// of its own is still queued, it asks the player what to do next.
class PlayedApp : public CApp {
public:
    explicit PlayedApp(sys::HeadlessBackend& backend) : backend_(backend) {}

    bool Update(float dt) override {
        const bool quit = CApp::Update(dt);
        ++frames;
        if (step) step();
        return quit || done || frames > frameLimit;
    }

    // Opens a level as the map does: the choice, then the switch.
    void Open(const LevelToWin& l) {
        gProfile.currentLevel = l.index;
        game->SelectGame(l.kind, l.id, l.file);
        ActivateScreen(SCREEN_GAME, true);
        DeactivateScreen(IsActive(SCREEN_MAP) ? SCREEN_MAP : SCREEN_LOGO);
    }
    // One move of the player's, queued from now on.
    void Play(const test::PlayerMove& m) {
        uint32_t t = DruxTickCount() + 1;
        const int x = int(m.x), y = int(m.y);
        switch (m.kind) {
        case test::PlayerMove::kClick:
            backend_.QueueEvent(t, test::MouseMove(x, y));
            backend_.QueueEvent(t, test::ButtonDown(1, x, y));
            busyUntil = t + 40;
            backend_.QueueEvent(busyUntil, test::ButtonUp(1, x, y));
            break;
        case test::PlayerMove::kDrag:
            backend_.QueueEvent(t, test::MouseMove(x, y));
            backend_.QueueEvent(t, test::ButtonDown(1, x, y));
            for (int i = 1; i <= 8; ++i) {
                t += 34;
                backend_.QueueEvent(t, test::MouseMove(x + int((m.toX - m.x) * float(i) / 8.0f),
                                                        y + int((m.toY - m.y) * float(i) / 8.0f)));
            }
            busyUntil = t + 34;
            backend_.QueueEvent(busyUntil, test::ButtonUp(1, int(m.toX), int(m.toY)));
            break;
        case test::PlayerMove::kWheel:
            backend_.QueueEvent(t, test::MouseMove(x, y));
            backend_.QueueEvent(t, test::Wheel(m.notches, x, y));
            busyUntil = t + 20;
            break;
        default: break;
        }
    }
    bool Busy() const { return DruxTickCount() <= busyUntil + 20 || backend_.PendingEvents() > 0; }

    std::function<void()> step;
    uint32_t busyUntil = 0;
    int frames = 0;
    int frameLimit = 60 * 60 * 10;
    bool done = false;

private:
    sys::HeadlessBackend& backend_;
};

class MiniGameLevels : public HeadlessEngine {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(folder_.Enter("minigames", &error)) << error;
        backend().SetDesktopSize(1024, 768);
        app_ = new PlayedApp(backend());
    }
    void TearDown() override {
        delete app_;
        folder_.Leave();
    }

    test::PlayerMove NextMove() const {
        cjGame& g = *app_->game;
        AquaList& scene = gAquarium->objects;
        if (g.currentGame == g.puzzle.get()) return test::NextPuzzleMove(*g.puzzle);
        if (g.currentGame == g.hog.get()) return test::NextHogMove(*g.hog, scene);
        return test::NextMemoryMove(*g.memory, scene);
    }

    test::GameFolderRun folder_;
    PlayedApp* app_ = nullptr;
};

TEST_F(MiniGameLevels, AScriptedPlayerWinsOneLevelOfEachKindAndTheProfileKeepsThem) {
    const LevelToWin levels[] = {
        {GAME_KIND_HOG, "04", "hog01", 3}, {GAME_KIND_PUZZLE, "07", "puzzle01", 6}, {GAME_KIND_MEMORY, "09", "memory01", 8}};
    size_t next = 0;
    int phase = 0;  // 0 open, 1 play, 2 the panel, 3 back on the map
    int panelAt = 0;
    app_->step = [&] {
        cjGame& g = *app_->game;
        switch (phase) {
        case 0:
            if (next == 0) {
                ProfileDefaults();
                std::strcpy(gProfile.playerName, "Player");
                gSave.currentSlot = 0;
                gProfile.hogTutorialStep = cHOG::kLastTutorialStep;  // the tutorial has its own tests
                gProfile.memoryHintsShown = 1;
            }
            gProfile.levelsReached = levels[next].index;  // the levels between are open, as by the unlock code
            app_->Open(levels[next]);
            phase = 1;
            break;
        case 1:
            if (g.state == GAMESTATE_COMPLETE) {
                phase = 2;
                break;
            }
            if (g.state == GAMESTATE_PLAYING && !app_->Busy()) app_->Play(NextMove());
            break;
        case 2:
            if (g.resultPanel->state == 8 && !app_->Busy()) {
                if (panelAt == 0) panelAt = app_->frames;
                // Its OK button stands 202 below the panel's middle, at the panel's scale.
                const PanelMotion& m = g.resultPanel->motion;
                if (app_->frames > panelAt + 30) app_->Play({test::PlayerMove::kClick, m.x, m.y + 202.0f * m.yScale});
            }
            if (app_->IsActive(SCREEN_MAP) && !app_->IsActive(SCREEN_GAME)) {
                panelAt = 0;
                phase = ++next < std::size(levels) ? 0 : 3;
            }
            break;
        default: app_->done = true; break;
        }
    };
    ASSERT_TRUE(app_->Run(nullptr, "Tavril"));
    ASSERT_TRUE(app_->done) << "stopped at level " << next << ", phase " << phase << " after " << app_->frames
                            << " frames";

    // What the completions saved is on disk.
    std::memset(&gProfile, 0, sizeof gProfile);
    LoadProfile(0);
    EXPECT_STREQ(gProfile.playerName, "Player");
    for (const LevelToWin& l : levels) {
        EXPECT_GT(gProfile.levelBestTime[l.index], 0.0f) << l.file;
        EXPECT_GE(gProfile.levelCup[l.index], 1) << l.file;
    }
    EXPECT_EQ(gProfile.levelsReached, 9);
    EXPECT_EQ(gProfile.currentLevel, 9);
}

// The turtle badge counts hidden-object levels won with sharp eyes: the
// same generated level won from the map by clicks on listed items, with one
// extra: none; the first click on the water (it starts the clock); a click
// on the level bar's Pause button; the click that closes the heroine's
// first tutorial balloon; a hint from the level bar; one later click on
// empty water. A hint or a click that finds nothing once the clock runs
// keeps the level from counting; nothing else does.
TEST_F(MiniGameLevels, OnlyALevelWonWithoutAHintOrAWrongClickCountsForTheTurtle) {
    enum Extra { kNone, kClockOnWater, kPause, kBalloon, kHint, kWrongClick };
    struct Case {
        const char* name;
        Extra extra;
        bool turtle;
    };
    const Case cases[] = {{"neither", kNone, true},
                          {"the clock started on the water", kClockOnWater, true},
                          {"the level bar's Pause", kPause, true},
                          {"the tutorial balloon closed", kBalloon, true},
                          {"a hint", kHint, false},
                          {"one wrong click", kWrongClick, false}};
    const LevelToWin level{GAME_KIND_HOG, "04", "hog01", 3};
    struct Seen {
        int hogBadgeWins = -1, badge = -1;
        bool turtle = false, extraDone = false;
    } seen[std::size(cases)];
    size_t next = 0;
    int moves = 0;
    int phase = 0;  // 0 open, 1 play, 2 the panel
    app_->step = [&] {
        cjGame& g = *app_->game;
        if (app_->Busy()) return;
        const Case& c = cases[next];
        Seen& s = seen[next];
        switch (phase) {
        case 0:
            ProfileDefaults();
            std::strcpy(gProfile.playerName, "Player");
            gSave.currentSlot = 0;
            gProfile.hogTutorialStep = c.extra == kBalloon ? 0 : cHOG::kLastTutorialStep;
            gProfile.levelsReached = level.index;
            app_->Open(level);
            moves = 0;
            phase = 1;
            break;
        case 1: {
            if (g.state == GAMESTATE_COMPLETE && g.completeStep > 0) {
                s.hogBadgeWins = gProfile.hogBadgeWins;
                s.badge = gProfile.achievementLevel[3];
                s.turtle = g.results.turtle;
                phase = 2;
                break;
            }
            if (g.state == GAMESTATE_PAUSED && g.hud->IsHidden()) {
                app_->Play(test::EmptyWaterClick(gAquarium->objects));  // any click goes on
                s.extraDone = true;
                break;
            }
            if (g.state != GAMESTATE_PLAYING || !g.hud->IsShown()) break;
            if (moves == 2 && c.extra == kHint) s.extraDone = !g.hog->IsHintReady();
            test::PlayerMove move = NextMove();
            if (moves == 0 && c.extra == kClockOnWater) {
                move = test::EmptyWaterClick(gAquarium->objects);
                s.extraDone = !g.clockStarted;
            }
            // One find first, so that the other extras come while the clock runs.
            if (moves == 1 && c.extra == kPause) move = {test::PlayerMove::kClick, 1010.0f, 40.0f};
            if (moves == 1 && c.extra == kBalloon) {
                if (g.hog->dialog->state != DIALOG_STATE_OPEN) return;  // she is on her way
                move = test::EmptyWaterClick(gAquarium->objects);
                s.extraDone = true;
            }
            if (moves == 1 && c.extra == kHint) {
                g.hog->hintTimer = cHOG::kHintReadySeconds + 1.0f;
                move = {test::PlayerMove::kClick, 64.0f, 65.0f};  // the button's top left corner
            }
            if (moves == 1 && c.extra == kWrongClick) {
                move = test::EmptyWaterClick(gAquarium->objects);
                s.extraDone = g.clockStarted;
            }
            if (move.kind == test::PlayerMove::kWait) break;
            app_->Play(move);
            ++moves;
            break;
        }
        case 2:
            if (g.resultPanel->state == 8) {
                const PanelMotion& m = g.resultPanel->motion;
                app_->Play({test::PlayerMove::kClick, m.x, m.y + 202.0f * m.yScale});
            }
            if (app_->IsActive(SCREEN_MAP) && !app_->IsActive(SCREEN_GAME)) {
                phase = 0;
                if (++next == std::size(cases)) app_->done = true;
            }
            break;
        default: break;
        }
    };
    app_->frameLimit = 60 * 60 * 12;
    ASSERT_TRUE(app_->Run(nullptr, "Tavril"));
    ASSERT_TRUE(app_->done) << "stopped at " << cases[next].name << ", phase " << phase << " after "
                            << app_->frames << " frames";
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        if (c.extra != kNone) {
            EXPECT_TRUE(seen[i].extraDone) << c.name << ": the extra did not come as meant";
        }
        EXPECT_EQ(seen[i].hogBadgeWins, c.turtle ? 1 : 0) << c.name;
        EXPECT_EQ(seen[i].badge, c.turtle ? 1 : 0) << c.name << ": the turtle series";
        EXPECT_EQ(seen[i].turtle, c.turtle) << c.name << ": the result panel's turtle";
    }
}

// An item whose picture the content never declared cannot be found; the
// HUD's Skip button, once the question has been answered yes, still ends
// the level, which the profile on disk keeps as passed without a time.
TEST_F(MiniGameLevels, AHiddenObjectLevelThatCannotBeWonIsSkipped) {
    {
        std::ofstream level(folder_.Root() / "levels" / "hogskip.lvl");
        level << "LEVEL 8\n{\n\tTIME 300\n\tAQUARIUM \"lagoon\"\n"
                 "\tSTATIC \"noSuchPicture\" 500 400 100 1.0 \"Ghost\"\n}\n";
    }
    const LevelToWin skipped{GAME_KIND_HOG, "04", "hogskip", 3};
    int phase = 0;  // 0 open, 1 a click where the item is, 2 Skip, 3 yes, 4 the panel
    int misclicks = -1;
    app_->step = [&] {
        cjGame& g = *app_->game;
        if (app_->Busy()) return;
        switch (phase) {
        case 0:
            ProfileDefaults();
            std::strcpy(gProfile.playerName, "Player");
            gSave.currentSlot = 0;
            gProfile.hogTutorialStep = cHOG::kLastTutorialStep;
            gProfile.levelsReached = skipped.index;
            app_->Open(skipped);
            phase = 1;
            break;
        case 1:
            if (g.state != GAMESTATE_PLAYING || !g.hud->IsShown()) break;
            app_->Play({test::PlayerMove::kClick, 500.0f, 400.0f});
            phase = 2;
            break;
        case 2:
            misclicks = g.hog->misclicks;
            // The Skip button's top-left corner is at (920, 63).
            app_->Play({test::PlayerMove::kClick, 932.0f, 75.0f});
            phase = 3;
            break;
        case 3: {
            const GUIWindow* w = FindMenuWidget<GUIWindow>(SKIPHOG_WINDOW);
            // Each question window has its own Yes, added after the window.
            const druxGUIObject* yes = w;
            while (yes && yes->id != ASK_YES) yes = yes->next;
            if (g.state != GAMESTATE_ASK_SKIP || !w || w->motion != 0 || !yes) break;
            app_->Play({test::PlayerMove::kClick, (yes->rect.x1 + yes->rect.x2) / 2.0f,
                        (yes->rect.y1 + yes->rect.y2) / 2.0f});
            phase = 4;
            break;
        }
        case 4:
            if (g.resultPanel->state == 8) {
                const PanelMotion& m = g.resultPanel->motion;
                app_->Play({test::PlayerMove::kClick, m.x, m.y + 202.0f * m.yScale});
            }
            if (app_->IsActive(SCREEN_MAP) && !app_->IsActive(SCREEN_GAME)) app_->done = true;
            break;
        default: break;
        }
    };
    app_->frameLimit = 60 * 60 * 2;
    ASSERT_TRUE(app_->Run(nullptr, "Tavril"));
    ASSERT_TRUE(app_->done) << "stopped in phase " << phase << " after " << app_->frames << " frames, level state "
                            << app_->game->state << ", panel " << app_->game->resultPanel->state;
    EXPECT_EQ(misclicks, 1) << "the click where the item stands finds nothing";

    std::memset(&gProfile, 0, sizeof gProfile);
    LoadProfile(0);
    EXPECT_EQ(gProfile.levelsReached, skipped.index + 1);
    EXPECT_EQ(gProfile.currentLevel, skipped.index + 1);
    EXPECT_EQ(gProfile.levelBestTime[skipped.index], 0.0f) << "a skipped level keeps no time";
}

}  // namespace
