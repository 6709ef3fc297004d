// The level screen in the whole application on the headless backend, on
// the generated content: a level opened as the map opens it, then played
// through the real input queue: its start, pause, help, the quit question
// by Escape, losing by time, and winning with the switch after the result
// panel and the records on disk; the first level won by a scripted player
// dragging the board's own paths; the road from the map to the first
// level and back to the map with the next level open; and a level left
// unfinished that the map's question continues or gives up.
#include <gtest/gtest.h>


#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "aquarium/OysterObj.h"
#include "aquarium/PearlObj.h"
#include "aquarium/cAquarium.h"
#include "engine/gui/druxGUIObject.h"
#include "engine/platform/TickCount.h"
#include "engine/resources/druxResMgr.h"
#include "frontend/cMap.h"
#include "game/Dialog.h"
#include "game/PlayerFiles.h"
#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"
#include "game/cTransition.h"
#include "game/cjGame.h"
#include "game/hog/cHOG.h"
#include "game/hud/GameGui.h"
#include "game/match3/Enemy.h"
#include "game/match3/cMatch3Snake.h"
#include "game/messages/cjMessage.h"
#include "game/panels/cHelp.h"
#include "game/panels/cLevelWin.h"
#include "launch/CApp.h"
#include "launch/MenuWindows.h"
#include "launch/ScreenIds.h"
#include "support/GameFolderRun.h"
#include "support/HeadlessEngine.h"
#include "support/Match3Player.h"
#include "support/ScriptedPlayer.h"

namespace {

// The application with a script of steps: each waits for its condition,
// then acts once; the run ends after the last step or at the frame limit.
class ScriptedApp : public CApp {
public:
    struct Step {
        std::string what;
        std::function<bool()> until;
        std::function<void()> then;
    };
    explicit ScriptedApp(sys::HeadlessBackend& backend) : backend_(backend) {}
    bool Update(float dt) override {
        const bool quit = CApp::Update(dt);
        ++frames;
        if (next < steps.size() && steps[next].until()) {
            if (steps[next].then) steps[next].then();
            ++next;
        }
        return quit || next == steps.size() || frames > frameLimit;
    }
    std::string Stuck() const { return next < steps.size() ? steps[next].what : ""; }
    // Queues a click (press and release one frame apart) at a logical point.
    void Click(float x, float y) {
        const uint32_t t = DruxTickCount();
        backend_.QueueEvent(t + 1, test::MouseMove(int(x), int(y)));
        backend_.QueueEvent(t + 1, test::ButtonDown(1, int(x), int(y)));
        backend_.QueueEvent(t + 40, test::ButtonUp(1, int(x), int(y)));
    }
    void Key(int vk) {
        const uint32_t t = DruxTickCount();
        backend_.QueueEvent(t + 1, test::KeyDown(vk));
        backend_.QueueEvent(t + 40, test::KeyUp(vk));
    }
    // Queues a drag: a press on the first point, a move through each of
    // the others two frames apart, a release on the last.
    void Drag(const std::vector<test::ScreenPoint>& points) {
        uint32_t t = DruxTickCount() + 1;
        backend_.QueueEvent(t, test::MouseMove(int(points.front().x), int(points.front().y)));
        backend_.QueueEvent(t, test::ButtonDown(1, int(points.front().x), int(points.front().y)));
        for (size_t i = 1; i < points.size(); ++i) {
            t += 34;
            backend_.QueueEvent(t, test::MouseMove(int(points[i].x), int(points[i].y)));
        }
        t += 34;
        backend_.QueueEvent(t, test::ButtonUp(1, int(points.back().x), int(points.back().y)));
        busyUntil = t + 50;
    }
    std::vector<Step> steps;
    size_t next = 0;
    int frames = 0;
    int frameLimit = 60 * 60;
    uint32_t busyUntil = 0;  // the tick after the last queued drag

private:
    sys::HeadlessBackend& backend_;
};

class LevelScreen : public HeadlessEngine {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(folder_.Enter("level", &error)) << error;
        backend().SetDesktopSize(1024, 768);
        app_ = new ScriptedApp(backend());
    }
    void TearDown() override {
        delete app_;
        folder_.Leave();
    }

