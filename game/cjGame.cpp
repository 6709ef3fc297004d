/*
 * Moves the level on by writing `state`: each Update advances the panels and the hud, then runs
 * the one handler for the current state, and a change made there takes effect on the next frame.
 * Init must run first, since SelectGame only points currentGame at a game that Init made. Enter
 * loads the chosen level and leaves GAMESTATE_START behind, so the next Update goes through
 * StartLevel and the banner to UpdatePlaying. Pause, help and the questions return to playing,
 * while a loss goes back to the start. The time left, the score and the resume flag live in
 * gProfile, which the game kinds use as well.
 */
#include "game/cjGame.h"

#include <algorithm>

#include "aquarium/MatchFallout.h"
#include "aquarium/cAquarium.h"
#include "engine/core/druxEngine.h"
#include "engine/resources/ScriptValues.h"
#include "engine/resources/druxResMgr.h"
#include "game/ProfileBlock.h"
#include "game/cTransition.h"
#include "game/hog/cHOG.h"
#include "game/hud/GameGui.h"
#include "game/match3/cMatch3Snake.h"
#include "game/memory/cMemoryGame.h"
#include "game/messages/cMessageGo.h"
#include "game/messages/cjMessage.h"
#include "game/panels/cHelp.h"
#include "game/panels/cLevelWin.h"
#include "game/puzzle/cPuzzle.h"
#include "launch/CApp.h"
#include "launch/MenuWindows.h"
#include "launch/ScreenIds.h"

namespace {

constexpr int kKeyF1 = 112;

// The questions drop in and pop out at the same point.
constexpr float kQuestionX = 512.0f, kQuestionY = 400.0f;

void DropQuestion(int window) { OpenMenuWindow(window, kQuestionX, kQuestionY, 6.0f, 1.0f); }
void CloseQuestion(int window) { CloseMenuWindow(window, kQuestionX, kQuestionY); }

// A window that cannot be found counts as at rest, so UpdateLeaving never waits for one that does
// not exist.
bool QuestionAtRest(int window) {
    const GUIWindow* w = FindMenuWidget<GUIWindow>(window);
    return !w || w->motion == 0;
}

const char* Text(const char* key) { return gResMgr ? gResMgr->TextByName(key) : ""; }

}  // namespace

cjGame::cjGame() = default;

cjGame::~cjGame() {
    // Closing the window mid-level keeps the board to be continued; only
    // while this screen is active (entered and not left since), never into
    // the profile of a player chosen after the level was left. The engine's
    // screens may be gone already: only this screen's own flag is read.
    if (active_ && currentGame) currentGame->SaveForResume();
    // The scene never deletes a game kind, and outlives this screen.
    if (gAquarium)
        for (int i = gAquarium->objects.Count() - 1; i >= 0; --i) {
            // Walking from the end means a removal does not move the entries still to be visited.
            AquaObj* o = gAquarium->objects.Get(i);
            if (o == match3.get() || o == memory.get() || o == hog.get() || o == puzzle.get())
                gAquarium->objects.RemoveAt(i);
        }
    if (platform) {
        platform->CloseMusic(levelMusic);
        platform->CloseMusic(warningMusic);
        for (int sound : {startSound, loseSound, winSound}) platform->UnloadSound(sound);
    }
}

void cjGame::Init() {
    match3 = std::make_unique<cMatch3Snake>();
    puzzle = std::make_unique<cPuzzle>();
    memory = std::make_unique<cMemoryGame>();
    hog = std::make_unique<cHOG>();
    // Gives currentGame a value before any level is chosen; Enter, Leave and Update use it without
    // a null check.
    SelectGame(GAME_KIND_MATH3, "test", "test");
    messages = std::make_unique<cjMessage>();
    resultPanel = std::make_unique<cLevelWin>();
    help = std::make_unique<cHelp>();
    banner = std::make_unique<cMessageGo>();
    hud = std::make_unique<GameGui>();
    // The hidden-object game only borrows the hud, so code that replaces `hud` must set this
    // pointer again.
    hog->levelBar = hud.get();
    font = gResMgr ? gResMgr->FontByName("msg_font") : nullptr;
    levelMusic = platform->OpenMusic("test.ogg");
    warningMusic = platform->OpenMusic("heart.ogg");
    startSound = platform->LoadSound("levelstart.wav");
    loseSound = platform->LoadSound("levellose.wav");
    winSound = platform->LoadSound("levelwin.wav");
    clockTimer.Restart(100);
}

