/*
 * Builds the menu windows from tables of positions, sizes and picture names, and sets them moving
 * in and out. CreateDialogs makes one manager and fills it through a small builder that adds a
 * window, then its picture, then its controls. Opening and closing look a window up by its id
 * through the shared gGuiMgr pointer, so a call before creation or after destruction finds nothing
 * and returns false. Pictures, font and caret come from the resource manager and are null when it
 * is absent.
 */
#include "launch/MenuWindows.h"

#include "engine/draw/druxBitmapFont.h"
#include "engine/gui/GUIButton.h"
#include "engine/gui/GUIEdit.h"
#include "engine/gui/GUIImage.h"
#include "engine/gui/GUISlider.h"
#include "engine/gui/GUIText2.h"
#include "engine/resources/druxResMgr.h"
#include "launch/CApp.h"

druxGUIMgr* gGuiMgr = nullptr;

namespace {

// Every window waits above the screen, its background picture centred in it.
struct WindowSpec {
    int id;
    float x, y, w, h;
    const char* background;
};

constexpr WindowSpec kOptions{OPTIONS_WINDOW, 512, -624, 441, 390, "guiOptions"};
constexpr WindowSpec kQuestions[] = {
    {EXIT_WINDOW, 512, -574, 345, 209, "guiExit"},
    {SKIPHOG_WINDOW, 512, -574, 345, 209, "guiSkipHOG"},
    {NEWGAME_WINDOW, 512, -574, 345, 209, "guiNewGame"},
};
constexpr WindowSpec kUsers{USERS_WINDOW, 512, -674, 500, 380, "guiUsers"};
constexpr WindowSpec kDelete{DELETE_WINDOW, 512, -574, 345, 209, "guiDelete"};
constexpr WindowSpec kName{NAME_WINDOW, 512, -650, 341, 199, "guiEdit"};
constexpr WindowSpec kBadName{BADNAME_WINDOW, 512, -574, 345, 209, "guiBadName"};

druxSprite* Sprite(const char* name) { return gResMgr ? gResMgr->SpriteByName(name) : nullptr; }

// Adds each widget right after it is made, so the children follow their
// window in the list and are placed after it in every frame.
class MenuBuilder {
public:
    explicit MenuBuilder(druxGUIMgr& mgr) : mgr_(mgr) {}

    // The options window, 441 x 390, gets its picture at (220, 195), in the window's own
    // coordinates like the controls added later.
    GUIWindow* Window(const WindowSpec& s) {
        auto* w = Add(new GUIWindow(s.id, s.x, s.y, s.w, s.h));
        // The picture fills the window: centred at half its size, rounded down.
        Add(new GUIImage(0, w, float(int(s.w) / 2), float(int(s.h) / 2), Sprite(s.background), 1.0f));
        return w;
    }
    // Passes a hover picture and no pressed one; the toggle below does the reverse, and its flag
    // is true instead of false.
    void PushButton(int id, GUIWindow* w, float x, float y, const char* normal, const char* hover) {
        Add(new GUIButton(id, w, x, y, Sprite(normal), Sprite(hover), nullptr, 0, 0, false, -1));
    }
    void ToggleButton(int id, GUIWindow* w, float x, float y, const char* normal, const char* pressed) {
        Add(new GUIButton(id, w, x, y, Sprite(normal), nullptr, Sprite(pressed), 0, 0, true, 0));
    }
    void YesNo(GUIWindow* w, int yes, int no) {
        PushButton(yes, w, 122, 164, "guiButtonYes1", "guiButtonYes2");
        PushButton(no, w, 217, 164, "guiButtonNo1", "guiButtonNo2");
    }
    // Returns the widget with its own type, so a new window can be added and used as a parent in
    // one expression.
    template <typename T>
    T* Add(T* widget) {
        mgr_.AddWidget(widget);
        return widget;
    }

private:
    druxGUIMgr& mgr_;
};

// Slot k of the player list: two columns of five.
float SlotX(int slot) { return slot < 5 ? 125.0f : 362.0f; }
// Slot 7 is the third of the right column: x 362, row offset 94, so its toggle stands at y 158 and
// its name at y 137.
float SlotRow(int slot) { return 47.0f * float(slot % 5); }

}  // namespace

