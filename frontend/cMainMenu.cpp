/*
 * Runs the menu as a state machine over an aquarium scene whose oyster offers the choices. Update
 * advances the scene, reads the oyster's report and passes a choice to ServeReport; starting a
 * game or quitting closes the oyster first, and the screen changes once the report says closed.
 * The heroine greets the player and then wanders between rest spots, with welcomed as the shared
 * flag that permits it. Enter loads the scene and must run before the heroine or oyster is sought.
 */
#include "frontend/cMainMenu.h"

#include "aquarium/DepthToScreen.h"
#include "aquarium/OysterObj.h"
#include "aquarium/TavrilObj.h"
#include "aquarium/cAquarium.h"
#include "engine/core/FormatText.h"
#include "engine/core/druxEngine.h"
#include "engine/gui/druxGUIMgr.h"
#include "engine/platform/TickCount.h"
#include "engine/resources/druxMusicMgr.h"
#include "engine/resources/druxResMgr.h"
#include "frontend/cLogoName.h"
#include "game/Dialog.h"
#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"
#include "game/cTransition.h"
#include "launch/AppGlobals.h"
#include "launch/CApp.h"
#include "launch/MenuWindows.h"
#include "launch/ScreenIds.h"

namespace {

// Where the heroine swims off to when the menu closes.
constexpr RestSpot kOffScreen{1300, 0, 300};
constexpr RestSpot kEntry{512, 0, 700};
constexpr uint32_t kFirstMoveMs = 2000, kMoveMs = 3000;

bool TransitionRunning() { return gTransition && gTransition->running; }

// Without a heroine there is nobody to wait for.
bool HeroineResting(const TavrilObj* heroine) { return !heroine || !heroine->IsFarFromTarget(); }

void SwimTo(TavrilObj* heroine, const RestSpot& s) {
    if (heroine) heroine->SwimTo(s.x, s.height, s.depth);
}

}  // namespace

cMainMenu::cMainMenu() : balloon(std::make_unique<Dialog>()) {}
cMainMenu::~cMainMenu() = default;

TavrilObj* cMainMenu::Heroine() {
    // Searched at each use, so no pointer is held across a scene loaded by Enter. The result is
    // null without an aquarium or a heroine, which the callers allow for.
    return gAquarium ? dynamic_cast<TavrilObj*>(gAquarium->FindByKind(AQUA_KIND_TAVRIL)) : nullptr;
}

OysterObj* cMainMenu::Oyster() {
    return gAquarium ? dynamic_cast<OysterObj*>(gAquarium->FindByKind(AQUA_KIND_OYSTER)) : nullptr;
}

void cMainMenu::Enter() {
    if (gAquarium) gAquarium->LoadAquarium("mainmenu");
    gShowCursor = true;
    if (gMusicMgr) gMusicMgr->Play("menu", 1, 6.0f);
    logo = std::make_unique<cLogoName>();
    spot = 0;
    // Has to follow LoadAquarium, as she is looked up in the scene just loaded.
    if (TavrilObj* heroine = Heroine()) {
        heroine->SetPosition(kEntry.x, kEntry.height, kEntry.depth);
        SwimTo(heroine, MainMenuRestSpots[spot]);
    }
    moveInterval = kFirstMoveMs;
    lastMove = DruxTickCount();
    state = MENUSTATE_START;
    active = true;
}

void cMainMenu::Leave() {
    logo.reset();
    if (gMusicMgr) gMusicMgr->Stop("menu", 6.0f);
    active = false;
}

void cMainMenu::UpdateScene(float dt) {
    if (gAquarium) gAquarium->Update(dt);
    if (logo && !TransitionRunning()) logo->Update(dt);
}

bool cMainMenu::Update(float dt) {
    UpdateScene(dt);
    balloon->Update(dt);
    Greet();
    if (balloon->state != DIALOG_STATE_HIDDEN && balloon->Result() == DIALOG_RESULT_FIRST) {
        welcomed = true;
        balloon->Close();
    }
    OysterObj* oyster = Oyster();
    // The report carries both the oyster's choices and its states; -1 stands for no oyster.
    const int report = oyster ? oyster->report : -1;
    switch (state) {
    case MENUSTATE_START:
        if (TransitionRunning()) break;
        // -1 means that no player is chosen. The profile screen then opens over the menu, which
        // goes on to its menu state either way.
        if (gSave.currentSlot == -1 && owner) owner->ActivateScreen(SCREEN_PROFILES2, true);
        state = MENUSTATE_MENU;
        break;
    case MENUSTATE_MENU:
        ServeReport(report);
        Wander();
        break;
    case MENUSTATE_PLAY:
        if (report != OYSTER_STATE_CLOSED) break;
        // A player who has not started sees the opening comic first.
        SwitchTo(gProfile.currentLevel != 0 || gProfile.storyFlags[0] ? SCREEN_MAP : SCREEN_INTRO);
        break;
    case MENUSTATE_QUIT:
        if (report == OYSTER_STATE_CLOSED) SwitchTo(SCREEN_EXIT);
        break;
    default: break;
    }
    if (gGuiMgr) AnswerQuitQuestion(gGuiMgr->ProcessFrame(dt));
    return false;
}