// Changes only the pointer and the two names. Nothing is loaded until Enter, and a null id or file
// becomes an empty text.
void cjGame::SelectGame(int kind, const char* id, const char* file) {
    switch (kind) {
        case GAME_KIND_HOG: currentGame = hog.get(); break;
        case GAME_KIND_MEMORY: currentGame = memory.get(); break;
        case GAME_KIND_PUZZLE: currentGame = puzzle.get(); break;
        default: currentGame = match3.get(); break;
    }
    script::CopyCut(levelId, sizeof levelId, id ? id : "");
    script::CopyCut(levelFile, sizeof levelFile, file ? file : "");
}

void cjGame::Enter() {
    active_ = true;
    state = GAMESTATE_START;
    // Any other level state keeps the time left, the score and the saved-board flag, which is how
    // an unfinished level is continued.
    if (gProfile.levelState == LEVELSTATE_NONE || gProfile.levelState == LEVELSTATE_LOST) {
        gProfile.timeLeft = float(unsigned(gProfile.timeLimit));
        // Must be cleared before LoadLevel below, which restores a saved board when the profile
        // holds one.
        gProfile.hasSavedGame = 0;
        // A level left unfinished and then given up (no to going on with it,
        // a new game, the unlock code) takes its points with its board.
        gProfile.levelScore = 0;
    }
    // StartLevel calls LoadLevel again on the first Update after this, so loading has to give the
    // same result when repeated. Start is not repeated there.
    currentGame->LoadLevel(levelFile);
    currentGame->Start();
    if (gAquarium) {
        gAquarium->LoadAquarium(gProfile.levelAquarium);
        gAquarium->AddObject(currentGame);
    }
    platform->CloseMusic(levelMusic);
    levelMusic = platform->OpenMusic(gProfile.levelMusic);
    platform->SetMusicMasterVolume(gProfile.musicVolume);
    hud->Reset();
    hud->Show();
    warningMusicOn = false;
    completeTimer = 0.0f;
}

void cjGame::Leave() {
    // From here on the destructor no longer saves the board; the call below is the last one for
    // this visit.
    active_ = false;
    StopMusic();
    currentGame->SaveForResume();
}

// Stops both tracks, so callers need not know whether the level or the warning music is playing.
void cjGame::StopMusic() {
    platform->StopMusic(levelMusic, 15.0f);
    platform->StopMusic(warningMusic, 15.0f);
}

void cjGame::AskQuit() {
    DropQuestion(EXIT_WINDOW);
    state = GAMESTATE_ASK_QUIT;
    currentGame->Pause();
}

void cjGame::ShowText(const char* key, float y, float firstDelay, float fadeRate) {
    messages->Show(font, 512.0f, y, firstDelay, fadeRate, 0.1f, 1.0f, 0.5f, Text(key));
}

// The clock stays still until the first press seen in UpdatePlaying. With a limit of 300000 ms and
// 180000 left, playedMs begins at 120000; if clock pieces have raised the time left above the
// limit, it begins at 0 instead of below it.
void cjGame::StartLevel() {
    banner->Start();
    platform->StartSound(startSound, false);
    clockStarted = false;
    currentGame->LoadLevel(levelFile);
    // A continued level has been played for as long as its clock ran down.
    playedMs = std::max(0.0f, float(unsigned(gProfile.timeLimit)) - gProfile.timeLeft);
    hud->SetCounting(true);
    state = GAMESTATE_INTRO;
}