    // The first step: a player in slot 0 opens the first level as the map
    // does it (the choice, then the switch to the level screen).
    void OpenLevel(int kind, const char* id, const char* file, int index = 0) {
        app_->steps.push_back({"the start-up", [] { return true; }, [=, this] {
                                   ProfileDefaults();
                                   std::strcpy(gProfile.playerName, "Tester");
                                   gSave.currentSlot = 0;
                                   gProfile.currentLevel = index;
                                   app_->game->SelectGame(kind, id, file);
                                   app_->ActivateScreen(SCREEN_GAME, true);
                                   app_->DeactivateScreen(SCREEN_LOGO);
                               }});
        Wait("the level plays", [this] { return app_->game->state == GAMESTATE_PLAYING; });
    }
    // Wins the open level at once: a click starts the clock, two seconds
    // later the last gold goes with a score of 420; then the result panel
    // closes. atPanel runs when the panel opens.
    void WinAndClosePanel(std::function<void()> atPanel = {}) {
        Do("a click starts the clock", [this] { app_->Click(20, 740); });
        Wait("the clock runs for a while", [this] { return app_->game->playedMs >= 2000.0f; }, [this] {
            gProfile.levelScore = 420;
            for (BoardCell& c : app_->game->match3->cells) c.gold = 0;  // the last gold collected
        });
        Wait("won", [this] { return State() == GAMESTATE_COMPLETE; });
        Wait("the result panel opens", [this] { return app_->game->resultPanel->state == 1; }, [=] {
            if (atPanel) atPanel();
        });
        CloseResultPanel();
    }
    // Wins the open level as a player does: a click starts the clock, then
    // the scripted player drags the paths the board's own move search finds
    // until no gold is left. *drags counts the paths.
    void PlayToTheWin(int* drags) {
        Do("a click starts the clock", [this] { app_->Click(20, 740); });
        Wait("won by the board's own paths", [this, drags] {
            if (State() == GAMESTATE_COMPLETE) return true;
            if (State() == GAMESTATE_PLAYING && DruxTickCount() >= app_->busyUntil) {
                const std::vector<test::ScreenPoint> path = test::NextMatch3Drag(*app_->game->match3);
                if (!path.empty()) {
                    app_->Drag(path);
                    ++*drags;
                }
            }
            return false;
        });
    }
    // The panel takes its OK once it has shown its lines.
    void CloseResultPanel() {
        Wait("the panel has shown its lines", [this] { return app_->game->resultPanel->state == 8; }, [this] {
            const cLevelWin& panel = *app_->game->resultPanel;  // its OK sits centred below the lines
            app_->Click(panel.motion.x, panel.motion.y + 202.0f);
        });
    }
    void Wait(const std::string& what, std::function<bool()> until, std::function<void()> then = {}) {
        app_->steps.push_back({what, std::move(until), std::move(then)});
    }
    void Do(const std::string& what, std::function<void()> then) { Wait(what, [] { return true; }, std::move(then)); }
    void Run() {
        ASSERT_TRUE(app_->Run(nullptr, "Tavril"));
        EXPECT_EQ(app_->Stuck(), "") << "the script stopped at this step";
    }
    int State() const { return app_->game->state; }
    // The centre of a menu widget, where a click finds it.
    static bool CentreOf(int id, float* x, float* y) {
        const druxGUIObject* w = gGuiMgr ? gGuiMgr->FindWidget(id) : nullptr;
        if (!w) return false;
        *x = (w->rect.x1 + w->rect.x2) / 2;
        *y = (w->rect.y1 + w->rect.y2) / 2;
        return true;
    }

    test::GameFolderRun folder_;
    ScriptedApp* app_ = nullptr;
    int openedAt_ = 0;
};