void cMainMenu::Greet() {
    if (welcomed || balloon->state != DIALOG_STATE_HIDDEN || !HeroineResting(Heroine())) return;
    // Set before the slot is tested, so without a player the greeting is dropped, not put off, and
    // Wander may begin.
    welcomed = true;
    if (gSave.currentSlot == -1) return;
    // The text comes from content: only its %s takes the name.
    welcomeText = FormatText(gResMgr ? gResMgr->TextByName("MainMenu_Welcome") : "", {gProfile.playerName});
    // Leaves at most kWelcomeSize - 1 bytes of text.
    if (welcomeText.size() >= kWelcomeSize) welcomeText.resize(kWelcomeSize - 1);
    const RestSpot& s = MainMenuRestSpots[spot];
    balloon->Show(s.x + 70.0f, DepthToScreen(0.0f, s.depth) - 235.0f, DIALOG_OK, 0.7f, 0.7f, welcomeText.c_str());
}

void cMainMenu::ServeReport(int report) {
    if (report < OYSTER_CHOICE_GAME || report > OYSTER_CHOICE_EXIT) return;
    welcomed = true;
    balloon->Hide();
    OysterObj* oyster = Oyster();
    switch (report) {
    case OYSTER_CHOICE_GAME:
        if (oyster) oyster->state = OYSTER_STATE_CLOSE;
        SwimTo(Heroine(), kOffScreen);
        state = MENUSTATE_PLAY;
        break;
    case OYSTER_CHOICE_OPTIONS:
        if (owner) owner->ActivateScreen(SCREEN_OPTIONS, true);
        break;
    case OYSTER_CHOICE_PROFILE:
        if (owner) owner->ActivateScreen(SCREEN_PROFILES, true);
        break;
    case OYSTER_CHOICE_ABOUT:
    case OYSTER_CHOICE_HELP:
        // Stopped here because the menu stays active beneath the page and Leave is not what ends
        // the music; Enter starts it again.
        if (gMusicMgr) gMusicMgr->Stop("menu", 6.0f);
        if (owner) owner->ActivateScreen(report == OYSTER_CHOICE_ABOUT ? SCREEN_ABOUT : SCREEN_MMHELP, true);
        break;
    case OYSTER_CHOICE_EXIT:
        OpenMenuWindow(EXIT_WINDOW, 512.0f, 500.0f, 6.0f, 1.0f);
        // Takes the oyster out of its menu while the question is open; a No puts it back in
        // AnswerQuitQuestion.
        if (oyster) oyster->state = OYSTER_STATE_IDLE;
        state = MENUSTATE_QUIT;
        break;
    default: break;
    }
}

void cMainMenu::Wander() {
    TavrilObj* heroine = Heroine();
    // She moves on when the greeting is settled, the interval has passed and she has arrived. The
    // first wait is 2 s, later ones 3 s. From spot 3 she goes to 4, and from 7 back to 1.
    if (!welcomed || DruxTickCount() - lastMove <= moveInterval || !HeroineResting(heroine)) return;
    moveInterval = kMoveMs;
    lastMove = DruxTickCount();
    // Spot 0 is only where she first swims to.
    spot = spot % 7 + 1;
    SwimTo(heroine, MainMenuRestSpots[spot]);
}

void cMainMenu::AnswerQuitQuestion(int acted) {
    if (acted != ASK_YES && acted != ASK_NO) return;
    OysterObj* oyster = Oyster();
    CloseMenuWindow(EXIT_WINDOW, 512.0f, 450.0f);
    // The state stays MENUSTATE_QUIT after a Yes, so Update switches to the exit screen once the
    // oyster has closed.
    if (acted == ASK_YES) {
        if (oyster) oyster->state = OYSTER_STATE_CLOSE;
        SwimTo(Heroine(), kOffScreen);
    } else {
        if (oyster) oyster->state = OYSTER_STATE_MENU;
        state = MENUSTATE_MENU;
    }
}

void cMainMenu::SwitchTo(int screen) {
    if (!owner) return;
    // Captured before the new screen is activated, so that the transition has the old picture to
    // start from.
    CApp::CaptureScreen(owner);
    owner->ActivateScreen(screen, true);
    owner->DeactivateScreen(id);
    if (gTransition) gTransition->Start(TRANSITION_BUBBLES, 1.0f, 0.0f, 0.0f, 0);
}

bool cMainMenu::Draw() {
    // Later means nearer: the balloon lies over the aquarium, the windows over the balloon, and
    // the logo over both.
    if (gAquarium) gAquarium->Draw();
    balloon->Draw(1.0f);
    if (gGuiMgr) gGuiMgr->Draw();
    // Drawn after a help page's return has left the menu: no logo then.
    if (logo) logo->Draw();
    // The footer's text lies over the title logo.
    OysterObj* oyster = Oyster();
    if (druxGUIObject* footer = oyster && oyster->widgets ? oyster->widgets->FindWidget(MAINMENU_FOOTER) : nullptr)
        footer->Draw();
    return false;
}
