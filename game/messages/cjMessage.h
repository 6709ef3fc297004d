// Falling-letter texts: the praise of a long chain, "Level Complete", the
// reason a level was lost. The level screen waits on the active flag.
//
// STAND-IN for the presentation work: a shown text is drawn whole, centred
// on x with the given font and scale, fades at the given rate and is gone
// after about 1/fadeRate + 1 s. The level presentation replaces it with the
// letters, their bubbles and their timings; the callers stay as they are.
#pragma once

#include <string>
#include <vector>

class druxBitmapFont;

class cjMessage {
public:
    void Show(druxBitmapFont* font, float x, float y, float firstDelay, float fadeRate, float delayStep, float scale,
              float lineSpacing, const char* text);
    void DrawAll();
    void UpdateAll(float dt);

    // Some text is still on its way.
    bool active = false;

private:
    struct Line {
        druxBitmapFont* font;
        float x, y, scale, lineSpacing, wait, life, fadeRate;
        std::string text;
    };
    std::vector<Line> lines_;
};
