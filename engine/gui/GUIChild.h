// What the widgets inside a window share: the window they place themselves
// in and the colours they take from it.
#pragma once

#include "engine/gui/GUIWindow.h"

class GUIChild : public druxGUIObject {
public:
    GUIChild(int id, bool passive, GUIWindow* window) : druxGUIObject(id, passive), window(window) {}

    GUIWindow* window;  // not owned; a child without one is never placed or drawn

protected:
    bool WindowShown() const { return window && window->visible; }
    // Pictures fade with the window: its alpha (truncated) on white.
    uint32_t PictureTint() const;
    // Text takes the alpha byte of the window's colour field instead, so it
    // does not fade with the window, and its own RGB.
    uint32_t TextColour() const;
    // The rect of a box centred at (cx, cy) of w x h, in window pixels,
    // scaled by the window's scale times k.
    void PlaceCentred(float cx, float cy, float w, float h, float k = 1.0f);
};
