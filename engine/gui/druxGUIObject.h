// Base of the widgets of the menus. A widget lives in one druxGUIMgr, which
// owns it, updates and draws it in list order and hands it the mouse and the
// keys; the manager reports the id of the widget that acted.
//
// Every widget but the window names its window and places itself relative
// to it each Update (see GUIWindow.h), so a window must be added to its
// manager before its children.
#pragma once

#include <cstdint>

#include "engine/core/druxBounds.h"

class c_DRUX;
class druxGUIMgr;

class druxGUIObject {
public:
    druxGUIObject(int id, bool passive);
    druxGUIObject(const druxGUIObject&) = delete;
    druxGUIObject& operator=(const druxGUIObject&) = delete;
    virtual ~druxGUIObject();

    virtual void Draw() = 0;
    virtual void Update(float dt);
    // Kept in their places for widgets to come; nothing calls them.
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    virtual void Reserved3() {}
    // The manager's wait state waits until every widget is idle.
    virtual bool IsIdle() { return true; }
    virtual void SetKeyboardFocus(bool focused);
    virtual void SetHover(bool on);
    // x, y relative to the rect's top-left. Each handler answers whether the
    // widget acted, and the manager then reports its id.
    virtual bool OnMouseMove(float x, float y);
    virtual bool OnLeftButton(bool down);
    virtual bool OnRightButton(bool down);
    virtual bool OnWheel(int notches);
    virtual bool OnKey(int key, int character);
    virtual void SetTint(uint32_t argb) { colour = argb; }

    // Reported by the manager when the widget acts; 0 for pictures. Several
    // widgets may share an id.
    int id;
    bool passive;  // never takes the keyboard focus
    bool visible = true;
    bool enabled = true;  // found by the manager's hit test
    druxBounds rect{0.0f, 0.0f, 0.0f, 0.0f, true};  // on the screen, recomputed every Update
    uint32_t colour = 0xFFFFFFFFu;  // its RGB tints the text widgets
    druxGUIMgr* manager = nullptr;
    druxGUIObject* next = nullptr;
    druxGUIObject* prev = nullptr;

protected:
    static c_DRUX* platform_;
};
