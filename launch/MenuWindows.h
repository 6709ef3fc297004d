// The menu windows: options, the three yes/no questions (leave, skip the
// level, new game), the player slots, the delete question, the name entry
// and the rejected-name notice. CApp::CreateDialogs builds them once in
// gGuiMgr, CApp::DestroyDialogs deletes them; they wait above the screen
// until a screen drops one in, and the screen that asked reacts to the id
// gGuiMgr->ProcessFrame reports for a clicked widget.
//
// Every screen that shows a window runs gGuiMgr->ProcessFrame(dt) once per
// Update and gGuiMgr->Draw() in its Draw. Windows are opened with
// WINDOW_MOTION_DROP and closed with WINDOW_MOTION_POP_OUT (a 6, b 1):
//
//   window                 opened by                          drop in to      a, b
//   OPTIONS_WINDOW         options Enter, after PlaceAt(512, 900)  (512, 400)  0.4, 0.4
//   EXIT_WINDOW            main menu's exit                   (512, 500)      6, 1   (closes at (512, 450))
//   EXIT_WINDOW            the map's Menu button              (512, 400)      6, 1
//   NEWGAME_WINDOW         the map's NewGame button           (512, 400)      6, 1
//   USERS_WINDOW           profile Enter, after a name, a deletion or a cancel  (517, 400)  0.4, 0.4
//   DELETE_WINDOW          USERS_DELETE                       (517, 400)      0.4, 0.4
//   NAME_WINDOW            USERS_CREATE, first-run Enter, BADNAME_OK  (517, 400)  0.4, 0.4
//   BADNAME_WINDOW         a name another slot has            (517, 400)      0.4, 0.4
//
// and each pops out where it stands. Widget values (sliders, toggles, slot
// names, the typed name) persist between openings.
#pragma once

#include "engine/gui/GUIWindow.h"
#include "engine/gui/druxGUIMgr.h"
#include "engine/gui/druxGUIObject.h"

// Ids of the windows and their widgets. ASK_YES and ASK_NO are in each of
// the three yes/no windows: FindWidget finds EXIT_WINDOW's, and each screen
// handles only the question it asked. 4114 and 4118 are free.
enum : int {
    OPTIONS_WINDOW = 4105,
    OPTIONS_SOUND = 4106,       // GUISlider 0..1
    OPTIONS_MUSIC = 4107,       // GUISlider 0..1
    OPTIONS_FULLSCREEN = 4108,  // toggle GUIButton
    OPTIONS_CURSOR = 4109,      // toggle GUIButton
    OPTIONS_OK = 4110,
    EXIT_WINDOW = 4111,
    SKIPHOG_WINDOW = 4112,
    NEWGAME_WINDOW = 4113,
    ASK_YES = 4115,
    ASK_NO = 4116,
    USERS_WINDOW = 4117,
    USERS_SLOT_FIRST = 4119,  // + slot 0-9: toggle GUIButton
    USERS_NAME_FIRST = 4129,  // + slot 0-9: GUIText2
    USERS_CREATE = 4139,
    USERS_DELETE = 4140,
    DELETE_WINDOW = 4141,
    DELETE_YES = 4142,
    DELETE_NO = 4143,
    USERS_OK = 4144,
    NAME_WINDOW = 4145,
    NAME_EDIT = 4146,  // GUIEdit
    NAME_OK = 4147,
    BADNAME_WINDOW = 4148,
    BADNAME_OK = 4149,
};

constexpr int kUserSlots = 10;

// The menu windows' manager; null outside CreateDialogs .. DestroyDialogs.
extern druxGUIMgr* gGuiMgr;

// The first widget of gGuiMgr with that id, when it is a T; null otherwise
// (no manager, no such widget, or another class).
template <typename T>
T* FindMenuWidget(int id) {
    return gGuiMgr ? dynamic_cast<T*>(gGuiMgr->FindWidget(id)) : nullptr;
}

// Drops the window in to (x, y); false when there is no such window.
bool OpenMenuWindow(int windowId, float x, float y, float a, float b);
// Pops the window out at (x, y) (a 6, b 1); false when there is no such window.
bool CloseMenuWindow(int windowId, float x, float y);