TEST_F(LevelScreen, StartsPausesOpensHelpAndLeavesByEscape) {
    OpenLevel(GAME_KIND_MATH3, "01", "level01");
    Do("the level's music plays", [this] {
        EXPECT_TRUE(drux().IsMusicPlaying(app_->game->levelMusic));
        EXPECT_EQ(gProfile.levelState, LEVELSTATE_PLAYING);
    });
    Wait("the HUD is in", [this] { return app_->game->hud->IsShown(); }, [this] { app_->Click(990, 40); });
    Wait("paused by the HUD", [this] { return State() == GAMESTATE_PAUSED; });
    Wait("the HUD has gone", [this] { return app_->game->hud->IsHidden(); },
         [this] {
             EXPECT_FALSE(app_->game->match3->IsRunning());
             app_->Click(500, 400);
         });
    Wait("playing again", [this] { return State() == GAMESTATE_PLAYING && app_->game->hud->IsShown(); },
         [this] { app_->Key(112); });
    Wait("F1 opens the help", [this] { return State() == GAMESTATE_HELP; }, [this] { openedAt_ = app_->frames; });
    Wait("the help is open", [this] { return app_->frames > openedAt_ + 60; }, [this] {
        const cHelp& help = *app_->game->help;  // its OK sits centred below the page
        app_->Click(help.motion.x, help.motion.y + 202.0f);
    });
    Wait("the help closes", [this] { return State() == GAMESTATE_PLAYING; }, [this] { app_->Key(27); });
    Wait("Escape asks to quit", [this] { return State() == GAMESTATE_ASK_QUIT; });
    Wait("the question is in", [this] {
        const GUIWindow* w = FindMenuWidget<GUIWindow>(EXIT_WINDOW);
        return w && w->motion == 0;
    }, [this] {
        float x = 0, y = 0;
        ASSERT_TRUE(CentreOf(ASK_YES, &x, &y));
        app_->Click(x, y);
    });
    Wait("leaving", [this] { return State() == GAMESTATE_LEAVING; });
    Wait("back at the main menu", [this] { return app_->IsActive(SCREEN_MAINMENU) && !app_->IsActive(SCREEN_GAME); },
         [this] {
             EXPECT_EQ(gProfile.hasSavedGame, 1) << "the board is kept to be continued";
             EXPECT_EQ(gProfile.levelState, LEVELSTATE_PLAYING);
         });
    Run();
}

TEST_F(LevelScreen, RunningOutOfTimeLosesAndRestartsWithFullTime) {
    OpenLevel(GAME_KIND_MATH3, "01", "level01");
    Do("a click starts the clock", [this] { app_->Click(20, 740); });
    Wait("the clock runs", [this] { return app_->game->clockStarted; }, [] { gProfile.timeLeft = 350.0f; });
    Wait("lost by time", [this] { return State() == GAMESTATE_LOST; }, [this] {
        EXPECT_TRUE(app_->game->messages->active) << "\"LevelTime\" falls";
    });
    Wait("the loss is kept", [this] { return app_->game->lostStep == 1; }, [] {
        EXPECT_EQ(gProfile.levelState, LEVELSTATE_LOST);
        EXPECT_EQ(gProfile.levelScore, 0);
    });
    Wait("the level starts again", [this] { return State() == GAMESTATE_INTRO; },
         [] { EXPECT_EQ(gProfile.timeLeft, float(gProfile.timeLimit)) << "with its full time"; });
    Wait("and plays", [this] { return State() == GAMESTATE_PLAYING; });
    Run();
}

