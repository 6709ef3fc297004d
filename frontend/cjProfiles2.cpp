/*
 * Turns the typed name into a player and ends the screen with it. Each Update steps the menu scene
 * and the windows, and goes further only in a frame whose result is NAME_OK. The slot number and
 * the name are in gSave and gProfile before FinishWithPlayer is called.
 */
#include "frontend/cjProfiles2.h"

#include <cstring>
#include <string>

#include "engine/core/druxEngine.h"
#include "engine/gui/GUIEdit.h"
#include "frontend/PlayerSlots.h"
#include "frontend/ProfileWindows.h"
#include "frontend/cMainMenu.h"
#include "game/PlayerFiles.h"
#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"
#include "launch/CApp.h"
#include "launch/MenuWindows.h"
#include "launch/ScreenIds.h"

void cjProfiles2::Enter() {
    platform->PlayOneShot("options.ogg", gProfile.soundVolume);
    if (auto* edit = FindMenuWidget<GUIEdit>(NAME_EDIT)) edit->SetText("");
    DropProfileWindow(NAME_WINDOW);
}

void cjProfiles2::Leave() { SaveAll(); }

bool cjProfiles2::Update(float dt) {
    if (auto* app = dynamic_cast<CApp*>(gApp); app && app->mainMenu) app->mainMenu->UpdateScene(dt);
    if (!gGuiMgr || gGuiMgr->ProcessFrame(dt) != NAME_OK) return false;
    const std::string name = TypedName();
    if (IsFreePlayerName(name.c_str())) return false;  // refused without a word
    // Popped ahead of the slot search, so both ways out below share it.
    PopProfileWindow(NAME_WINDOW);
    const int slot = FirstFreeSlot();
    if (slot < 0) {
        // Every slot holds a player: one of them must be chosen.
        if (owner) {
            owner->DeactivateScreen(id);
            owner->ActivateScreen(SCREEN_PROFILES, true);
        }
        return false;
    }
    gSave.currentSlot = slot;
    // strncpy writes no NUL when the name fills the count, so the last byte is set by hand; a
    // longer name is cut.
    std::strncpy(gProfile.playerName, name.c_str(), sizeof gProfile.playerName - 1);
    gProfile.playerName[sizeof gProfile.playerName - 1] = '\0';
    FinishWithPlayer(*this, *platform);
    return false;
}
