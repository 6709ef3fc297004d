// The map's questions when the player looks elsewhere in the middle of one,
// in the running game: while a step of the dialogue script waits for the
// balloon's answer, the bar's help, options, statistics, new-game or leave
// question is opened and closed again. The question must come back, take
// its answer, and the script must go on to the level. A balloon already
// answered and closing when the bar was pressed must not come back: its
// step no longer reads it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "RunningGame.h"
#include "aquarium/PearlObj.h"
#include "engine/gui/GUIWindow.h"
#include "engine/gui/druxGUIObject.h"
#include "engine/resources/druxResMgr.h"
#include "frontend/MapGui.h"
#include "frontend/cAchieve.h"
#include "frontend/cMap.h"
#include "game/Button.h"
#include "game/Dialog.h"
#include "game/PlayerFiles.h"
#include "game/cjGame.h"
#include "game/panels/cHelp.h"
#include "launch/MenuWindows.h"
#include "launch/ScreenIds.h"
#include "support/ScenePearls.h"

namespace {

// The profile that selects the branch.
enum Branch { kGreeting, kContinue, kAchievements, kLevel };
// What the bar opens over the waiting question, and how it is closed: the
// panels and the options with their OK, the two questions with No.
enum Opened { kHelp, kOptions, kStatistics, kNewGameNo, kMenuNo };

struct Case {
    const char* what;
    Branch branch;
    const char* key;  // the balloon's text when the bar is pressed
    int step;         // the script's step then
    Opened opened;
    bool comesBack;  // false: the balloon was closing, answered already
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// The level each branch ends in: the first for a new player and for the
// declined saved level with none reached, else the current one.
int LevelOf(Branch b) { return b == kAchievements ? 1 : b == kLevel ? 2 : 0; }

void SetUpProfile(Branch b) {
    ProfileDefaults();
    std::strcpy(gProfile.playerName, "Tester");
    switch (b) {
        case kGreeting: break;
        case kContinue:  // declined with no level reached: the first level at once
            gProfile.levelState = LEVELSTATE_PLAYING;
            gProfile.hasSavedGame = 1;
            break;
        case kAchievements: gProfile.levelsReached = gProfile.currentLevel = 1; break;
        case kLevel:
            gProfile.levelsReached = gProfile.currentLevel = 2;
            gProfile.storyFlags[1] = 1;
            break;
    }
}

const char* Text(const char* key) { return gResMgr ? gResMgr->TextByName(key) : ""; }

int BarButtonOf(Opened o) {
    switch (o) {
        case kHelp: return MapGui::HELP;
        case kOptions: return MapGui::SETTINGS;
        case kStatistics: return MapGui::ACHIEVE;
        case kNewGameNo: return MapGui::NEWGAME;
        default: return MapGui::MENU;
    }
}

int MapStateOf(Opened o) {
    switch (o) {
        case kHelp: return MAPSTATE_HELP;
        case kOptions: return MAPSTATE_OPTIONS;
        case kStatistics: return MAPSTATE_ACHIEVE;
        case kNewGameNo: return MAPSTATE_ASK_NEWGAME;
        default: return MAPSTATE_ASK_MENU;
    }
}

// A menu window's widget, once the window is at rest; ASK_NO is the
// window's own, which follows it in the list.
const druxGUIObject* RestingWidget(int windowId, int id) {
    const GUIWindow* window = FindMenuWidget<GUIWindow>(windowId);
    if (!window || window->motion != 0) return nullptr;
    const druxGUIObject* w = gGuiMgr->FindWidget(windowId);
    while (w && w->id != id) w = w->next;
    return w;
}

class MapQuestion : public RunningGame, public ::testing::WithParamInterface<Case> {
protected:
    enum Phase { kToTheStep, kOpening, kClosing, kBack, kOnToTheLevel, kDone };
    static const char* NameOf(Phase p) {
        static const char* const names[] = {"reaching the step", "opening", "closing", "coming back",
                                            "going on to the level", "done"};
        return names[p];
    }
};

TEST_P(MapQuestion, ComesBackAndIsAnsweredAndTheLevelStarts) {
    const Case& c = GetParam();
    app->afterStartup = [&c](ScriptedApp& a) {
        SetUpProfile(c.branch);
        a.ActivateScreen(SCREEN_MAP, true);
    };
    // The greeting reaches its warning only through Untimed.
    const bool untimed = c.branch == kGreeting && c.step == 5;
    Phase phase = kToTheStep;
    int phaseBegan = 0, busyUntil = 0;
    bool stepAnswered = false;  // the step itself, after the balloon came back
    bool balloonCameBack = false;
    std::string failure;
    auto next = [&](ScriptedApp& a, Phase p) {
        phase = p;
        phaseBegan = a.frames;
    };
    auto click = [&](ScriptedApp& a, float x, float y) {
        a.ClickAt(a.frames, int(x), int(y));
        busyUntil = a.frames + 6;
    };
    // Answers an open balloon as the way to the level needs.
    auto answer = [&](ScriptedApp& a) {
        const Dialog& b = *a.map->balloon;
        const bool second = (b.kind == DIALOG_TIMED_UNTIMED && untimed) || b.kind == DIALOG_YES_NO;
        const Button& button = second ? b.second : b.first;
        click(a, button.x, button.y);
    };
    // The panel's OK, once it is open and has been drawn in its place.
    auto closeStatistics = [&](ScriptedApp& a) {
        cAchieve& panel = *a.map->statistics;
        if (panel.state == cAchieve::kOpen && panel.OkButton().scale > 0.0f)
            click(a, panel.OkButton().x, panel.OkButton().y);
    };
    app->eachFrame = [&](ScriptedApp& a) {
        if (a.IsActive(SCREEN_GAME) && !a.IsActive(SCREEN_MAP)) {
            next(a, kDone);
            return true;
        }
        if (a.frames - phaseBegan > 60 * 30) return true;  // stuck
        if (a.frames < busyUntil || !a.map) return false;
        cMap& map = *a.map;
        Dialog& balloon = *map.balloon;
        const bool saying = balloon.text == Text(c.key) && map.scriptStep == c.step;
        switch (phase) {
            case kToTheStep: {
                if (map.state != MAPSTATE_IDLE) break;
                const int wanted = c.comesBack ? DIALOG_STATE_OPEN : DIALOG_STATE_CLOSING;
                if (saying && balloon.state == wanted) {
                    if (balloon.text.empty()) {
                        failure = std::string("no text for ") + c.key;
                        return true;
                    }
                    // A tap: seen in the next frame, while a closing balloon still closes.
                    const MapGui::HitRect r = map.bar->ButtonRect(BarButtonOf(c.opened));
                    a.TapAt(a.frames, int((r.left + r.right) / 2), int((r.top + r.bottom) / 2));
                    busyUntil = a.frames + 2;
                    next(a, kOpening);
                } else if (balloon.state == DIALOG_STATE_OPEN) {
                    answer(a);
                }
                break;
            }
            case kOpening:
                if (map.state != MapStateOf(c.opened)) {
                    failure = "the bar's button did not open it";
                    return true;
                }
                next(a, kClosing);
                break;
            case kClosing: {
                const int before = busyUntil;
                switch (c.opened) {
                    case kHelp:
                        if (map.help->state == cHelp::kOpen)
                            click(a, map.help->motion.x, map.help->motion.y + 202.0f * map.help->motion.yScale);
                        break;
                    case kOptions:
                        if (const druxGUIObject* ok = RestingWidget(OPTIONS_WINDOW, OPTIONS_OK))
                            click(a, (ok->rect.x1 + ok->rect.x2) / 2, (ok->rect.y1 + ok->rect.y2) / 2);
                        break;
                    case kStatistics: closeStatistics(a); break;
                    default:
                        if (const druxGUIObject* no =
                                RestingWidget(c.opened == kMenuNo ? EXIT_WINDOW : NEWGAME_WINDOW, ASK_NO))
                            click(a, (no->rect.x1 + no->rect.x2) / 2, (no->rect.y1 + no->rect.y2) / 2);
                        break;
                }
                if (busyUntil != before) next(a, kBack);
                break;
            }
            case kBack:
                if (map.state != MAPSTATE_IDLE) break;
                if (!c.comesBack) {
                    next(a, kOnToTheLevel);
                    break;
                }
                if (!saying) {
                    failure = "the script moved on without its answer";
                    return true;
                }
                if (balloon.state != DIALOG_STATE_OPEN) break;
                balloonCameBack = true;
                answer(a);
                next(a, kOnToTheLevel);
                break;
            case kOnToTheLevel:
                if (c.comesBack && !stepAnswered) stepAnswered = map.scriptStep != c.step;
                if (!c.comesBack && saying &&
                    (balloon.state == DIALOG_STATE_OPENING || balloon.state == DIALOG_STATE_OPEN)) {
                    failure = "the answered balloon came back";
                    return true;
                }
                if (map.state == MAPSTATE_ACHIEVE) {
                    closeStatistics(a);
                } else if (map.state == MAPSTATE_IDLE && balloon.state == DIALOG_STATE_OPEN) {
                    answer(a);
                } else if (map.state == MAPSTATE_IDLE && balloon.state == DIALOG_STATE_HIDDEN && map.scriptStep == 6) {
                    // The level branch's last step waits for a pearl.
                    if (const PearlObj* p = test::PearlOfLevel(gProfile.currentLevel)) click(a, p->x, p->y);
                }
                break;
            default: break;
        }
        return false;
    };
    ASSERT_TRUE(Run(60 * 120));
    const cMap& map = *app->map;
    ASSERT_TRUE(failure.empty()) << failure;
    ASSERT_EQ(phase, kDone) << "stuck " << NameOf(phase) << ": map state " << map.state << ", step "
                            << map.scriptStep << ", balloon " << map.balloon->state << " saying \""
                            << map.balloon->text << "\"";
    if (c.comesBack) {
        EXPECT_TRUE(balloonCameBack);
        EXPECT_TRUE(stepAnswered) << "the level started by another way than the step's answer";
    }
    const LevelRecord* level = map.Level(LevelOf(c.branch));
    ASSERT_NE(level, nullptr);
    EXPECT_STREQ(app->game->levelId, level->id);
    if (c.branch == kGreeting) {
        EXPECT_EQ(gProfile.timeless, untimed ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    WaitingSteps, MapQuestion,
    ::testing::Values(
        Case{"greeting, hello (Ok), help", kGreeting, "MapDialog_HiIAmVenka", 2, kHelp, true},
        Case{"greeting, hello (Ok), options", kGreeting, "MapDialog_HiIAmVenka", 2, kOptions, true},
        Case{"greeting, first level (Ok), help", kGreeting, "MapDialog_Before_Level_01", 3, kHelp, true},
        Case{"greeting, first level (Ok), options", kGreeting, "MapDialog_Before_Level_01", 3, kOptions, true},
        Case{"greeting, timed or untimed, help", kGreeting, "MapDialog_Timeless", 4, kHelp, true},
        Case{"greeting, timed or untimed, options", kGreeting, "MapDialog_Timeless", 4, kOptions, true},
        Case{"greeting, untimed warning (Ok), help", kGreeting, "MapDialog_TimelessWarn", 5, kHelp, true},
        Case{"greeting, untimed warning (Ok), options", kGreeting, "MapDialog_TimelessWarn", 5, kOptions, true},
        Case{"continue (Yes/No), help", kContinue, "MapDialog_ContinueSavedGame", 2, kHelp, true},
        Case{"continue (Yes/No), options", kContinue, "MapDialog_ContinueSavedGame", 2, kOptions, true},
        Case{"statistics pointer (Ok), help", kAchievements, "MapDialog_SeeTheAchievements", 2, kHelp, true},
        Case{"statistics pointer (Ok), options", kAchievements, "MapDialog_SeeTheAchievements", 2, kOptions, true},
        Case{"level text (Ok), help", kLevel, "MapDialog_Before_Level_03", 4, kHelp, true},
        Case{"level text (Ok), options", kLevel, "MapDialog_Before_Level_03", 4, kOptions, true},
        Case{"greeting, timed or untimed, statistics", kGreeting, "MapDialog_Timeless", 4, kStatistics, true},
        Case{"greeting, timed or untimed, new game: no", kGreeting, "MapDialog_Timeless", 4, kNewGameNo, true},
        Case{"greeting, timed or untimed, leave: no", kGreeting, "MapDialog_Timeless", 4, kMenuNo, true},
        Case{"level text (Ok), new game: no", kLevel, "MapDialog_Before_Level_03", 4, kNewGameNo, true},
        Case{"greeting, timed answered and closing, help", kGreeting, "MapDialog_Timeless", 6, kHelp, false},
        Case{"greeting, timed answered and closing, leave: no", kGreeting, "MapDialog_Timeless", 6, kMenuNo, false},
        Case{"level text answered and closing, leave: no", kLevel, "MapDialog_Before_Level_03", 5, kMenuNo, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
