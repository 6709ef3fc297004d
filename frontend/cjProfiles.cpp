/*
 * Lets the player choose, create, name and delete player slots through a set of windows, where one
 * pops out as the next drops in. gProfile holds just one player at a time and gSave.currentSlot
 * tells whose it is, so the code saves before it loads another slot over it. A slot counts as free
 * by its player name alone, and that decides whether create, delete or OK does anything.
 */
#include "frontend/cjProfiles.h"

#include <cstring>
#include <string>

#include "engine/gui/GUIButton.h"
#include "engine/gui/GUIEdit.h"
#include "engine/gui/GUIText2.h"
#include "engine/resources/druxResMgr.h"
#include "frontend/PlayerSlots.h"
#include "frontend/ProfileWindows.h"
#include "frontend/cMainMenu.h"
#include "game/PlayerFiles.h"
#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"
#include "launch/CApp.h"
#include "launch/MenuWindows.h"

namespace {

// The current slot can lie outside the range when no player is chosen, so it is tested before it
// selects a widget.
bool ValidSlot(int slot) { return slot >= 0 && slot < kPlayerSlots; }

GUIText2* Label(int slot) { return FindMenuWidget<GUIText2>(USERS_NAME_FIRST + slot); }

// The slot toggles are a radio group: the one slot on, the others off.
void SelectOnly(int slot) {
    for (int k = 0; k < kPlayerSlots; ++k)
        if (auto* toggle = FindMenuWidget<GUIButton>(USERS_SLOT_FIRST + k)) toggle->SetChecked(k == slot);
}

void UpdateMenuBeneath(float dt) {
    if (auto* app = dynamic_cast<CApp*>(gApp); app && app->mainMenu) app->mainMenu->UpdateScene(dt);
}

}  // namespace

void cjProfiles::Enter() {
    // Has to come first: RefreshLabels loads every slot over gProfile, and unsaved changes of the
    // current player would be lost.
    SaveAll();
    platform->PlayOneShot("options.ogg", gProfile.soundVolume);
    DropProfileWindow(USERS_WINDOW);
    if (ValidSlot(gSave.currentSlot)) SelectOnly(gSave.currentSlot);
    RefreshLabels();
}

void cjProfiles::Leave() {
    SaveAll();
    PopProfileWindow(USERS_WINDOW);
}

// Uses gProfile as a work area to read each name, then loads the current slot again so that the
// chosen player is back in place.
void cjProfiles::RefreshLabels() {
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
        LoadProfile(slot);
        if (GUIText2* label = Label(slot)) label->SetText(gProfile.playerName);
    }
    LoadProfile(gSave.currentSlot);
}

bool cjProfiles::CurrentSlotFree() const { return IsFreePlayerName(gProfile.playerName); }

bool cjProfiles::Update(float dt) {
    UpdateMenuBeneath(dt);
    const int acted = gGuiMgr ? gGuiMgr->ProcessFrame(dt) : 0;
    // The slot toggles have consecutive ids, so USERS_SLOT_FIRST + 2 means slot 2.
    if (acted >= USERS_SLOT_FIRST && acted < USERS_SLOT_FIRST + kPlayerSlots) {
        ChooseSlot(acted - USERS_SLOT_FIRST);
        return false;
    }
    const bool slotChosen = ValidSlot(gSave.currentSlot);
    switch (acted) {
    case USERS_CREATE:
        // Creating needs a chosen slot that is free, while deleting below needs one that is taken.
        // Otherwise the click has no effect.
        if (!slotChosen || !CurrentSlotFree()) break;
        SelectOnly(gSave.currentSlot);
        if (auto* edit = FindMenuWidget<GUIEdit>(NAME_EDIT)) edit->SetText("");
        DropProfileWindow(NAME_WINDOW);
        PopProfileWindow(USERS_WINDOW);
        break;
    case USERS_DELETE:
        if (!slotChosen || CurrentSlotFree()) break;
        DropProfileWindow(DELETE_WINDOW);
        PopProfileWindow(USERS_WINDOW);
        break;
    case DELETE_YES:
        DeletePlayer();
        break;
    case DELETE_NO:
        DropProfileWindow(USERS_WINDOW);
        PopProfileWindow(DELETE_WINDOW);
        break;
    case NAME_OK: TakeName(); break;
    case BADNAME_OK:
        DropProfileWindow(NAME_WINDOW);
        PopProfileWindow(BADNAME_WINDOW);
        break;
    case USERS_OK:
        // The screen can't be finished with OK until the chosen slot has a named player.
        if (slotChosen && !CurrentSlotFree()) FinishWithPlayer(*this, *platform);
        break;
    default: break;
    }
    return false;
}

void cjProfiles::ChooseSlot(int slot) {
    SelectOnly(slot);
    // Must run before currentSlot changes, or the old player's data would be saved under the new
    // slot.
    SaveAll();  // the player being left
    gSave.currentSlot = slot;
    LoadProfile(slot);
    SaveAll();
}

void cjProfiles::DeletePlayer() {
    // The slot's file keeps a free profile from now on.
    ProfileDefaults();
    // Saved before the labels are refreshed, because RefreshLabels reads the slots back and would
    // otherwise bring the deleted player's name up again.
    SaveAll();
    RefreshLabels();
    DropProfileWindow(USERS_WINDOW);
    PopProfileWindow(DELETE_WINDOW);
}

void cjProfiles::TakeName() {
    const std::string name = TypedName();
    if (IsFreePlayerName(name.c_str())) return;  // refused without a word
    for (int k = 0; k < kPlayerSlots; ++k) {
        const auto* toggle = FindMenuWidget<GUIButton>(USERS_SLOT_FIRST + k);
        const GUIText2* label = Label(k);
        // The slot being named is the one switched on, so its own label is passed over. The
        // comparison is exact: "Ann" and "ann" count as different names.
        if (toggle && !toggle->IsChecked() && label && name == label->GetText()) {
            PopProfileWindow(NAME_WINDOW);
            DropProfileWindow(BADNAME_WINDOW);
            return;
        }
    }
    // strncpy writes no end mark when the name fills the space, so the last byte is set by hand
    // and a longer name is cut. The name reaches the file with a later SaveAll, such as the one in
    // Leave.
    std::strncpy(gProfile.playerName, name.c_str(), sizeof gProfile.playerName - 1);
    gProfile.playerName[sizeof gProfile.playerName - 1] = '\0';
    PopProfileWindow(NAME_WINDOW);
    DropProfileWindow(USERS_WINDOW);
    if (ValidSlot(gSave.currentSlot))
        if (GUIText2* label = Label(gSave.currentSlot)) label->SetText(name.c_str());
}
