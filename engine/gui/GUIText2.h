// A text label in a window, drawn with a shared font at its own scale and
// line spacing; it reports its id when clicked (on the release). An unsized
// label has no area to speak of and is never hit.
#pragma once

#include <string>

#include "engine/gui/GUIChild.h"

class druxBitmapFont;

class GUIText2 : public GUIChild {
public:
    static constexpr size_t kMaxLength = 255;

    // Sets the font's scale to textScale to measure the text.
    GUIText2(int id, druxBitmapFont* font, GUIWindow* window, float x, float y, float textScale, float lineSpacing,
             const char* text, int alignment, bool unsized);

    void Draw() override;
    void Update(float dt) override;
    bool OnLeftButton(bool down) override;

    // Ignored for null; cut at kMaxLength characters and measured again.
    void SetText(const char* text);
    const char* GetText() const { return text.c_str(); }

    float x, y;
    float halfWidth = 0.0f, height = 0.0f;
    druxBitmapFont* font;
    float textScale, lineSpacing;
    int alignment;  // FONT_ALIGN_*
    std::string text;
    bool unsized;

private:
    void Assign(const char* t);
    // Unsized labels measure as emptySize both ways.
    void Measure(float emptySize);
};
