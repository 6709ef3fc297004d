/*
 * Turns the window's opacity, colour, position and scale into the tints and rect that the widgets
 * draw with.
 */
#include "engine/gui/GUIChild.h"

#include "engine/draw/OpacityTint.h"

uint32_t GUIChild::PictureTint() const { return OpacityTint(window ? window->alpha : 0.0f); }

uint32_t GUIChild::TextColour() const {
    const uint32_t alphaByte = window ? window->colour & 0xFF000000u : 0u;
    return alphaByte | (colour & 0xFFFFFFu);
}

void GUIChild::PlaceCentred(float cx, float cy, float w, float h, float k) {
    const float sx = window->scaleX * k, sy = window->scaleY * k;
    // With the window's left edge at 10, cx 100, w 40 and sx 2, the rect runs from 170 to 250.
    const float left = window->rect.x1, top = window->rect.y1;
    rect = {left + (cx - w / 2.0f) * sx, top + (cy - h / 2.0f) * sy, left + (cx + w / 2.0f) * sx,
            top + (cy + h / 2.0f) * sy, false};
}
