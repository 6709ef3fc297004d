// The level screen's steps after a won or skipped level: the bookkeeping
// and the save, a short pause, the result texts and the win sound, the
// result panel, and the switch to the next screen once it closes.
#include "engine/core/druxEngine.h"
#include "game/PlayerFiles.h"
#include "game/ProfileBlock.h"
#include "game/cTransition.h"
#include "game/cjGame.h"
#include "game/hog/cHOG.h"
#include "game/hud/GameGui.h"
#include "game/match3/cMatch3Snake.h"
#include "game/messages/cjMessage.h"
#include "game/panels/cLevelWin.h"
#include "launch/CApp.h"
#include "launch/ScreenIds.h"

void cjGame::RecordCompletion() {
    CompletedLevel level;
    level.skipped = gProfile.levelScore == -1;
    level.playedSeconds = playedMs / 1000.0f;
    level.lifeAward = currentGame->lifeAward;
    level.manaAward = currentGame->manaAward;
    level.hiddenObjectTurtle = currentGame == hog.get() && hog->turtleCondition;
    level.chainBadgeRaised = currentGame == match3.get() && match3->chainBadgeRaised;
    results = RecordCompletedLevel(level);
    SaveAll();
    gProfile.hasSavedGame = 0;
    gProfile.levelState = LEVELSTATE_NONE;
    // The total already holds the level's score: the clock display stops.
    hud->SetCounting(false);
}

void cjGame::LevelComplete(float dt) {
    currentGame->Tick(dt);
    switch (completeStep) {
        case 0:
            RecordCompletion();
            completeStep = 1;
            break;
        case 1:
            completeTimer += 3.0f * dt;
            if (completeTimer > 1.0f) {
                completeTimer = 0.0f;
                completeStep = 2;
            }
            break;
        case 2:
            StopMusic();
            ShowText("Level", 380.0f, 0.0f, 1.3f);
            ShowText(results.skipped ? "Skipped" : "Complete", 450.0f, 0.1f, 1.3f);
            platform->StartSound(winSound, false);
            resultPanel->SetResults(results.levelIndex, results.elapsedSeconds, results.timeRecord,
                                    results.scoreRecord, results.topTenRank, results.dolphin, results.seahorse,
                                    results.seastar, results.turtle);
            completeStep = 3;
            break;
        case 3:
            if (messages->active) break;
            currentGame->Pause();
            hud->Hide();
            resultPanel->Open();
            completeStep = 4;
            break;
        case 4: {
            if (!resultPanel->IsClosed()) break;
            currentGame->LoadLevel(levelFile);
            if (gTransition) gTransition->RequestCapture();
            int next = SCREEN_MAP;
            if (gProfile.currentLevel - 1 == 56 && !gProfile.storyFlags[5])
                next = SCREEN_FINAL1;
            else if (gProfile.currentLevel == 79 && gProfile.levelsReached == 80 && !gProfile.storyFlags[6])
                next = SCREEN_FINAL2;
            SwitchTo(next, TRANSITION_COLOR);
            gProfile.levelScore = 0;
            completeStep = 5;  // done: the screen has left
            break;
        }
        default: break;
    }
}