TEST_F(LevelScreen, AWonLevelIsRecordedSavedAndLeadsToTheMap) {
    OpenLevel(GAME_KIND_MATH3, "01", "level01");
    WinAndClosePanel([this] {
        EXPECT_EQ(gProfile.currentLevel, 1);
        EXPECT_EQ(gProfile.levelsReached, 1);
        EXPECT_GE(gProfile.levelCup[0], CUP_SILVER) << "most of the time left";
        EXPECT_GE(gProfile.levelBestTime[0], 2.0f);
        EXPECT_LT(gProfile.levelBestTime[0], 3.0f);
        EXPECT_EQ(gProfile.levelBestScore[0], 420);
        EXPECT_EQ(app_->game->results.levelIndex, 0);
    });
    Wait("the map follows the panel", [this] { return app_->IsActive(SCREEN_MAP) && !app_->IsActive(SCREEN_GAME); },
         [] { EXPECT_EQ(gProfile.levelScore, 0); });
    Run();
    // What was saved at the completion is on disk.
    const int total = gProfile.totalScore;
    EXPECT_GT(total, 420) << "the level score and the time bonus";
    LoadProfile(0);
    EXPECT_EQ(gProfile.totalScore, total);
    EXPECT_EQ(gProfile.currentLevel, 1);
    EXPECT_EQ(gProfile.hasSavedGame, 0);
}

// The first level won as a player wins it: the scripted player drags the
// paths the board's own move search finds, through the real input queue,
// until no gold is left; then the result panel closes to the map and the
// profile on disk holds the level.
TEST_F(LevelScreen, AScriptedPlayerWinsTheFirstLevelThroughTheInputQueue) {
    app_->frameLimit = 60 * 60 * 5;  // five minutes of play at most
    OpenLevel(GAME_KIND_MATH3, "01", "level01");
    int drags = 0;
    PlayToTheWin(&drags);
    CloseResultPanel();
    Wait("the map follows the panel", [this] { return app_->IsActive(SCREEN_MAP) && !app_->IsActive(SCREEN_GAME); });
    Run();
    EXPECT_GE(drags, 5) << "the gold takes more than a few paths";
    const int score = gProfile.levelBestScore[0], total = gProfile.totalScore;
    EXPECT_GT(score, 0);
    LoadProfile(0);
    EXPECT_EQ(gProfile.currentLevel, 1);
    EXPECT_EQ(gProfile.levelsReached, 1);
    EXPECT_EQ(gProfile.levelBestScore[0], score);
    EXPECT_EQ(gProfile.totalScore, total);
    EXPECT_GE(gProfile.levelCup[0], CUP_BRONZE);
}

// The road of the first level: the map greets a new player, who takes the
// timed game; the level opens from the map's choice, is won by the scripted
// player, and the map
// comes back with the first pearl showing its cup and the second level
// open, the heroine on her way to say her word on the statistics.
TEST_F(LevelScreen, TheMapOpensTheFirstLevelAndComesBackWithTheNextOneOpen) {
    app_->frameLimit = 60 * 60 * 6;  // the map's words and five minutes of play at most
    Do("a new player on the map", [this] {
        ProfileDefaults();
        std::strcpy(gProfile.playerName, "Tester");
        gSave.currentSlot = 0;
        app_->ActivateScreen(SCREEN_MAP, true);
        app_->DeactivateScreen(SCREEN_LOGO);
    });
    // The map and its balloon exist once the application has started.
    auto says = [this](const char* key) {
        return [this, key] {
            const Dialog& balloon = *app_->map->balloon;
            return balloon.state == DIALOG_STATE_OPEN && balloon.text == gResMgr->TextByName(key);
        };
    };
    auto clickFirst = [this] { app_->Click(app_->map->balloon->first.x, app_->map->balloon->first.y); };
    Wait("the greeting", says("MapDialog_HiIAmVenka"), clickFirst);
    Wait("the first level's word", says("MapDialog_Before_Level_01"), clickFirst);
    Wait("timed or untimed", says("MapDialog_Timeless"), clickFirst);
    Wait("the level plays", [this] { return State() == GAMESTATE_PLAYING; }, [this] {
        EXPECT_STREQ(app_->game->levelFile, "level01");
        EXPECT_EQ(gProfile.timeless, 0);
    });
    int drags = 0;
    PlayToTheWin(&drags);
    CloseResultPanel();
    Wait("the map follows the panel", [this] { return app_->IsActive(SCREEN_MAP) && !app_->IsActive(SCREEN_GAME); });
    Wait("the next level's pearl", [] {
        for (const AquaObj* o : gAquarium->objects)
            if (const auto* p = dynamic_cast<const PearlObj*>(o); p && p->levelIndex == 1) return true;
        return false;
    }, [] {
        std::vector<int> cups;
        for (const AquaObj* o : gAquarium->objects)
            if (const auto* p = dynamic_cast<const PearlObj*>(o)) cups.push_back(p->statusFrame);
        EXPECT_EQ(cups, (std::vector<int>{gProfile.levelCup[0], 0})) << "the first with its cup, the next one open";
        EXPECT_GE(gProfile.levelCup[0], CUP_BRONZE);
        EXPECT_EQ(gProfile.currentLevel, 1);
    });
    Wait("the word on the statistics", says("MapDialog_SeeTheAchievements"));
    Run();
}

