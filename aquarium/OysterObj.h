// The main menu's oyster: a big shell in the middle of the sea floor that
// opens a second after the scene appears and lets the menu window rise out
// of it: six buttons, the logo button and the footer line. It owns those
// widgets and reports, frame by frame, its state or the button chosen; the
// main menu reads the report and writes the state (close, take input
// again, rest).
//
// The shell's frame 9 times the window: it rises when the opening shell
// shows that frame and leaves when the closing shell does. A shell that
// cannot show frame 9 (missing, or fewer than ten frames) moves the window
// at once, so the menu always comes up.
#pragma once

#include <memory>

#include "aquarium/AquaObj.h"

class GUIWindow;
class druxAnimZOT;
class druxGUIMgr;
class druxSprite;

enum : int {
    OYSTER_STATE_IDLE = 0,     // nothing runs (the main menu's exit question is open)
    OYSTER_STATE_APPEAR = 1,   // counts a second
    OYSTER_STATE_OPEN = 2,     // starts the shell forward and plays the splash
    OYSTER_STATE_OPENING = 3,  // the window rises at frame 9; widgets run, their clicks ignored
    OYSTER_STATE_CLOSE = 4,    // set by the main menu: starts the shell backward
    OYSTER_STATE_CLOSING = 5,  // the window leaves upward at frame 9
    OYSTER_STATE_MENU = 6,     // the widgets take input
    OYSTER_STATE_CLOSED = 7,   // shut; the main menu switches screens
};

// Reports beyond the states: the button clicked in this frame.
enum : int {
    OYSTER_CHOICE_GAME = 8,
    OYSTER_CHOICE_OPTIONS = 9,
    OYSTER_CHOICE_PROFILE = 10,
    OYSTER_CHOICE_ABOUT = 11,
    OYSTER_CHOICE_HELP = 12,
    OYSTER_CHOICE_EXIT = 13,
};

// The oyster's widgets.
enum : int {
    MAINMENU_WINDOW = 4096,
    MAINMENU_GAME = 4097,  // .. MAINMENU_EXIT: the six choices in report order
    MAINMENU_OPTIONS = 4098,
    MAINMENU_PROFILE = 4099,
    MAINMENU_ABOUT = 4100,
    MAINMENU_HELP = 4101,
    MAINMENU_EXIT = 4102,
    MAINMENU_LOGO = 4103,    // opens "Website.url" of the current folder
    MAINMENU_FOOTER = 4104,  // the main menu draws it again over its logo
};

class OysterObj : public AquaObj {
public:
    static constexpr int kWindowFrame = 9;
    static constexpr float kAppearSeconds = 1.0f;

    OysterObj();
    ~OysterObj() override;

    void Draw() override;
    void Update(float dt, AquaList& scene) override;
    druxVector3 Position() const override { return {x, y, z}; }
    AquaExtent Extent() const override { return {x - 122.0f, x + 122.0f, 259.0f}; }

    std::unique_ptr<druxGUIMgr> widgets;
    GUIWindow* window = nullptr;  // MAINMENU_WINDOW, owned by widgets
    float x, y, z;
    druxAnimZOT* shell;    // shared "oyster"; null when not declared
    druxSprite* sprite;    // shared "oyster"; taken and not drawn
    int state = OYSTER_STATE_APPEAR;
    int report = 0;
    float timer = 0.0f;

private:
    void BuildWidgets();
    void Open();
    void UpdateOpening(float dt);
    void Close();
    void UpdateClosing(float dt);
    void UpdateMenu(float dt);
    // True at frame 9 of the shell, and always for a shell that has none.
    bool AtWindowFrame() const;
    bool ShellPlaying() const;

    // The logo button's pictures: the button draws copies, these own the
    // textures and so live as long as the widgets.
    std::unique_ptr<druxSprite> logoNormal_, logoHover_;
};
