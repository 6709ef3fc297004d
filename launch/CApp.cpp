#include "launch/CApp.h"

#include "frontend/cAbout.h"
#include "frontend/cBriefing1.h"
#include "frontend/cBriefing2.h"
#include "frontend/cBuildPlace.h"
#include "frontend/cExit.h"
#include "frontend/cFinal1.h"
#include "frontend/cFinal2.h"
#include "frontend/cHogIntro.h"
#include "frontend/cIntro.h"
#include "frontend/cLoadScreen.h"
#include "frontend/cLogo.h"
#include "frontend/cMMHelp.h"
#include "frontend/cMainMenu.h"
#include "frontend/cMap.h"
#include "frontend/cjOptions.h"
#include "frontend/cjProfiles.h"
#include "frontend/cjProfiles2.h"
#include "aquarium/cAquarium.h"
#include "engine/core/InputEventRecord.h"
#include "engine/draw/druxAnimation.h"
#include "engine/draw/druxSprite.h"
#include "engine/draw/druxTween.h"
#include "engine/resources/druxMusicMgr.h"
#include "engine/resources/druxResMgr.h"
#include "game/PlayerFiles.h"
#include "game/ProfileBlock.h"
#include "game/cTransition.h"
#include "game/cjGame.h"
#include "launch/AppGlobals.h"
#include "launch/ScreenIds.h"

namespace {

// Each mount goes to the head of the search order: "fsdata" is searched
// first, the program's own folder last.
constexpr int kKeyEscape = 27;

constexpr const char* kSources[] = {"data", "sound", "script", "levels", "image", "lang", "font", "fsdata"};

}  // namespace

CApp::CApp() { gApp = this; }

CApp::~CApp() {
    delete gTransition;
    gTransition = nullptr;
    // The screens go in the table's order, without their Leave.
    DeleteScreens();
    DestroyDialogs();
    // Before start-up read them the records are all zero: a run that ended
    // earlier (no window) must not write them over the player's files.
    if (recordsRead_) SaveAll();
    // The scene itself lives on, but its objects hold resources of this
    // run, which go with the engine part.
    if (gAquarium) gAquarium->Clear();
}

bool CApp::Configure() {
    platform->ChangeState(DRUX_STATE_DEPTHBUFFER, true);
    platform->ChangeState(DRUX_STATE_FRAMERATE, 60);  // a frame delay of 16 ms
    return true;
}

bool CApp::Startup() {
    platform->ChangeState(DRUX_STATE_ICONID, 1000);
    resourceManager->MountLocal(nullptr);
    for (const char* source : kSources) resourceManager->MountLocal(source);
    resourceManager->LoadScript("tavril.zev");
    gResMgr = resourceManager;
    // The records' defaults are language texts, so they come after the
    // script; what a save killed midway left goes first.
    RemoveUnfinishedSaves();
    LoadSave();
    recordsRead_ = true;
    platform->ChangeState(DRUX_STATE_FULLSCREEN, gProfile.fullScreen);
    platform->ChangeState(DRUX_STATE_HIDECURSOR, gProfile.customCursor);
    // The music manager outlives the application; a second start-up in one
    // process (tests) replaces the first one's, whose resources are gone.
    delete gMusicMgr;
    gMusicMgr = new druxMusicMgr(resourceManager);
    gTransition = new cTransition();
    if (!gAquarium) gAquarium = new cAquarium();
    cursor = resourceManager->AnimationByName("mainCursor");
    if (cursor) cursor->StartPlaying();
    CreateScreens();
    CreateDialogs();
    leftEar = resourceManager->SpriteByName("guiLeftEar");
    rightEar = resourceManager->SpriteByName("guiRightEar");
    ActivateScreen(SCREEN_LOGO, false);  // every later activation is modal
    platform->SetMusicMasterVolume(gProfile.musicVolume);
    platform->SetSoundMasterVolume(gProfile.soundVolume);
    return true;
}