void CApp::CreateDialogs() {
    // A second call would otherwise leak the first manager; on the first call the pointer is null
    // and the delete does nothing.
    delete gGuiMgr;
    gGuiMgr = new druxGUIMgr();
    MenuBuilder m(*gGuiMgr);
    druxBitmapFont* font = gResMgr ? gResMgr->FontByName("sevilla_decor") : nullptr;

    GUIWindow* options = m.Window(kOptions);
    m.ToggleButton(OPTIONS_FULLSCREEN, options, 125, 235, "guiCheck1", "guiCheck2");
    m.ToggleButton(OPTIONS_CURSOR, options, 310, 235, "guiCheck1", "guiCheck2");
    m.Add(new GUISlider(OPTIONS_SOUND, options, 220, 90, 260, 43, Sprite("guiSliderRed"), 0, 1, 0.8f, nullptr));
    m.Add(new GUISlider(OPTIONS_MUSIC, options, 220, 180, 260, 43, Sprite("guiSliderBlue"), 0, 1, 0.7f, nullptr));
    m.PushButton(OPTIONS_OK, options, 220, 345, "guiButtonOk1", "guiButtonOk2");

    // The three questions share their button ids, so a reported ASK_YES does not tell which window
    // was clicked.
    for (const WindowSpec& question : kQuestions) m.YesNo(m.Window(question), ASK_YES, ASK_NO);

    GUIWindow* users = m.Window(kUsers);
    for (int slot = 0; slot < kUserSlots; ++slot)
        m.ToggleButton(USERS_SLOT_FIRST + slot, users, SlotX(slot), 64 + SlotRow(slot), "guiNoSelect", "guiSelect");
    m.PushButton(USERS_CREATE, users, 205, 300, "guiButtonCreate1", "guiButtonCreate2");
    m.PushButton(USERS_DELETE, users, 295, 300, "guiButtonDelete1", "guiButtonDelete2");
    m.PushButton(USERS_OK, users, 250, 340, "guiButtonOk1", "guiButtonOk2");
    // A second loop puts the names after the toggles and buttons in the manager's list; each is
    // placed 21 above its slot's toggle and starts empty.
    for (int slot = 0; slot < kUserSlots; ++slot)
        m.Add(new GUIText2(USERS_NAME_FIRST + slot, font, users, SlotX(slot), 43 + SlotRow(slot), 0.85f, 0.5f, "",
                           FONT_ALIGN_CENTRE, true));

    m.YesNo(m.Window(kDelete), DELETE_YES, DELETE_NO);

    GUIWindow* name = m.Window(kName);
    m.PushButton(NAME_OK, name, 165, 149, "guiButtonOk1", "guiButtonOk2");
    druxAnimation* caret = gResMgr ? gResMgr->AnimationByName("guiEdCursor") : nullptr;
    m.Add(new GUIEdit(NAME_EDIT, 50, 69, 230, font, name, caret, "", 0.85f));

    GUIWindow* badName = m.Window(kBadName);
    m.PushButton(BADNAME_OK, badName, 172, 164, "guiButtonOk1", "guiButtonOk2");
}

void CApp::DestroyDialogs() {
    delete gGuiMgr;
    // Cleared so that FindMenuWidget returns null afterwards rather than using the deleted
    // manager.
    gGuiMgr = nullptr;
}

bool OpenMenuWindow(int windowId, float x, float y, float a, float b) {
    GUIWindow* w = FindMenuWidget<GUIWindow>(windowId);
    if (w) w->StartMotion(x, y, WINDOW_MOTION_DROP, a, b);
    return w != nullptr;
}

bool CloseMenuWindow(int windowId, float x, float y) {
    GUIWindow* w = FindMenuWidget<GUIWindow>(windowId);
    if (w) w->StartMotion(x, y, WINDOW_MOTION_POP_OUT, 6.0f, 1.0f);
    return w != nullptr;
}