bool cjGame::Update(float dt) {
    if (gAquarium) gAquarium->Update(dt);
    // While the screens change only the scene moves.
    if (gTransition && gTransition->running) return false;

    banner->Update(dt);
    hud->Update(dt, currentGame == hog.get());
    messages->UpdateAll(dt);
    resultPanel->Update(dt);
    help->Update(dt);
    int acted = 0;
    // Holds the id of the widget used this frame, or 0. While the options are open this screen
    // does not run the menu windows at all; that state ends when the options screen sets `state`
    // back.
    if (state != GAMESTATE_OPTIONS && gGuiMgr) acted = gGuiMgr->ProcessFrame(dt);

    switch (state) {
        case GAMESTATE_START: StartLevel(); break;
        case GAMESTATE_INTRO:
            if (banner->State() == 2) {
                platform->StartMusic(levelMusic, true, 45.0f);
                state = GAMESTATE_PLAYING;
            }
            break;
        case GAMESTATE_PLAYING: UpdatePlaying(dt); break;
        case GAMESTATE_COMPLETE: LevelComplete(dt); break;
        case GAMESTATE_LOST: UpdateLost(dt); break;
        case GAMESTATE_ASK_QUIT:
            currentGame->Tick(dt);
            UpdateQuestion(EXIT_WINDOW, acted);
            break;
        case GAMESTATE_ASK_SKIP:
            currentGame->Tick(dt);
            UpdateQuestion(SKIPHOG_WINDOW, acted);
            break;
        case GAMESTATE_HELP: UpdateHelp(dt); break;
        case GAMESTATE_LEAVING:
            currentGame->Tick(dt);
            UpdateLeaving();
            break;
        case GAMESTATE_PAUSED: UpdatePaused(dt); break;
        case GAMESTATE_OPTIONS: currentGame->Tick(dt); break;
        default: break;
    }
    return false;
}

// Both questions answer with the same two ids, so `window` decides what a yes means: leaving for
// the menu, or completing the level as skipped.
void cjGame::UpdateQuestion(int window, int acted) {
    if (acted != ASK_YES && acted != ASK_NO) return;
    CloseQuestion(window);
    if (acted == ASK_NO) {
        state = GAMESTATE_PLAYING;
        currentGame->Start();
    } else if (window == EXIT_WINDOW) {
        state = GAMESTATE_LEAVING;
    } else {
        gProfile.levelScore = -1;  // skipped
        completeStep = 0;
        state = GAMESTATE_COMPLETE;
    }
}

// Runs every frame until both the hud and the question have finished moving out, and only then
// switches, so the captured picture shows neither halfway.
void cjGame::UpdateLeaving() {
    if (hud->IsShown()) hud->Hide();
    if (!hud->IsHidden() || !QuestionAtRest(EXIT_WINDOW)) return;
    SwitchTo(SCREEN_MAINMENU, TRANSITION_BUBBLES);
}

void cjGame::SwitchTo(int screen, int transition) {
    // The capture has to come before the screens change, while this one is still active and can be
    // drawn.
    CApp::CaptureScreen(owner);
    if (owner) {
        owner->ActivateScreen(screen, true);
        owner->DeactivateScreen(SCREEN_GAME);
    }
    if (gTransition) gTransition->Start(transition, 1.0f, 0.0f, 0.0f, 0);
}

// `text` is a text key, not the words shown. Resetting lostStep makes UpdateLost do its one-time
// work on the next frame.
void cjGame::Lose(const char* text) {
    state = GAMESTATE_LOST;
    lostStep = 0;
    messages->Show(font, 512.0f, 380.0f, 0.0f, 3.8f, 0.1f, 1.0f, 0.5f, Text(text));
}

