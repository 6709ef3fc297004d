/*
 * Runs the level map as a state machine that Update steps once a frame: the bar slides in, the
 * idle state serves the dialogue script and then the bar's buttons, and each button leads to a
 * state that waits for its panel, question or screen before returning to idle or leaving. Pearls
 * for the reached levels are added to the aquarium scene bit by bit alongside. Progress is read
 * from and written to the shared gProfile. Init has to come before the first Update, which uses
 * the balloon, bar and panels unchecked, and EnterScene resets what belongs to a single visit.
 */
#include "frontend/cMap.h"

#include <algorithm>

#include "aquarium/CrabObj.h"
#include "aquarium/OsminogObj.h"
#include "aquarium/PearlObj.h"
#include "aquarium/TavrilObj.h"
#include "aquarium/cAquarium.h"
#include "engine/draw/druxBitmapFont.h"
#include "engine/gui/GUIWindow.h"
#include "engine/resources/druxMusicMgr.h"
#include "engine/resources/druxResMgr.h"
#include "frontend/LevelList.h"
#include "frontend/MapGui.h"
#include "frontend/UnlockCode.h"
#include "frontend/cAchieve.h"
#include "game/Dialog.h"
#include "game/ProfileBlock.h"
#include "game/RecordLayout.h"
#include "game/SettingsFile.h"
#include "game/cGame.h"
#include "game/cTransition.h"
#include "game/cjGame.h"
#include "game/panels/cHelp.h"
#include "launch/CApp.h"
#include "launch/MenuWindows.h"
#include "launch/ScreenIds.h"

float gPearlTimer = 0.0f;

namespace {

constexpr float kMusicFadeMs = 6.0f;
constexpr float kOsminogX = 112.0f, kOsminogDepth = 900.0f;
constexpr float kHeroineScale = 0.7f;
constexpr float kPearlScale = 0.7f, kFrontierScale = 1.5f;
// A rate for the timer, not a promise: AddPearls adds at most one pearl per call. With dt 0.02 the
// timer grows by 0.4 a frame and passes 1 on the third, so a pearl comes every 0.06 s.
constexpr float kPearlsPerSecond = 20.0f;
// The questions drop in to here and pop out from here.
constexpr float kQuestionX = 512.0f, kQuestionY = 400.0f;

// What the unlock code opens.
constexpr int kUnlockedReached = 79, kUnlockedCurrent = 78;

}  // namespace

cMap::cMap() = default;
// Out of line: the owned panels are complete types here.
cMap::~cMap() = default;

void cMap::Init() {
    balloon = std::make_unique<Dialog>();
    bar = std::make_unique<MapGui>();
    statistics = std::make_unique<cAchieve>();
    help = std::make_unique<cHelp>();
    heroine = nullptr;
    crab = nullptr;
    selectedLevel = -1;
    LoadLevelList();
}

// A file that can't be read leaves the list as it was. The buffer is freed right after parsing, so
// the records must not point into it.
void cMap::LoadLevelList() {
    int size = 0;
    unsigned char* data = platform->ReadWholeFile(kLevelListFile, &size);
    if (!data) return;
    levels = ParseLevelList(reinterpret_cast<char*>(data), size);
    platform->FreeFileData(data);
}

// Null for a negative index or one past the list, so callers can pass profile values unchecked but
// must test the result.
const LevelRecord* cMap::Level(int index) const {
    return index >= 0 && index < int(levels.size()) ? &levels[size_t(index)] : nullptr;
}

void cMap::Enter() { EnterScene(true, MAPSTATE_INTRO); }

// Starts the scene over while the map is already on screen: the music plays on, and the intro
// state, which waits for a transition and calls the bar in, is skipped.
void cMap::Reenter() { EnterScene(false, MAPSTATE_SHOWING); }