TEST_F(LevelScreen, AScriptedPlayerWinsTheDuelLevel) {
    // The player drags the longest of the board's own paths and buys a
    // shield whenever the mana allows; the opponent plays its own turns.
    constexpr int kDuelIndex = 9;
    int life = 0, playerMoves = 0, opponentMoves = 0, shields = 0;
    bool lastPlayerToMove = true, lastShield = false;
    app_->frameLimit = 60 * 300;
    OpenLevel(GAME_KIND_MATH3, "10", "duel01", kDuelIndex);
    Do("the duel is set up", [&] {
        const cMatch3Snake& m = *app_->game->match3;
        ASSERT_TRUE(m.duelOn);
        EXPECT_EQ(m.enemyPoints, 45);
        EXPECT_EQ(m.opponent->iq, 10) << "enemy 1 of enemies.hdq";
        EXPECT_EQ(m.opponent->minLengthSnake, 3);
        EXPECT_NE(m.opponent->avatar, nullptr);
        EXPECT_NE(m.awardSprite, nullptr);
        life = m.playerLife;
        EXPECT_EQ(life, gProfile.playerLife);
        app_->Click(20, 740);
    });
    Wait("the duel is won", [&] {
        cMatch3Snake& m = *app_->game->match3;
        if (m.playerToMove != lastPlayerToMove) {
            // Each change of side ends a move; mirrors are never bought here.
            ++(lastPlayerToMove ? playerMoves : opponentMoves);
            lastPlayerToMove = m.playerToMove;
        }
        const bool shield = m.opponent->playerPowerUps[POWERUP_SHIELD].active;
        shields += shield && !lastShield;
        lastShield = shield;
        if (State() == GAMESTATE_COMPLETE) return true;
        if (State() != GAMESTATE_PLAYING || DruxTickCount() < app_->busyUntil || !m.playerToMove || m.settling ||
            !m.IsRunning())
            return false;
        Enemy& e = *m.opponent;
        if (e.playerMana > e.playerPowerUps[POWERUP_SHIELD].cost && !e.playerPowerUps[POWERUP_SHIELD].active) {
            app_->Click(e.FirstAreaX(), Enemy::kPowerUpRowY);
            app_->busyUntil = DruxTickCount() + 100;
            return false;
        }
        const std::vector<test::ScreenPoint> path = test::NextMatch3Drag(m);
        if (!path.empty()) app_->Drag(path);
        return false;
    });
    Wait("the result panel opens", [this] { return app_->game->resultPanel->state == 1; }, [&] {
        const cMatch3Snake& m = *app_->game->match3;
        EXPECT_EQ(m.enemyPoints, 0);
        EXPECT_GT(m.playerLife, 0);
        EXPECT_GE(playerMoves, 3) << "a duel is not won at once";
        EXPECT_EQ(opponentMoves, playerMoves - 1) << "the turns alternate (no mirror is bought)";
        EXPECT_GT(shields, 0) << "a shield was bought";
        EXPECT_EQ(app_->game->results.levelIndex, kDuelIndex);
    });
    Wait("the panel has shown its lines", [this] { return app_->game->resultPanel->state == 8; }, [this] {
        const cLevelWin& panel = *app_->game->resultPanel;
        app_->Click(panel.motion.x, panel.motion.y + 202.0f);
    });
    Wait("the map follows the panel", [this] { return app_->IsActive(SCREEN_MAP) && !app_->IsActive(SCREEN_GAME); });
    Run();
    LoadProfile(0);
    EXPECT_GT(gProfile.levelBestTime[kDuelIndex], 0.0f) << "the duel's completion is on disk";
    EXPECT_EQ(gProfile.playerLife, life + 5) << "with the level's life award";
}