void cjGame::UpdatePlaying(float dt) {
    currentGame->Tick(dt);
    // Marks the level as begun, so that a later Enter continues it instead of resetting its time
    // and score.
    gProfile.levelState = LEVELSTATE_PLAYING;
    if (platform->KeyWentDown(1)) clockStarted = true;
    // The hidden-object game has seen this frame's press already: it takes
    // the clock as running only from the next one.
    hog->clockStarted = clockStarted;
    if (clockTimer.Elapsed()) {
        // At most once a frame: slow frames lose only 100 ms each.
        clockTimer.Restart(100);
        // Periods that end before the first press are dropped. Afterwards both counts move
        // together, and only the time left can be raised again.
        if (clockStarted) {
            gProfile.timeLeft -= 100.0f;
            playedMs += 100.0f;
        }
    }
    // Each step below ends the frame once it has changed the state, so a
    // click in the same frame never overwrites a win or a loss.
    switch (currentGame->Result()) {
        // The game's own result is looked at before the clock, so a level won in the frame its
        // time runs out is still won.
        case GAME_RESULT_WON:
            state = GAMESTATE_COMPLETE;
            completeStep = 0;
            return;
        case GAME_RESULT_LOST: Lose("LevelLose"); return;
        default: break;
    }
    if (!gProfile.timeless) {
        // At exactly 64000 ms the music stays as it is; at 63900 the warning starts. Running out
        // of time is tested only once the warning is on, so a level continued with no time left
        // starts the warning in one frame and is lost in the next. A timeless level skips all of
        // this, though its time left still counts down.
        if (!warningMusicOn && gProfile.timeLeft < kWarningMs) {
            warningMusicOn = true;
            platform->StopMusic(levelMusic, 15.0f);
            platform->StartMusic(warningMusic, true, 15.0f);
        } else if (warningMusicOn) {
            if (gProfile.timeLeft > kWarningMs) {
                // A clock piece bought the time back.
                warningMusicOn = false;
                platform->StartMusic(levelMusic, true, 15.0f);
                platform->StopMusic(warningMusic, 15.0f);
            } else if (gProfile.timeLeft <= 0.0f) {
                Lose("LevelTime");
                return;
            }
        }
    }
    if (platform->KeyWentDown(kKeyF1) && currentGame == match3.get()) {
        state = GAMESTATE_HELP;
        currentGame->Pause();
        help->Open();
        return;
    }
    switch (hud->Result()) {
        // The game is not paused here; UpdatePaused does that on its first pass, while the hud is
        // still shown.
        case GAMEGUI_PAUSE: state = GAMESTATE_PAUSED; break;
        case GAMEGUI_MENU: AskQuit(); break;
        case GAMEGUI_HINT:
            if (currentGame == hog.get()) hog->UseHint();
            break;
        case GAMEGUI_HELP:
            state = GAMESTATE_HELP;
            currentGame->Pause();
            help->Open();
            break;
        case GAMEGUI_SKIP:
            DropQuestion(SKIPHOG_WINDOW);
            state = GAMESTATE_ASK_SKIP;
            currentGame->Pause();
            break;
        case GAMEGUI_SETTINGS:
            state = GAMESTATE_OPTIONS;
            currentGame->Pause();
            if (owner) owner->ActivateScreen(SCREEN_OPTIONS, true);  // over this screen, which stays active
            break;
        default: break;
    }
}

void cjGame::UpdateLost(float dt) {
    currentGame->Tick(dt);
    // The first pass does the work of losing once; later passes wait for the message to end and
    // then reload the level.
    if (lostStep == 0) {
        if (gAquarium)
            if (auto* chest = dynamic_cast<SundukObj*>(gAquarium->FindByKind(AQUA_KIND_TREASURE))) chest->state = 5;
        gProfile.levelScore = 0;
        StopMusic();
        platform->StartSound(loseSound, false);
        // Without this the reload below would bring back the saved board instead of a fresh one.
        gProfile.hasSavedGame = 0;
        currentGame->Pause();
        lostStep = 1;
        // If the player leaves before the restart, Enter finds this state and begins the level
        // afresh.
        gProfile.levelState = LEVELSTATE_LOST;
        return;
    }
    if (messages->active) return;
    // The same level again, with its full time.
    currentGame->LoadLevel(levelFile);
    currentGame->Start();
    warningMusicOn = false;
    // Goes through StartLevel again, so the banner is shown and the clock waits for a new first
    // press.
    state = GAMESTATE_START;
    gProfile.timeLeft = float(unsigned(gProfile.timeLimit));
}

// Works in two phases: the first pass pauses the game and sends the hud away, and a press resumes
// play only once the hud is fully hidden. Presses made while it is still moving do nothing.
void cjGame::UpdatePaused(float dt) {
    currentGame->Tick(dt);
    if (hud->IsShown()) {
        currentGame->Pause();
        hud->Hide();
        return;
    }
    if (hud->IsHidden() && platform->KeyWentDown(1)) {
        state = GAMESTATE_PLAYING;
        currentGame->Start();
        hud->Show();
    }
}

void cjGame::UpdateHelp(float dt) {
    currentGame->Tick(dt);
    if (help->IsClosed()) {
        state = GAMESTATE_PLAYING;
        currentGame->Start();
    }
}

// Draws from back to front: the scene with the game in it comes first and the menu windows last,
// so a question covers everything else.
bool cjGame::Draw() {
    if (gAquarium) gAquarium->Draw();
    messages->DrawAll();
    resultPanel->Draw();
    banner->Draw();
    help->Draw();
    const bool hiddenObject = currentGame == hog.get();
    hud->Draw(hiddenObject, hiddenObject && hog->IsHintReady(), currentGame == match3.get(), clockStarted);
    if (gGuiMgr) gGuiMgr->Draw();
    return false;
}
