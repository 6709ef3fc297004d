/*
 * Measures a text when it is set and draws it in a rect centred in the window. Measure has to
 * follow every change of the text, because Update builds the rect from the stored half width and
 * height.
 */
#include "engine/gui/GUIText2.h"

#include "engine/draw/druxBitmapFont.h"

GUIText2::GUIText2(int id_, druxBitmapFont* font_, GUIWindow* window_, float x_, float y_, float textScale_,
                   float lineSpacing_, const char* text_, int alignment_, bool unsized_)
    : GUIChild(id_, true, window_),
      x(x_),
      y(y_),
      font(font_),
      textScale(textScale_),
      lineSpacing(lineSpacing_),
      alignment(alignment_),
      unsized(unsized_) {
    Assign(text_);
    Measure(1.0f);
}

void GUIText2::SetText(const char* t) {
    // Null keeps the present text here, whereas a null given to the constructor makes an empty
    // label.
    if (!t) return;
    Assign(t);
    Measure(0.0f);
}

void GUIText2::Assign(const char* t) {
    text.assign(t ? t : "");
    if (text.size() > kMaxLength) text.resize(kMaxLength);
}

void GUIText2::Measure(float emptySize) {
    // The shared font keeps the label's scale: whoever measures next (the
    // name entry's width limit among them) measures at it.
    if (font) font->scale = textScale;
    if (unsized) {
        halfWidth = height = emptySize;
    } else if (font) {
        halfWidth = font->TextWidth(text.c_str(), true) / 2.0f;
        // The window's scale is left out of the size because PlaceCentred multiplies by it later.
        height = font->height * textScale;
    } else {
        halfWidth = height = 0.0f;
    }
}

void GUIText2::Update(float /*dt*/) {
    if (!WindowShown()) return;
    PlaceCentred(x, y, halfWidth * 2.0f, height);
    enabled = window->enabled;
    visible = window->visible;
}

void GUIText2::Draw() {
    if (!WindowShown() || !font) return;
    font->lineSpacing = lineSpacing;
    font->scale = textScale * window->scaleX;
    font->SetTint(TextColour());
    font->DrawString(rect.x1 + halfWidth, rect.y1, alignment, text.c_str());
}

bool GUIText2::OnLeftButton(bool down) {
    // The release alone counts as a click, and only while the label and its window are visible and
    // the window is enabled.
    return !down && WindowShown() && window->enabled && visible;
}