void cMap::EnterScene(bool startMusic, int firstState) {
    // Bare pointers into the scene, cleared before another one is loaded; without an aquarium they
    // stay null.
    heroine = nullptr;
    crab = nullptr;
    if (gAquarium) {
        gAquarium->LoadAquarium("map");
        gAquarium->AddObject(new OsminogObj(kOsminogX, 0.0f, kOsminogDepth));
        crab = new CrabObj(kStartX, 0.0f, kStartDepth);
        gAquarium->AddObject(crab);
        heroine = new TavrilObj(kStartX, kStartHeight, kStartDepth, kHeroineScale);
        gAquarium->AddObject(heroine);
    }
    if (startMusic && gMusicMgr) gMusicMgr->Play("map", 1, kMusicFadeMs);
    // A balloon left open by the last visit would hang over the new one,
    // and a pearl chosen then would start a level by itself.
    if (balloon) balloon->Hide();
    balloonWasOpen = false;
    selectedLevel = -1;
    swimToFirstPoint = false;
    // AddPearls counts from here again, since the newly loaded scene has none of the map's pearls
    // yet.
    pearlsAdded = 0;
    scriptStep = 0;
    state = firstState;
    // The heroine and the crab take their first places before the first frame.
    RunScript();
}

void cMap::Leave() {
    if (gMusicMgr) gMusicMgr->Stop("map", kMusicFadeMs);
}

// A choice made in another state or while the balloon is not fully hidden is dropped, not kept for
// later.
void cMap::SelectLevel(int index) {
    if (state == MAPSTATE_IDLE && (!balloon || balloon->state == DIALOG_STATE_HIDDEN)) selectedLevel = index;
}

void cMap::ShowTooltip(const char* text, int x, int y) {
    tooltipText.assign(text ? text : "");
    // Cuts by bytes, to 255 at most.
    if (tooltipText.size() > 255) tooltipText.resize(255);
    tooltipX = x;
    tooltipY = y;
}

void cMap::CheckHelpClosed() {
    if (!help->IsClosed()) return;
    state = MAPSTATE_IDLE;
    BringBalloonBack();
}

bool cMap::Update(float dt) {
    if (gAquarium) gAquarium->Update(dt);
    balloon->Update(dt);
    bar->Update(dt);
    statistics->Update(dt);
    help->Update(dt);
    const int acted = gGuiMgr ? gGuiMgr->ProcessFrame(dt) : 0;
    // Checked in every state and ahead of the switch, so a match is already in the showing state
    // when the switch runs.
    CheckUnlockCode();
    switch (state) {
        case MAPSTATE_INTRO:
            if (!bar->shown && !bar->moving && !(gTransition && gTransition->running)) {
                bar->Show();
                state = MAPSTATE_SHOWING;
            }
            break;
        case MAPSTATE_SHOWING:
            if (bar->IsShown()) state = MAPSTATE_IDLE;
            break;
        case MAPSTATE_IDLE:
            // Back from the options screen, which hands the map back idle.
            BringBalloonBack();
            RunScript();
            // The script may have started a level or opened the statistics.
            if (state == MAPSTATE_IDLE) ReadBar();
            break;
        case MAPSTATE_ASK_MENU: AnswerMenuQuestion(acted); break;
        case MAPSTATE_ASK_NEWGAME: AnswerNewGameQuestion(acted); break;
        case MAPSTATE_ACHIEVE:
            if (statistics->IsClosed()) state = MAPSTATE_IDLE;
            break;
        case MAPSTATE_START_LEVEL: StartLevelStep(); break;
        case MAPSTATE_LEAVING: LeaveStep(); break;
        case MAPSTATE_HELP: CheckHelpClosed(); break;
        default: break;  // MAPSTATE_OPTIONS: the options screen hands the map back
    }
    AddPearls(dt);
    return false;
}

void cMap::CloseBalloon() {
    if (balloon->state != DIALOG_STATE_HIDDEN) balloon->Close();
}

// Remembers whether the balloon was opening or open, then closes it. Pairs with BringBalloonBack,
// which clears the memory so that one interruption reopens it once.
void cMap::PutBalloonAway() {
    // One already closing has been answered: its step waits only for it to
    // hide, and would wait for ever under one shown again.
    balloonWasOpen = balloon->state == DIALOG_STATE_OPENING || balloon->state == DIALOG_STATE_OPEN;
    CloseBalloon();
}

