// The map's dialogue script: one step per call, in the branch the profile
// selects. A branch offers to continue a level left unfinished, greets a
// new player (and asks for timed or untimed play), points once to the
// statistics after the first level, or walks to the current level's pearl
// and says its text; then it waits for a pearl to be chosen and starts that
// level. scriptStep counts the steps of the branch; Enter restarts it at 0.
#include "aquarium/CrabObj.h"
#include "aquarium/DepthToScreen.h"
#include "aquarium/TavrilObj.h"
#include "engine/core/FormatText.h"
#include "engine/resources/druxResMgr.h"
#include "frontend/cMap.h"
#include "game/Dialog.h"
#include "game/ProfileBlock.h"
#include "game/RecordLayout.h"

namespace {

// The balloon over a pearl, as far right of it as the branch says.
constexpr float kBalloonRise = 170.0f;
constexpr float kGreetingRight = 85.0f, kLevelRight = 55.0f;
constexpr float kContinueX = 430.0f, kContinueY = 565.0f;
constexpr float kTextScale = 0.7f, kBalloonScale = 0.7f;
// The crab stands a little left of and behind the heroine's pearl.
constexpr float kCrabLeft = 25.0f, kCrabBehind = 3.0f;
// The heroine's swim from the previous level's pearl to the current one.
constexpr float kLevelSwimEase = 0.07f;

const LevelRecord kNoLevel{};

float PearlScreenY(const LevelRecord& r) { return DepthToScreen(0.0f, r.pearlZ); }

}  // namespace

const LevelRecord& cMap::PearlOf(int index) const {
    const LevelRecord* r = Level(index);
    return r ? *r : kNoLevel;
}

void cMap::SwimToPearl(int index) {
    const LevelRecord& r = PearlOf(index);
    if (heroine) heroine->SwimTo(r.pearlX, 0.0f, r.pearlZ);
    if (crab) crab->WalkTo(r.pearlX - kCrabLeft, 0.0f, r.pearlZ + kCrabBehind, false);
}

void cMap::PlaceAtPearl(int index) {
    const LevelRecord& r = PearlOf(index);
    if (heroine) heroine->SetPosition(r.pearlX, 0.0f, r.pearlZ);
    if (crab) crab->SetPosition(r.pearlX - kCrabLeft, 0.0f, r.pearlZ + kCrabBehind, false);
}

void cMap::Say(const char* key, float x, float y, int kind) {
    balloon->Show(x, y, kind, kTextScale, kBalloonScale, gResMgr ? gResMgr->TextByName(key) : "");
}

namespace {

bool Near(const TavrilObj* heroine) { return !heroine || !heroine->IsFarFromTarget(); }

}  // namespace

void cMap::RunScript() {
    // A branch that ends hands over to the one the profile now selects, in
    // the same call; no chain is longer than two branches.
    for (int branches = 0; branches < 3; ++branches) {
        bool handedOver;
        if (gProfile.levelState == LEVELSTATE_PLAYING && gProfile.hasSavedGame)
            handedOver = RunContinueBranch();
        else if (gProfile.currentLevel == 0)
            handedOver = RunGreetingBranch();
        else if (gProfile.currentLevel == 1 && gProfile.storyFlags[1] == 0)
            handedOver = RunAchievementsBranch();
        else
            handedOver = RunLevelBranch();
        if (!handedOver) return;
    }
}

bool cMap::RunContinueBranch() {
    const bool hidden = balloon->state == DIALOG_STATE_HIDDEN;
    switch (scriptStep) {
        case 0:
            if (heroine) heroine->SetPosition(kStartX, kStartHeight, kStartDepth);
            scriptStep = 1;
            break;
        case 1:
            if (heroine) heroine->SwimTo(kStartX, kStartHeight, kStartDepth);
            Say("MapDialog_ContinueSavedGame", kContinueX, kContinueY, DIALOG_YES_NO);
            scriptStep = 2;
            break;
        case 2:
            switch (balloon->Result()) {
                case DIALOG_RESULT_FIRST:
                    CloseBalloon();
                    scriptStep = 3;
                    break;
                case DIALOG_RESULT_SECOND:
                    CloseBalloon();
                    scriptStep = 4;
                    break;
                default: break;
            }
            break;
        case 3:
            // levelState and hasSavedGame stay: the level screen continues the board.
            if (hidden) StartLevel();
            break;
        case 4:
            if (!hidden) break;
            gProfile.levelState = LEVELSTATE_NONE;
            if (gProfile.levelsReached == 0) {
                StartLevel();
                break;
            }
            scriptStep = 0;
            gProfile.currentLevel = gProfile.levelsReached >= kLevelCount ? kLevelCount - 1 : gProfile.levelsReached;
            swimToFirstPoint = true;
            return true;
        default: break;
    }
    return false;
}

