// Owner of a list of widgets, run once per frame by the screen that shows
// them: ProcessFrame updates every widget in list order, moves the keyboard
// focus or hands a key to the focused widget, then gives this frame's mouse
// to one widget (the one holding the capture, else the topmost enabled one
// under the cursor) and returns the id of the widget that acted.
//
//   int acted = mgr.ProcessFrame(dt);   // in the screen's Update
//   mgr.Draw();                         // in its Draw
//
// Widgets added later lie on top. A press captures the widget pressed until
// the first frame in which neither button is held; that frame still goes to
// it, so a release anywhere reaches the widget pressed.
#pragma once

class c_DRUX;
class druxGUIObject;
class druxSprite;

// Arrow-key navigation of the focus between eligible widgets (not passive,
// visible and enabled).
enum : int {
    NAV_HORIZONTAL = 1,  // left arrow to the previous widget, right arrow to the next
    NAV_VERTICAL = 2,    // up arrow to the previous, down arrow to the next
    NAV_WRAP = 4,        // the search goes on round the ends of the list
};

class druxGUIMgr {
public:
    druxGUIMgr();
    druxGUIMgr(const druxGUIMgr&) = delete;
    druxGUIMgr& operator=(const druxGUIMgr&) = delete;
    // Deletes every widget, in list order.
    ~druxGUIMgr();

    // Takes ownership; appended at the tail.
    void AddWidget(druxGUIObject* widget);
    // The first widget in list order with that id, or null.
    druxGUIObject* FindWidget(int id) const;
    // The first widget of that id, when eligible; 0 or an unknown id takes
    // the focus away.
    void FocusWidget(int id);
    // Visible widgets in list order, then the cursor while the mouse is in
    // the window.
    void Draw();
    // The id of the widget that acted (0 when none, or when one of id 0
    // did); -1 in wait state 1 once every widget is idle.
    int ProcessFrame(float dt);
    // This frame's buttons, wheel and movement to one widget; true when it
    // acted.
    bool DispatchMouse(druxGUIObject* widget);

    druxGUIObject* head = nullptr;
    druxGUIObject* captured = nullptr;
    druxGUIObject* focused = nullptr;
    druxGUIObject* hovered = nullptr;
    int navigation = 0;  // NAV_* bits
    // 0 none; 1 or 2: ProcessFrame waits until every widget is idle, then
    // returns -1 every frame (1) or goes back to 0 (2).
    int wait = 0;
    druxSprite* cursor = nullptr;  // not owned; drawn at the mouse when set
    float mouseX = 0.0f, mouseY = 0.0f;
    int wheel = 0;
    bool leftDown = false, leftUp = false, rightDown = false, rightUp = false;

private:
    druxGUIObject* Tail() const;
    static bool Eligible(const druxGUIObject* w);
    void MoveFocus(bool forward);
    bool AllIdle() const;
    int HitTest();

    static c_DRUX* platform_;
};