void cMap::BringBalloonBack() {
    if (balloonWasOpen) balloon->Reopen();
    balloonWasOpen = false;
}

void cMap::ReadBar() {
    switch (bar->GetResult()) {
        case MAPGUI_PLAY:
            // The script starts over only when a level really starts; with no playable level the
            // map stays idle and the script keeps its step.
            if (StartLevel()) scriptStep = 0;
            break;
        case MAPGUI_MENU:
            OpenMenuWindow(EXIT_WINDOW, kQuestionX, kQuestionY, 6.0f, 1.0f);
            state = MAPSTATE_ASK_MENU;
            PutBalloonAway();
            break;
        case MAPGUI_NEWGAME:
            OpenMenuWindow(NEWGAME_WINDOW, kQuestionX, kQuestionY, 6.0f, 1.0f);
            state = MAPSTATE_ASK_NEWGAME;
            PutBalloonAway();
            break;
        case MAPGUI_ACHIEVE: OpenStatistics(); break;
        case MAPGUI_SETTINGS:
            state = MAPSTATE_OPTIONS;
            if (owner) owner->ActivateScreen(SCREEN_OPTIONS, true);
            PutBalloonAway();
            break;
        case MAPGUI_HELP:
            state = MAPSTATE_HELP;
            PutBalloonAway();
            help->Open();
            break;
        default: break;
    }
}

void cMap::OpenStatistics() {
    const int32_t* badges = gProfile.achievementLevel;
    statistics->SetBadgeLevels(badges[0], badges[1], badges[2], badges[3]);
    statistics->Open();
    state = MAPSTATE_ACHIEVE;
}

void cMap::AnswerMenuQuestion(int acted) {
    // Runs every frame while the question is open; anything but its two answers leaves the state
    // waiting.
    if (acted != ASK_YES && acted != ASK_NO) return;
    CloseMenuWindow(EXIT_WINDOW, kQuestionX, kQuestionY);
    if (acted == ASK_YES) {
        CloseBalloon();
        balloonWasOpen = false;
        state = MAPSTATE_LEAVING;
        return;
    }
    state = MAPSTATE_IDLE;
    BringBalloonBack();
}

void cMap::AnswerNewGameQuestion(int acted) {
    if (acted != ASK_YES && acted != ASK_NO) return;
    CloseMenuWindow(NEWGAME_WINDOW, kQuestionX, kQuestionY);
    state = MAPSTATE_IDLE;
    if (acted == ASK_YES) {
        ResetProgress();
        Reenter();  // greets afresh, without the old balloon
    } else {
        BringBalloonBack();
    }
}

// Story flags are not touched, so comics already seen stay seen in the new game.
void cMap::ResetProgress() {
    gProfile.levelsReached = 0;
    gProfile.totalScore = 0;
    gProfile.currentLevel = 0;
    gProfile.levelState = LEVELSTATE_NONE;
    ReadSettingsLife("settings.txt", gProfile);
    std::fill(std::begin(gProfile.levelCup), std::end(gProfile.levelCup), 0);
}

// False, with the state unchanged, when the current level has no record or no game. Otherwise the
// game screen is told its level now, before any comic, because a comic leads on to that screen by
// itself.
bool cMap::StartLevel() {
    const LevelRecord* level = Level(gProfile.currentLevel);
    if (!level || level->gameKind == GAME_KIND_NONE) return false;
    state = MAPSTATE_START_LEVEL;
    if (cjGame* game = owner ? dynamic_cast<cjGame*>(owner->FindScreen(SCREEN_GAME)) : nullptr)
        game->SelectGame(level->gameKind, level->id, level->file);
    return true;
}

// Called each frame until true: it sends a fully shown bar away, then waits out its motion.
bool cMap::BarGone() {
    if (bar->IsShown()) bar->Hide();
    return !bar->shown && !bar->moving;
}