bool cMap::RunGreetingBranch() {
    const LevelRecord& first = PearlOf(0);
    const float x = first.pearlX + kGreetingRight, y = PearlScreenY(first) - kBalloonRise;
    switch (scriptStep) {
        case 0:
            SwimToPearl(0);
            scriptStep = 1;
            break;
        case 1:
            if (!Near(heroine)) break;
            Say("MapDialog_HiIAmVenka", x, y, DIALOG_OK);
            scriptStep = 2;
            break;
        case 2:
            if (balloon->Result() != DIALOG_RESULT_FIRST) break;
            Say("MapDialog_Before_Level_01", x, y, DIALOG_OK);
            scriptStep = 3;
            break;
        case 3:
            if (balloon->Result() != DIALOG_RESULT_FIRST) break;
            Say("MapDialog_Timeless", x, y, DIALOG_TIMED_UNTIMED);
            scriptStep = 4;
            break;
        case 4:
            switch (balloon->Result()) {
                case DIALOG_RESULT_FIRST:
                    gProfile.timeless = 0;
                    CloseBalloon();
                    scriptStep = 6;
                    break;
                case DIALOG_RESULT_SECOND:
                    gProfile.timeless = 1;
                    Say("MapDialog_TimelessWarn", x, y, DIALOG_OK);
                    scriptStep = 5;
                    break;
                default: break;
            }
            break;
        case 5:
            if (balloon->Result() != DIALOG_RESULT_FIRST) break;
            CloseBalloon();
            scriptStep = 6;
            break;
        case 6:
            if (balloon->state != DIALOG_STATE_HIDDEN) break;
            scriptStep = 7;
            StartLevel();
            break;
        default: break;  // the level is under way
    }
    return false;
}

bool cMap::RunAchievementsBranch() {
    const LevelRecord& first = PearlOf(0);
    switch (scriptStep) {
        case 0:
            scriptStep = 1;
            SwimToPearl(0);
            break;
        case 1:
            if (!Near(heroine)) break;
            Say("MapDialog_SeeTheAchievements", first.pearlX + kGreetingRight, PearlScreenY(first) - kBalloonRise,
                DIALOG_OK);
            scriptStep = 2;
            break;
        case 2:
            if (balloon->Result() != DIALOG_RESULT_FIRST) break;
            CloseBalloon();
            scriptStep = 3;
            OpenStatistics();
            break;
        case 3:
            // Back from the statistics: said once per player.
            gProfile.storyFlags[1] = 1;
            scriptStep = 0;
            return true;
        default: break;
    }
    return false;
}

bool cMap::RunLevelBranch() {
    const int previous = gProfile.currentLevel - 1, current = gProfile.currentLevel;
    switch (scriptStep) {
        case 0:
            if (swimToFirstPoint) {
                swimToFirstPoint = false;
                if (heroine) heroine->easeFactor = kLevelSwimEase;
                SwimToPearl(previous);
            } else {
                PlaceAtPearl(previous);
            }
            scriptStep = 1;
            break;
        case 1:
            if (!Near(heroine)) break;
            if (heroine) heroine->easeFactor = kLevelSwimEase;
            scriptStep = 2;
            break;
        case 2:
            SwimToPearl(current);
            scriptStep = 3;
            break;
        case 3: {
            if (!Near(heroine)) break;
            scriptStep = 4;
            const char* format = "MapDialog_Before_Level_%02d";
            // The game's last words, once all levels are open.
            if (gProfile.levelsReached == kLevelCount && gProfile.storyFlags[7] == 0) {
                gProfile.storyFlags[7] = 1;
                format = "MapDialog_After_Level_%02d";
            }
            const LevelRecord& r = PearlOf(current);
            Say(FormatText(format, {current + 1}).c_str(), r.pearlX + kLevelRight, PearlScreenY(r) - kBalloonRise,
                DIALOG_OK);
            break;
        }
        case 4:
            if (balloon->Result() != DIALOG_RESULT_FIRST) break;
            CloseBalloon();
            scriptStep = 5;
            break;
        case 5:
        case 6:
            // Step 5 waits for the balloon to close, answering a choice meanwhile.
            if (scriptStep == 5 && balloon->state == DIALOG_STATE_HIDDEN) scriptStep = 6;
            if (selectedLevel == -1) break;
            gProfile.currentLevel = selectedLevel;
            selectedLevel = -1;
            StartLevel();
            break;
        default: break;
    }
    return false;
}
