#include "CampaignPlayer.h"

#include <cstring>

#include "aquarium/OysterObj.h"
#include "aquarium/PearlObj.h"
#include "aquarium/cAquarium.h"
#include "engine/gui/GUIEdit.h"
#include "engine/gui/GUIWindow.h"
#include "engine/gui/druxGUIMgr.h"
#include "frontend/ComicScreen.h"
#include "frontend/UnlockCode.h"
#include "frontend/cAchieve.h"
#include "frontend/cHiScore.h"
#include "frontend/cLoadScreen.h"
#include "frontend/cMap.h"
#include "game/Button.h"
#include "game/Dialog.h"
#include "game/ProfileBlock.h"
#include "game/cTransition.h"
#include "game/cjGame.h"
#include "game/hog/cHOG.h"
#include "game/match3/cMatch3Snake.h"
#include "game/memory/cMemoryGame.h"
#include "game/puzzle/cPuzzle.h"
#include "game/panels/cLevelWin.h"
#include "launch/MenuWindows.h"
#include "launch/ScreenIds.h"
#include "support/Match3Player.h"
#include "support/ScenePearls.h"

namespace test {

namespace {

constexpr int kComicScreens[] = {SCREEN_INTRO,     SCREEN_HOGINTRO, SCREEN_BRIEFING1,
                                 SCREEN_BRIEFING2, SCREEN_FINAL1,   SCREEN_FINAL2};

// The map's bar: its statistics and its back-to-the-menu buttons.
constexpr float kStatisticsX = 940, kStatisticsY = 83, kMenuX = 36, kMenuY = 42;
// Where a click lands on no button of a comic page, the level's help or a pause.
constexpr float kFreeX = 300, kFreeY = 300;
// The level's start banner takes a click anywhere; this is clear of the board.
constexpr float kBannerX = 20, kBannerY = 740;
// A result panel reveals its lines until this state; then its OK answers.
constexpr int kResultPanelShown = 8;

// True only for a window that is visible, has stopped moving, is at full size and lies within the
// 768-line screen, so a click aimed at its widgets' rectangles meets them where they are. A window
// that is not found counts as not at rest.
bool WindowAtRest(int windowId) {
    const auto* w = FindMenuWidget<GUIWindow>(windowId);
    return w && w->visible && w->motion == 0 && w->scaleX > 0.99f && w->y > 0.0f && w->y < 768.0f;
}

// A widget of a window: ASK_YES and ASK_NO are in every question, each
// question's own following its window in the list.
const druxGUIObject* WidgetOf(int windowId, int id) {
    // The walk does not stop at the next window in the list: an id used by several windows gives
    // the first match from this window on, and a missing one gives null.
    const druxGUIObject* w = gGuiMgr ? gGuiMgr->FindWidget(windowId) : nullptr;
    while (w && w->id != id) w = w->next;
    return w;
}

// Clicks the centre of the rectangle. A null widget queues nothing, so the caller simply tries
// again on a later frame.
void ClickWidget(RoadApp& app, const druxGUIObject* w) {
    if (w) app.Click((w->rect.x1 + w->rect.x2) / 2, (w->rect.y1 + w->rect.y2) / 2);
}

void ClickButton(RoadApp& app, const Button& b) { app.Click(b.x, b.y); }

OysterObj* Oyster() {
    return gAquarium ? dynamic_cast<OysterObj*>(gAquarium->FindByKind(AQUA_KIND_OYSTER)) : nullptr;
}

}  // namespace

bool CampaignPlayer::Busy(RoadApp& app) const {
    return app.InputPending() || (gTransition && gTransition->running);
}

bool CampaignPlayer::Act(RoadApp& app) {
    // Tested ahead of Busy, so the exit screen is noticed even while input is pending or a
    // transition runs.
    if (app.IsActive(SCREEN_EXIT)) {
        exitScreen = true;
        return false;
    }
    if (Busy(app)) return false;
    if (WindowAtRest(NAME_WINDOW)) {
        // An empty field gets the name typed and a field holding exactly the name gets the OK
        // click; any other text, such as a half-typed name, is left alone until a later frame.
        const auto* edit = FindMenuWidget<GUIEdit>(NAME_EDIT);
        if (edit && name_ == edit->GetText())
            ClickWidget(app, WidgetOf(NAME_WINDOW, NAME_OK));
        else if (edit && !edit->GetText()[0])
            app.Type(name_);
        return false;
    }
    // The map's and the main menu's questions to leave: asked only once the
    // plan is played.
    if (WindowAtRest(EXIT_WINDOW)) {
        ClickWidget(app, WidgetOf(EXIT_WINDOW, ASK_YES));
        return false;
    }
    for (int screen : kComicScreens)
        if (app.IsActive(screen)) {
            OnComic(app, screen);
            return false;
        }
    // Reached only when no comic is active, so the same comic opening again later is listed as a
    // new reading.
    lastComic_ = -1;
    if (app.IsActive(SCREEN_GAME)) {
        OnLevel(app);
    } else if (app.IsActive(SCREEN_MAP)) {
        // Back on the map, the next completed level may be counted again.
        recorded_ = false;
        OnMap(app);
    } else if (app.IsActive(SCREEN_MAINMENU)) {
        const OysterObj* oyster = Oyster();
        if (oyster && oyster->state == OYSTER_STATE_MENU && oyster->window->motion == 0)
            ClickWidget(app, oyster->widgets->FindWidget(Finished() ? MAINMENU_EXIT : MAINMENU_GAME));
    } else if (app.IsActive(SCREEN_LOAD)) {
        if (app.loadScreen->state == cLoadScreen::STATE_WAITING) app.Click(512, 384);
    } else if (app.IsActive(SCREEN_LOGO)) {
        app.Click(512, 384);
        app.Wait(300);
    }
    return false;
}

void CampaignPlayer::OnComic(RoadApp& app, int screen) {
    // A comic stays up for many frames; it is listed only on the first frame it is seen.
    if (screen != lastComic_) comics.push_back(screen);
    lastComic_ = screen;
    const auto* comic = static_cast<ComicScreen*>(app.FindScreen(screen));
    // A click shows the page whole; then its button turns the page or leaves.
    if (comic->NextButton() && comic->sequence.InButtonStep())
        ClickButton(app, *comic->NextButton());
    else
        app.Click(kFreeX, kFreeY);
    app.Wait(300);
}

void CampaignPlayer::OnMap(RoadApp& app) {
    cMap& map = *app.map;
    if (map.balloon->state == DIALOG_STATE_OPEN) {
        // OK, timed play, or continuing a level left unfinished.
        ClickButton(app, map.balloon->first);
        return;
    }
    if (map.state == MAPSTATE_ACHIEVE) {
        OnStatistics(app);
        return;
    }
    // The level branch waits for a pearl from its sixth step on.
    if (map.state != MAPSTATE_IDLE || map.balloon->state != DIALOG_STATE_HIDDEN || map.scriptStep < 5) return;
    if (Finished()) {
        if (!endStatistics_) {
            endStatistics_ = true;
            app.Click(kStatisticsX, kStatisticsY);
        } else {
            app.Click(kMenuX, kMenuY);
        }
        return;
    }
    const int target = plan_[next_];
    if (target > gProfile.levelsReached) {
        // Opened as the map's typed code opens them, once.
        if (unlocks == 0) {
            ++unlocks;
            app.Type(kUnlockCode);
        }
        return;
    }
    if (const PearlObj* pearl = test::PearlOfLevel(target); pearl && map.selectedLevel == -1) app.Click(pearl->x, pearl->y);
}

// The open panel is met twice: first detailsSeen is false and the details button is clicked, then,
// after the records table has set it, OK is. Later visits go straight to OK.
void CampaignPlayer::OnStatistics(RoadApp& app) {
    cAchieve& panel = *app.map->statistics;
    if (panel.state == cAchieve::kOpen) {
        statisticsSeen = true;
        // The records table once, then the panel closes.
        ClickButton(app, detailsSeen ? panel.OkButton() : panel.DetailsButton());
    } else if (panel.state == cAchieve::kRecordsShown && panel.Records().state == cHiScore::kOpen) {
        detailsSeen = true;
        ClickButton(app, panel.Records().OkButton());
    }
}

void CampaignPlayer::OnLevel(RoadApp& app) {
    cjGame& game = *app.game;
    switch (game.state) {
        case GAMESTATE_PLAYING: {
            if (!game.clockStarted) {
                app.Click(kBannerX, kBannerY);
                app.Wait(200);
                return;
            }
            if (game.currentGame == game.match3.get()) {
                // The kind is noted during play because the completion branch below stores it with
                // the result.
                kind_ = game.match3->duelOn ? kDuel : GAME_KIND_MATH3;
                const std::vector<ScreenPoint> path = NextMatch3Drag(*game.match3);
                if (!path.empty()) app.Drag(path);
            } else if (game.currentGame == game.hog.get()) {
                kind_ = GAME_KIND_HOG;
                app.Perform(NextHogMove(*game.hog, gAquarium->objects));
            } else if (game.currentGame == game.memory.get()) {
                kind_ = GAME_KIND_MEMORY;
                app.Perform(NextMemoryMove(*game.memory, gAquarium->objects));
            } else if (game.currentGame == game.puzzle.get()) {
                kind_ = GAME_KIND_PUZZLE;
                app.Perform(NextPuzzleMove(*game.puzzle));
            }
            return;
        }
        case GAMESTATE_HELP:
        case GAMESTATE_PAUSED:
            app.Click(kFreeX, kFreeY);
            app.Wait(500);
            return;
        case GAMESTATE_COMPLETE: {
            if (game.completeStep < 1) return;
            // The result panel stays for many frames, and this flag lets only the first of them
            // record the win. The plan moves on only if the level won is the one it was waiting
            // for.
            if (!recorded_) {
                recorded_ = true;
                played.push_back(game.results.levelIndex);
                kindOf[game.results.levelIndex] = kind_;
                if (!Finished() && game.results.levelIndex == plan_[next_]) ++next_;
            }
            const cLevelWin& panel = *game.resultPanel;
            // The OK button is clicked 202 below the panel's moving position, once the panel has
            // reached its final state.
            if (panel.state == kResultPanelShown) app.Click(panel.motion.x, panel.motion.y + 202.0f);
            return;
        }
        default: return;
    }
}

}  // namespace test
