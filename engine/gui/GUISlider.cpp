/*
 * Maps a value to a knob position and a mouse position back to a value, both over the width of the
 * rect that Update places. A press starts a drag and a release ends it; OnMouseMove changes the
 * value and returns true only during a drag.
 */
#include "engine/gui/GUISlider.h"

#include <algorithm>

#include "engine/draw/druxSprite.h"

GUISlider::GUISlider(int id_, GUIWindow* window_, float x_, float y_, float width, float height, druxSprite* knob_,
                     float minimum_, float maximum_, float value_, druxSprite* track_)
    : GUIChild(id_, false, window_),
      minimum(minimum_),
      maximum(maximum_),
      knob(knob_),
      track(track_),
      x(x_),
      y(y_),
      w(width),
      h(height) {
    for (druxSprite* s : {knob, track})
        if (s) {
            // Draw passes centre points, so the hot spots have to lie in the middle. The sprites
            // are shared, so this changes them for their other users too.
            s->hotX = s->w / 2.0f;
            s->hotY = s->h / 2.0f;
        }
    SetValue(value_);
}

void GUISlider::SetValue(float v) {
    // max() first: with maximum below minimum the value stays minimum.
    value = std::max(std::min(v, maximum), minimum);
}

float GUISlider::Fraction() const {
    const float range = maximum - minimum;
    return range != 0.0f ? (value - minimum) / range : 0.0f;
}

void GUISlider::Update(float /*dt*/) {
    if (!WindowShown()) return;
    PlaceCentred(x, y, w, h);
    visible = window->visible;
}

void GUISlider::Draw() {
    if (!WindowShown()) return;
    const uint32_t tint = PictureTint();
    const float midY = (rect.y1 + rect.y2) / 2.0f;
    if (track) {
        track->SetTint(tint);
        track->DrawTransformed((rect.x1 + rect.x2) / 2.0f, midY, 0.0f, window->scaleX, window->scaleY);
    }
    if (knob) {
        knob->SetTint(tint);
        // From 0 to 200, a value of 50 puts the knob a quarter of the way along the rect.
        knob->DrawTransformed(rect.x1 + Fraction() * (rect.x2 - rect.x1), midY, 0.0f, window->scaleX,
                              window->scaleY);
    }
}

bool GUISlider::OnLeftButton(bool down) {
    if (!dragLock) dragging = down;
    return false;
}

bool GUISlider::OnMouseMove(float mx, float /*my*/) {
    if (!dragging) return false;
    const float width = rect.x2 - rect.x1;
    // A track of no width (a window shrunk to nothing) leaves the value at
    // the minimum instead of dividing by zero.
    if (width <= 0.0f) {
        value = minimum;
        return true;
    }
    // Here mx counts from the rect's left edge. With a range of 0 to 200 and a width of 100, mx 25
    // gives 50, while mx 150 is clamped to 100 and gives 200.
    value = minimum + (maximum - minimum) * std::clamp(mx, 0.0f, width) / width;
    return true;
}
