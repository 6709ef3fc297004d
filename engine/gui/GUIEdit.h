// A one-line text field in a window: it takes the typed code page 1251
// characters and Backspace every frame while its window is visible (there is
// no keyboard focus to ask), shows the text centred with a blinking caret
// after it, and never grows wider than kMaxWidth pixels at the font's scale
// or longer than kMaxLength characters (the player-name limit).
#pragma once

#include <memory>
#include <string>

#include "engine/draw/druxAnimation.h"
#include "engine/gui/GUIChild.h"

class druxBitmapFont;

class GUIEdit : public GUIChild {
public:
    static constexpr float kMaxWidth = 170.0f;
    static constexpr size_t kMaxLength = 63;

    // (x, y) is the top-left in the window; the box is 2 pixels larger on
    // every side. The caret is a playing copy of the animation (null: none);
    // the font is shared.
    GUIEdit(int id, float x, float y, float width, druxBitmapFont* font, GUIWindow* window,
            const druxAnimation* caret, const char* text, float textScale);

    void Draw() override;
    void Update(float dt) override;

    // Cut at kMaxLength characters; the caret goes to the end. Null empties.
    void SetText(const char* text);
    const char* GetText() const { return text.c_str(); }

    float x, y, w, h;
    std::unique_ptr<druxAnimation> caret;  // a playing copy; null without one
    druxBitmapFont* font;
    size_t caretPosition = 0;
    float textScale;
    std::string text;

private:
    void Type(int key, int character);
};