void cMap::StartLevelStep() {
    if (!BarGone()) return;
    // Each story comic comes once per player, before its level.
    static constexpr struct {
        int level, flag, screen;
    } kComics[] = {{3, 2, SCREEN_HOGINTRO}, {5, 3, SCREEN_BRIEFING1}, {30, 4, SCREEN_BRIEFING2}};
    int next = SCREEN_GAME;
    for (const auto& c : kComics) {
        if (gProfile.currentLevel != c.level || gProfile.storyFlags[c.flag] != 0) continue;
        // Marked before the switch, so the next start of this level goes straight to the game.
        gProfile.storyFlags[c.flag] = 1;
        next = c.screen;
        break;
    }
    SwitchTo(next, TRANSITION_WAVE);
}

void cMap::LeaveStep() {
    if (!BarGone()) return;
    // The quit question must finish moving first; a window that isn't found holds nothing up.
    const GUIWindow* question = FindMenuWidget<GUIWindow>(EXIT_WINDOW);
    if (question && question->motion != 0) return;
    SwitchTo(SCREEN_MAINMENU, TRANSITION_BUBBLES);
}

void cMap::SwitchTo(int screen, int transition) {
    if (!owner) return;
    // The capture comes before the new screen is activated, while the map is still the picture to
    // change from.
    CApp::CaptureScreen(owner);
    owner->ActivateScreen(screen, true);
    owner->DeactivateScreen(id);
    if (gTransition) gTransition->Start(transition, 1.0f, 0.0f, 0.0f, 0);
}

void cMap::CheckUnlockCode() {
    if (!RecordUnlockKey(platform->LastKey())) return;
    gProfile.levelsReached = kUnlockedReached;
    gProfile.currentLevel = kUnlockedCurrent;
    gProfile.levelState = LEVELSTATE_NONE;
    Reenter();
}

void cMap::AddPearls(float dt) {
    gPearlTimer += kPearlsPerSecond * dt;
    if (!(gPearlTimer > 1.0f)) return;
    gPearlTimer = 0.0f;
    // Clamped because the value indexes levelCup below.
    const int reached = std::clamp(int(gProfile.levelsReached), 0, kLevelCount);
    const bool all = reached == kLevelCount;
    const int limit = all ? kLevelCount - 1 : reached;
    const int i = pearlsAdded;
    // With 5 levels reached, pearls 0 to 4 show their cups, pearl 5 is the large one, and at 6
    // nothing more is added. With every level reached the last pearl is an ordinary one too.
    if (i < limit || (all && i == kLevelCount - 1)) {
        AddPearl(i, kPearlScale, gProfile.levelCup[i]);
    } else if (!all && i == reached) {
        AddPearl(i, kFrontierScale, 0);  // the next level to play, larger
    } else {
        return;  // every pearl is out
    }
    // Counts a level that AddPearl skipped as well, so a gap in the list doesn't hold up the
    // pearls after it.
    ++pearlsAdded;
}

void cMap::AddPearl(int index, float scale, int statusFrame) {
    const LevelRecord* level = Level(index);
    if (!level || level->gameKind == GAME_KIND_NONE || !gAquarium) return;
    gAquarium->AddObject(new PearlObj(level->pearlX, 0.0f, level->pearlZ, index, scale, statusFrame, this));
}

bool cMap::Draw() {
    // -1 means no tooltip this frame. It is cleared before the scene is drawn, and the text is
    // drawn last so that it lies over the bar and panels.
    tooltipX = -1;
    // A hovered pearl reports its name while it is drawn.
    if (gAquarium) gAquarium->Draw();
    balloon->Draw(1.0f);
    bar->Draw();
    if (gGuiMgr) gGuiMgr->Draw();
    statistics->Draw();
    help->Draw();
    if (tooltipX != -1 && gResMgr) {
        if (druxBitmapFont* font = gResMgr->FontByName("font4")) {
            // Scale and tint are set at each use, as the font is looked up by name and others may
            // have changed them.
            font->scale = 0.7f;
            font->SetTint(0xFFFFFFFFu);
            font->DrawString(float(tooltipX), float(tooltipY), FONT_ALIGN_LEFT, tooltipText.c_str());
        }
    }
    return false;
}
