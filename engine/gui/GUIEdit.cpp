/*
 * Edits and draws one line of text. Update places the box and then feeds the platform's last key
 * and character to Type, which keeps the text within its limits. Draw centres the text and puts
 * the caret after it, both in the same tint.
 */
#include "engine/gui/GUIEdit.h"

#include "engine/draw/druxAnimation.h"
#include "engine/draw/druxBitmapFont.h"
#include "engine/platform/c_DRUX.h"

namespace {

constexpr int kBackspace = 8;
constexpr int kDelete = 127;

// One code page byte that prints: no control character (Tab and Escape
// included), and nothing a single byte cannot hold.
bool Printable(int character) { return character >= 32 && character <= 255 && character != kDelete; }

}  // namespace

// A field given x 100 and width 150 keeps x 98 and w 154, so its box ends at 252. Without a font
// the height is just the 4 pixels of margin.
GUIEdit::GUIEdit(int id_, float x_, float y_, float width, druxBitmapFont* font_, GUIWindow* window_,
                 const druxAnimation* caret_, const char* text_, float textScale_)
    : GUIChild(id_, false, window_),
      x(x_ - 2.0f),
      y(y_ - 2.0f),
      w(width + 4.0f),
      h((font_ ? font_->height : 0.0f) + 4.0f),
      font(font_),
      textScale(textScale_) {
    if (caret_) {
        caret = std::make_unique<druxAnimation>(*caret_);
        caret->StartPlaying();
    }
    SetText(text_);
}

void GUIEdit::SetText(const char* t) {
    text.assign(t ? t : "");
    if (text.size() > kMaxLength) text.resize(kMaxLength);
    // Type moves this position only together with the character it adds or removes, so it stays at
    // the end of the text, where Draw shows the caret.
    caretPosition = text.size();
}

void GUIEdit::Type(int key, int character) {
    if (key == kBackspace) {
        if (caretPosition == 0) return;
        // The position steps back first: in "abc" with the caret at 3, index 2 is erased and the
        // caret stays at 2.
        text.erase(--caretPosition, 1);
        return;
    }
    if (!Printable(character) || text.size() >= kMaxLength) return;
    // The width is known only after the insertion, so a character that makes the line too wide is
    // undone by restoring both text and caret.
    const std::string saved = text;
    text.insert(caretPosition, 1, char(character));
    ++caretPosition;
    // Measured at whatever scale the shared font was last left at.
    if (font && font->TextWidth(text.c_str(), true) > kMaxWidth) {
        text = saved;
        --caretPosition;
    }
}

void GUIEdit::Update(float dt) {
    if (!WindowShown()) return;
    const float sx = window->scaleX, sy = window->scaleY;
    const float left = window->rect.x1 + x * sx, top = window->rect.y1 + y * sy;
    rect = {left, top, left + w * sx, top + h * sy, false};
    enabled = window->enabled;
    if (caret) caret->Advance(dt);
    if (platform_) Type(platform_->LastKey(), platform_->LastChar());
    visible = window->visible;
}

void GUIEdit::Draw() {
    if (!WindowShown() || !font) return;
    const float sx = window->scaleX;
    const uint32_t tint = TextColour();
    font->SetTint(tint);
    font->scale = textScale * sx;
    font->DrawString(rect.x1 + 2.0f + w / 2.0f * sx, rect.y1 + 4.0f, FONT_ALIGN_CENTRE, text.c_str());
    if (!caret) return;
    const float textWidth = font->TextWidth(text.c_str(), true);
    caret->SetTint(tint);
    caret->DrawTransformed(rect.x1 + sx * (textWidth / 2.0f + w / 2.0f), rect.y1 + (rect.y2 - rect.y1) / 3.0f, 0.0f,
                           sx);
}
