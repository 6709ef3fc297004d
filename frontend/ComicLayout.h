// What a story or help screen shows: its pages, each a picture cut into
// panels that fade in in order, and the captions (language texts) each
// panel fades in with.
#pragma once

#include <vector>

struct ComicPanel {
    float x, y, w, h;  // the source rectangle in the page picture; w 0: captions only, no picture
    float atX, atY;    // where its top-left corner is drawn
    // When set (right above 0), the panel is stretched to this corner.
    float toX = 0.0f, toY = 0.0f;
};

struct ComicCaption {
    const char* key;  // language text
    float x, y;       // centre of its first line's top
    int panel;        // 0-based: the panel whose alpha it takes
};

struct ComicPageLayout {
    const char* file;  // the page picture
    std::vector<ComicPanel> panels;
    std::vector<ComicCaption> captions;
};

struct ComicLayout {
    std::vector<ComicPageLayout> pages;
    float captionScale;
};

// The seven screens' layouts.
namespace comics {

ComicLayout Intro();
ComicLayout HogIntro();
ComicLayout Briefing1();
ComicLayout Briefing2();
ComicLayout Final1();
ComicLayout Final2();
ComicLayout MainMenuHelp();

}  // namespace comics
