/*
 * Copies the settings from gProfile into the widgets of the options window on entry, then turns
 * each reported widget change into a new profile value, a platform call and a save. Meanwhile
 * Update keeps a running level or the main menu's scene moving beneath. Leave closes the window
 * and releases whichever screen was waiting in its options state.
 */
#include "frontend/cjOptions.h"

#include "engine/core/druxEngine.h"
#include "engine/gui/GUIButton.h"
#include "engine/gui/GUISlider.h"
#include "frontend/cMainMenu.h"
#include "frontend/cMap.h"
#include "game/PlayerFiles.h"
#include "game/ProfileBlock.h"
#include "game/cGame.h"
#include "game/cjGame.h"
#include "launch/CApp.h"
#include "launch/MenuWindows.h"

namespace {

// Gives null when gApp is missing or is not a CApp, so callers test the result.
CApp* App() { return dynamic_cast<CApp*>(gApp); }

float SliderVolume(int id) {
    const GUISlider* slider = FindMenuWidget<GUISlider>(id);
    // A slider at 0.5 gives 0.52, and a missing slider counts as 0 and gives 0.02.
    return (slider ? slider->GetValue() : 0.0f) + cjOptions::kVolumeLift;
}

bool Toggled(int id) {
    const GUIButton* toggle = FindMenuWidget<GUIButton>(id);
    return toggle && toggle->IsChecked();
}

}  // namespace

void cjOptions::Enter() {
    platform->PlayOneShot("options.ogg", gProfile.soundVolume);
    if (auto* window = FindMenuWidget<GUIWindow>(OPTIONS_WINDOW)) {
        // Placed at the starting point first, so the window makes the same move from y 900 to 400
        // at every opening.
        window->PlaceAt(512.0f, 900.0f);
        window->StartMotion(512.0f, 400.0f, WINDOW_MOTION_DROP, 0.4f, 0.4f);
    }
    if (auto* music = FindMenuWidget<GUISlider>(OPTIONS_MUSIC)) music->SetValue(gProfile.musicVolume);
    if (auto* sound = FindMenuWidget<GUISlider>(OPTIONS_SOUND)) sound->SetValue(gProfile.soundVolume);
    if (auto* full = FindMenuWidget<GUIButton>(OPTIONS_FULLSCREEN)) full->SetChecked(gProfile.fullScreen != 0);
    if (auto* cursor = FindMenuWidget<GUIButton>(OPTIONS_CURSOR)) cursor->SetChecked(gProfile.customCursor != 0);
}

bool cjOptions::Update(float dt) {
    // What lies beneath moves on: a level only once its clock runs (before,
    // nothing beneath does), else the main menu's scene; the map stands.
    CApp* app = App();
    cjGame* game = app ? app->game : nullptr;
    if (game && game->clockStarted && game->state == GAMESTATE_OPTIONS) game->Update(dt);
    else if (app && app->mainMenu && app->mainMenu->active) app->mainMenu->UpdateScene(dt);

    switch (gGuiMgr ? gGuiMgr->ProcessFrame(dt) : 0) {
    case OPTIONS_SOUND:
        // The profile changes first, as both the platform call and the save take the value from
        // there. The other settings follow the same order.
        gProfile.soundVolume = SliderVolume(OPTIONS_SOUND);
        platform->SetSoundMasterVolume(gProfile.soundVolume);
        SaveAll();
        break;
    case OPTIONS_MUSIC:
        gProfile.musicVolume = SliderVolume(OPTIONS_MUSIC);
        platform->SetMusicMasterVolume(gProfile.musicVolume);
        SaveAll();
        break;
    case OPTIONS_FULLSCREEN:
        gProfile.fullScreen = Toggled(OPTIONS_FULLSCREEN);
        platform->ChangeState(DRUX_STATE_FULLSCREEN, gProfile.fullScreen);
        SaveAll();
        break;
    case OPTIONS_CURSOR:
        gProfile.customCursor = Toggled(OPTIONS_CURSOR);
        platform->ChangeState(DRUX_STATE_HIDECURSOR, gProfile.customCursor);
        SaveAll();
        break;
    case OPTIONS_OK:
        // Only asks for the screen to be closed; the window and the waiting screen beneath are
        // handled in Leave.
        if (owner) owner->DeactivateScreen(id);
        break;
    default: break;
    }
    return false;
}

void cjOptions::Leave() {
    CloseMenuWindow(OPTIONS_WINDOW, 512.0f, 400.0f);
    CApp* app = App();
    if (!app) return;
    if (app->map && app->map->state == MAPSTATE_OPTIONS) app->map->state = MAPSTATE_IDLE;
    // Only a level paused for the options is resumed; a game in another state is left alone. The
    // state is PLAYING before Start is called, and currentGame may be null.
    if (app->game && app->game->state == GAMESTATE_OPTIONS) {
        app->game->state = GAMESTATE_PLAYING;
        if (app->game->currentGame) app->game->currentGame->Start();
    }
}