// A match-3 level with points scored, left by Escape and the quit
// question, keeps its board and its score; back on the map the heroine asks
// whether to go on with it. Yes continues it, score and all. No gives it up:
// the map moves on to the next level open (index 3, a hidden-object level,
// which scores nothing of its own), and its result shows no score.
class LevelLeftUnfinished : public LevelScreen, public ::testing::WithParamInterface<bool> {
protected:
    static constexpr int kLeftIndex = 1, kNextIndex = 3;

    void LeaveWithPoints(int* score) {
        OpenLevel(GAME_KIND_MATH3, "02", "level02", kLeftIndex);
        Do("three levels open", [] {
            gProfile.levelsReached = kNextIndex;
            gProfile.storyFlags[0] = 1;  // the opening comic was read
            gProfile.storyFlags[2] = 1;  // and the hidden-object one
        });
        Do("a click starts the clock", [this] { app_->Click(20, 740); });
        Wait("points scored by the board's own paths", [this, score] {
            cMatch3Snake& m = *app_->game->match3;
            if (gProfile.levelScore > 0 && !m.settling && DruxTickCount() >= app_->busyUntil) {
                *score = gProfile.levelScore;
                return true;
            }
            if (State() == GAMESTATE_PLAYING && DruxTickCount() >= app_->busyUntil && gProfile.levelScore == 0) {
                const std::vector<test::ScreenPoint> path = test::NextMatch3Drag(m);
                if (!path.empty()) app_->Drag(path);
            }
            return false;
        }, [this] { app_->Key(27); });
        Wait("the quit question is in", [this] {
            const GUIWindow* w = FindMenuWidget<GUIWindow>(EXIT_WINDOW);
            return State() == GAMESTATE_ASK_QUIT && w && w->motion == 0;
        }, [this] {
            float x = 0, y = 0;
            ASSERT_TRUE(CentreOf(ASK_YES, &x, &y));
            app_->Click(x, y);
        });
        Wait("the main menu's oyster open", [this] {
            const auto* oyster =
                gAquarium ? dynamic_cast<const OysterObj*>(gAquarium->FindByKind(AQUA_KIND_OYSTER)) : nullptr;
            return app_->IsActive(SCREEN_MAINMENU) && !app_->IsActive(SCREEN_GAME) && !gTransition->running &&
                   oyster && oyster->state == OYSTER_STATE_MENU && oyster->window->motion == 0;
        }, [this, score] {
            EXPECT_EQ(gProfile.levelState, LEVELSTATE_PLAYING);
            EXPECT_EQ(gProfile.hasSavedGame, 1);
            EXPECT_EQ(gProfile.levelScore, *score);
            const auto* oyster = dynamic_cast<const OysterObj*>(gAquarium->FindByKind(AQUA_KIND_OYSTER));
            const druxGUIObject* play = oyster->widgets->FindWidget(MAINMENU_GAME);
            ASSERT_NE(play, nullptr);
            app_->Click((play->rect.x1 + play->rect.x2) / 2, (play->rect.y1 + play->rect.y2) / 2);
        });
        Wait("the question on the map", [this] {
            const Dialog& balloon = *app_->map->balloon;
            return app_->IsActive(SCREEN_MAP) && balloon.state == DIALOG_STATE_OPEN &&
                   balloon.text == gResMgr->TextByName("MapDialog_ContinueSavedGame");
        }, [this] {
            const Button& answer = GetParam() ? app_->map->balloon->first : app_->map->balloon->second;
            app_->Click(answer.x, answer.y);
        });
    }
    // Closes the result panel once it shows the level's score.
    void ResultShows(const std::string& what, const int* score) {
        Wait(what, [this] { return app_->game->resultPanel->state == 1; }, [this, score] {
            EXPECT_EQ(app_->game->resultPanel->levelScore, *score);
            EXPECT_EQ(gProfile.levelBestScore[app_->game->results.levelIndex], *score);
        });
        CloseResultPanel();
        Wait("the map follows the panel", [this] { return app_->IsActive(SCREEN_MAP) && !app_->IsActive(SCREEN_GAME); });
    }
};

