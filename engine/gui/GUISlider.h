// A horizontal slider in a window: a knob dragged along the rect between
// minimum (left edge) and maximum (right edge). While dragged it reports its
// id every frame, also with the mouse outside its rect (the manager keeps
// the mouse captured for it).
#pragma once

#include "engine/gui/GUIChild.h"

class druxSprite;

class GUISlider : public GUIChild {
public:
    // The knob and track are shared resource sprites (not copied, track
    // optional); each gets its hot spot at its centre.
    GUISlider(int id, GUIWindow* window, float x, float y, float width, float height, druxSprite* knob,
              float minimum, float maximum, float value, druxSprite* track);

    void Draw() override;
    void Update(float dt) override;
    bool OnMouseMove(float x, float y) override;
    bool OnLeftButton(bool down) override;

    // Clamped to minimum .. maximum.
    void SetValue(float v);
    float GetValue() const { return value; }

    bool dragging = false;
    float minimum, maximum, value = 0.0f;
    druxSprite* knob;
    druxSprite* track;
    float x, y, w, h;  // centre in the window, and size
    int dragLock = 0;  // while not 0 a press or release leaves dragging as it is

private:
    // Where value stands between minimum and maximum, 0..1; 0 for an empty range.
    float Fraction() const;
};
