/*
 * Opens and closes windows around one shared point, cuts the typed name to record length and
 * carries out the closing steps of a player's choice.
 */
#include "frontend/ProfileWindows.h"

#include "engine/core/druxEngine.h"
#include "engine/gui/GUIEdit.h"
#include "frontend/PlayerOptions.h"
#include "game/PlayerFiles.h"
#include "game/RecordLayout.h"
#include "launch/MenuWindows.h"

void DropProfileWindow(int windowId) { OpenMenuWindow(windowId, 517.0f, 400.0f, 0.4f, 0.4f); }
void PopProfileWindow(int windowId) { CloseMenuWindow(windowId, 517.0f, 400.0f); }

std::string TypedName() {
    const GUIEdit* edit = FindMenuWidget<GUIEdit>(NAME_EDIT);
    std::string name = edit ? edit->GetText() : "";
    // The last byte of a record field is left for the terminating zero.
    if (name.size() > size_t(kRecordTextSize - 1)) name.resize(size_t(kRecordTextSize - 1));
    return name;
}

void FinishWithPlayer(druxWidget& screen, c_DRUX& platform) {
    SaveAll();
    // A screen without an owner still saves and applies the options.
    if (screen.owner) screen.owner->DeactivateScreen(screen.id);
    ApplyPlayerOptions(platform);
}