TEST_P(LevelLeftUnfinished, GoesOnWithItsScoreOrGivesItUpWithItsBoard) {
    app_->frameLimit = 60 * 60 * 5;
    int score = 0;
    const int none = 0;
    LeaveWithPoints(&score);
    if (GetParam()) {
        Wait("the level goes on", [this] { return State() == GAMESTATE_PLAYING && app_->IsActive(SCREEN_GAME); },
             [this, &score] {
                 EXPECT_STREQ(app_->game->levelFile, "level02");
                 EXPECT_EQ(gProfile.levelScore, score) << "the points of the board it left";
                 app_->Click(20, 740);
             });
        Wait("the clock runs again", [this] { return app_->game->playedMs >= 1000.0f; }, [this] {
            for (BoardCell& c : app_->game->match3->cells) c.gold = 0;  // the last gold collected
        });
        ResultShows("the result shows the points scored before it was left", &score);
        Run();
        EXPECT_GT(score, 0);
        return;
    }
    Wait("the map's word on the next level", [this] {
        const Dialog& balloon = *app_->map->balloon;
        return balloon.state == DIALOG_STATE_OPEN && balloon.text == gResMgr->TextByName("MapDialog_Before_Level_04");
    }, [this] { app_->Click(app_->map->balloon->first.x, app_->map->balloon->first.y); });
    Wait("the next level plays", [this] {
        if (app_->IsActive(SCREEN_GAME)) return State() == GAMESTATE_PLAYING;
        cMap& map = *app_->map;
        if (map.state != MAPSTATE_IDLE || map.balloon->state != DIALOG_STATE_HIDDEN || map.selectedLevel != -1 ||
            DruxTickCount() < app_->busyUntil)
            return false;
        for (const AquaObj* o : gAquarium->objects)
            if (const auto* p = dynamic_cast<const PearlObj*>(o); p && p->levelIndex == kNextIndex) {
                app_->Click(p->x, p->y);
                app_->busyUntil = DruxTickCount() + 500;
            }
        return false;
    }, [this] {
        EXPECT_EQ(app_->game->currentGame, app_->game->hog.get());
        EXPECT_EQ(gProfile.levelScore, 0) << "the points went with the board given up";
        EXPECT_EQ(gProfile.hasSavedGame, 0);
        app_->Click(20, 740);
    });
    Wait("won by finding every item", [this] {
        if (State() == GAMESTATE_COMPLETE) return true;
        if (State() == GAMESTATE_PLAYING && app_->game->clockStarted && DruxTickCount() >= app_->busyUntil) {
            const test::PlayerMove m = test::NextHogMove(*app_->game->hog, gAquarium->objects);
            if (m.kind == test::PlayerMove::kClick) {
                app_->Click(m.x, m.y);
                app_->busyUntil = DruxTickCount() + 100;
            }
        }
        return false;
    });
    ResultShows("the result shows no score", &none);
    Run();
    EXPECT_GT(score, 0);
    EXPECT_EQ(gProfile.levelBestScore[kLeftIndex], 0) << "the level given up was never won";
}

INSTANTIATE_TEST_SUITE_P(Answer, LevelLeftUnfinished, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "YesGoOn" : "NoGiveItUp"; });

}  // namespace