bool CApp::Update(float dt) {
    // Before the screens, so that what they read this frame is eased already.
    AdvanceTweens(dt);
    const bool quit = druxEngine::Update(dt);
    if (gTransition) gTransition->Update(dt);
    if (cursor) cursor->Advance(dt);
    // Escape asks to leave a level only while it is being played.
    if (game && game->state == GAMESTATE_PLAYING && platform->KeyWentDown(kKeyEscape)) game->AskQuit();
    return quit;
}

bool CApp::Draw() {
    // When BeginDraw fails (a lost frame) the steps still run; drawing
    // without an open frame does nothing.
    platform->BeginDraw(nullptr);
    platform->ClearBuffers(0x00000000, true, true, false);
    DrawScreens();
    // Over the new screens, under the cursor.
    if (gTransition) gTransition->Draw();
    if (gShowCursor && gProfile.customCursor && cursor && input) cursor->DrawAt(input->x, input->y);
    // Over everything, covering the side bars of wide screens.
    if (leftEar) leftEar->DrawAt(0.0f, 0.0f);
    if (rightEar) rightEar->DrawAt(1024.0f, 0.0f);
    platform->EndDraw();
    return false;
}

void CApp::CaptureScreen(druxEngine* engine) {
    // Screens built without the application (tests) have no transition.
    if (!gTransition || !engine) return;
    gTransition->RequestCapture();
    if (!gTransition->BeginCapture()) return;
    engine->DrawScreens();
    gTransition->EndCapture();
}

void CApp::CreateScreens() {
    // Constructed in the table's order and registered at once (which calls
    // each one's Init): ids 0, 1, 2, 6, 3, 5, 4, 7, 8, 9, 11 .. 16, 10, 17.
    AddScreen(logo = new cLogo(), SCREEN_LOGO);
    AddScreen(loadScreen = new cLoadScreen(), SCREEN_LOAD);
    AddScreen(mainMenu = new cMainMenu(), SCREEN_MAINMENU);
    AddScreen(exitScreen = new cExit(), SCREEN_EXIT);
    AddScreen(options = new cjOptions(), SCREEN_OPTIONS);
    AddScreen(game = new cjGame(), SCREEN_GAME);
    AddScreen(map = new cMap(), SCREEN_MAP);
    AddScreen(about = new cAbout("about"), SCREEN_ABOUT);
    AddScreen(profiles = new cjProfiles(), SCREEN_PROFILES);
    AddScreen(profiles2 = new cjProfiles2(), SCREEN_PROFILES2);
    AddScreen(intro = new cIntro(), SCREEN_INTRO);
    AddScreen(hogIntro = new cHogIntro(), SCREEN_HOGINTRO);
    AddScreen(briefing1 = new cBriefing1(), SCREEN_BRIEFING1);
    AddScreen(briefing2 = new cBriefing2(), SCREEN_BRIEFING2);
    AddScreen(final1 = new cFinal1(), SCREEN_FINAL1);
    AddScreen(final2 = new cFinal2(), SCREEN_FINAL2);
    AddScreen(mmHelp = new cMMHelp(), SCREEN_MMHELP);
    AddScreen(buildPlace = new cBuildPlace(), SCREEN_BUILDPLACE);
}

namespace {

template <typename Screen>
void DeleteScreen(Screen*& screen) {
    delete screen;
    screen = nullptr;
}

}  // namespace

void CApp::DeleteScreens() {
    // The engine's lists do not own the screens; they are emptied with the
    // engine part, which never touches a screen again.
    DeleteScreen(logo);
    DeleteScreen(loadScreen);
    DeleteScreen(mainMenu);
    DeleteScreen(exitScreen);
    DeleteScreen(options);
    DeleteScreen(game);
    DeleteScreen(map);
    DeleteScreen(about);
    DeleteScreen(profiles);
    DeleteScreen(profiles2);
    DeleteScreen(intro);
    DeleteScreen(hogIntro);
    DeleteScreen(briefing1);
    DeleteScreen(briefing2);
    DeleteScreen(final1);
    DeleteScreen(final2);
    DeleteScreen(mmHelp);
    DeleteScreen(buildPlace);
}
