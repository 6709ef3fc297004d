// The level presentation's HUD, banners and panels: the top bar with its
// six buttons (a normal and a lit picture each), glows and tooltip
// balloon, the time gauge and its labels; the start banner's two pictures;
// the result panel with its cups and chime; the eight help pages that
// explain the match-3 pieces; and their English texts, the level names
// included (the board's own praise and the level's result messages come
// with the level play content).
#include <cmath>
#include <cstdio>

#include "tools/contentgen/Audio.h"
#include "tools/contentgen/PaintText.h"
#include "tools/contentgen/Shapes.h"
#include "tools/contentgen/content/AquariumArt.h"
#include "tools/contentgen/content/Content.h"
#include "tools/contentgen/content/LevelNames.h"
#include "tools/contentgen/content/LevelPlayArt.h"
#include "tools/contentgen/content/PresentationArt.h"
#include "tools/contentgen/content/TextRoom.h"

namespace contentgen {

namespace {

using namespace art;

struct Painters {
    RasterFont label;    // button and gauge labels
    RasterFont small;    // the gauge's word
    RasterFont banner;   // "Get ready!"
    RasterFont go;       // "GO!"
    RasterFont title;    // help page titles
    RasterFont body;     // help page text
    RasterFont folio;    // help page numbers
};

bool MakePainters(Painters* p, std::string* error) {
    return RasteriseFont({DefaultFontPath(true), 17, kGoldLight, 2, kNavy}, &p->label, error) &&
           RasteriseFont({DefaultFontPath(true), 10, 0xFFDFF4FF, 1, kNavy}, &p->small, error) &&
           RasteriseFont({SerifBold(), 54, kGoldLight, 3, kNavy}, &p->banner, error) &&
           RasteriseFont({SerifBold(), 104, 0xFFB8FF6A, 5, 0xFF0B3A1D}, &p->go, error) &&
           RasteriseFont({SerifBold(), 30, kGoldLight, 2, kNavy}, &p->title, error) &&
           RasteriseFont({DefaultFontPath(false), 19, 0xFFF4F0E0, 1, kNavy}, &p->body, error) &&
           RasteriseFont({DefaultFontPath(false), 15, 0xFFBFD4E8, 1, kNavy}, &p->folio, error);
}

// ---- the top bar ----

// Centres of the Help and Settings sockets, where the bar is cut open for
// the buttons drawn beneath it, and the time gauge's window below the
// middle of the bar, where the gauge's fill shows; above the window the
// bar stays closed for the words the level writes there before the clock
// starts.
constexpr float kHelpX = 110, kSettingsX = 916, kSocketY = 35, kSocketR = 22.5f;
using room::kGaugeBottom;
using room::kGaugeTop;
using room::kGaugeW;
using room::kGaugeX;
constexpr float kGaugeH = kGaugeBottom - kGaugeTop;

Image Bar() {
    Image img(1024, 66, 0);
    // The plank, rounded below (its top is the screen's top edge), with a
    // bulge round each socket and round the time gauge.
    FillRounded(img, 64, -18, 896, 64, 18, kGold, kGoldDark);
    for (float x : {kHelpX, kSettingsX}) img.FillCircle(x, kSocketY, kSocketR + 7, kGoldDark);
    FillRounded(img, kGaugeX - 9, -12, kGaugeW + 18, kGaugeBottom + 12, 14, kGold, kGoldDark);
    FillRounded(img, 68, -18, 888, 60, 15, kSea, kDeep);
    for (float x : {kHelpX, kSettingsX}) img.FillCircle(x, kSocketY, kSocketR + 4, kDeep);
    FillRounded(img, kGaugeX - 5, -12, kGaugeW + 10, kGaugeBottom + 7, 11, kSea, kDeep);
    // A highlight along the top edge, above the texts, and a row of rivets
    // below them.
    FillRounded(img, 150, 1, 724, 3, 1.5f, 0x40FFFFFF, 0x10FFFFFF);
    for (int x = 160; x < 880; x += 48)
        if (std::fabs(x - 510.0f) > 70) img.FillCircle(float(x), 38, 2.2f, 0xFFF2D27A);
    for (float x : {kHelpX, kSettingsX}) {
        CutCircle(img, x, kSocketY, kSocketR);
        img.Ring(x, kSocketY, kSocketR + 1.0f, 1.6f, kGoldLight);
    }
    CutRounded(img, kGaugeX, kGaugeTop, kGaugeW, kGaugeH, 7);
    return img;
}

// The Menu and Pause tabs; the icon is three lines or two bars, in the
// middle of what shows of the pill.
Image Tab(bool right, bool lit) {
    Image img = CornerTab(right, lit);
    const uint32_t ink = lit ? kNavy : kGoldLight;
    if (right) {
        FillRounded(img, 21, 22, 8, 28, 3, ink, ink);
        FillRounded(img, 35, 22, 8, 28, 3, ink, ink);
    } else {
        for (int i = 0; i < 3; ++i) FillRounded(img, 9, 23.0f + 11.0f * i, 34, 6, 3, ink, ink);
    }
    return img;
}

// A round 44 px button; draw paints its icon with the ink colour.
template <typename Icon>
Image RoundButton(bool lit, Icon draw) {
    // The outer disc has a radius of 22 and fills the picture exactly. It is half a pixel smaller
    // than the bar's socket openings of 22.5.
    Image img(44, 44, 0);
    img.FillCircle(22, 22, 22, lit ? 0xFFFFF6D8 : kGold);
    img.FillCircle(22, 22, 19.5f, lit ? 0xFFFFC650 : kSea);
    img.FillCircle(22, 15, 11, lit ? 0x60FFFFFF : 0x40FFFFFF);
    // The icon comes last so that neither the face nor its highlight covers it. Icon may be a
    // plain function or a lambda, as long as it takes the image and the ink.
    draw(img, lit ? kNavy : kGoldLight);
    return img;
}

// The question mark keeps the title font's own gold and outline.
void HelpIcon(Image& img, const Painters& p) { PaintText(img, p.title, 22, 22 - p.title.lineHeight / 2, "?"); }

// Eight small discs, an eighth of a turn apart, form the teeth; the large disc then hides their
// inner halves. The teeth reach 10.5 + 3.6 = 14.1 pixels from the centre, well inside the face's
// 19.5. The hub stays deep blue whether the button is lit or not.
void GearIcon(Image& img, uint32_t ink) {
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * 0.7853982f;
        img.FillCircle(22 + 10.5f * std::cos(a), 22 + 10.5f * std::sin(a), 3.6f, ink);
    }
    img.FillCircle(22, 22, 9.5f, ink);
    img.FillCircle(22, 22, 3.8f, kDeep);
}

// A magnifying glass: the hint shows where the first thing on the list is.
void MagnifierIcon(Image& img, uint32_t ink) {
    img.Ring(19, 19, 8.5f, 3.2f, ink);
    ThickLine(img, 25, 25, 33, 33, 5, ink);
    Sparkle(img, 19, 19, 5, 0xC0FFFFFF);
}

// Two triangles pointing right, the second starting at x = 22, where the first one's tip ends.
void SkipIcon(Image& img, uint32_t ink) {
    img.FillTriangle(11, 12, 11, 32, 22, 22, ink);
    img.FillTriangle(22, 12, 22, 32, 33, 22, ink);
}

// The middle is left transparent, so whatever lies beneath the frame stays visible.
Image EmptyFrame() {
    Image img(52, 52, 0);
    img.Ring(26, 26, 24.5f, 3.2f, kGold);
    img.Ring(26, 26, 22.0f, 1.2f, kGoldLight);
    return img;
}

// The tool tip: a paper label under a tail at its top left, wide enough for
// a button's name on one line whether the game writes it from the middle or
// from the left.
Image ToolTipBalloon() {
    using room::kToolTipH;
    using room::kToolTipW;
    Image img(kToolTipW, kToolTipH, 0);
    const uint32_t paper = 0xFFFFF8E6, paperLow = 0xFFEEDCB4;
    img.FillTriangle(7, 20, 31, 20, 13, 2, kNavy);
    FillRounded(img, 0, 16, kToolTipW, 46, 14, kNavy, kNavy);
    img.FillTriangle(10, 21, 28, 21, 13.5f, 6, paper);
    FillRounded(img, 2, 18, kToolTipW - 4, 42, 12, paper, paperLow);
    return img;
}

// The gauge's fill, as high as its window; the time's colour tints it.
Image GaugeFill() {
    Image img(int(kGaugeW), int(kGaugeH), 0);
    FillRounded(img, 0, 0, kGaugeW, kGaugeH, 7, 0xFFFFFFFF, 0xFFB4B4B4);
    FillRounded(img, 6, 2, kGaugeW - 12, 5, 2.5f, 0x80FFFFFF, 0x20FFFFFF);
    for (int i = 0; i < 6; ++i) img.Ring(12.0f + i * 15.0f, 15.0f - (i % 3) * 4.0f, 1.5f + i % 2, 1.0f, 0x90FFFFFF);
    return img;
}

// The glass round the gauge's window, with its word above it (drawn only
// while the clock runs, when the words of the waiting bar are gone). Its
// pane is smoked: the clock's white and yellow digits read on it over the
// fill in every colour and over whatever the emptied part shows.
Image GaugeGlass(const Painters& p) {
    Image img(int(kGaugeW) + 8, int(kGaugeBottom) + 4, 0);
    FillRounded(img, 4, kGaugeTop, kGaugeW, kGaugeH, 7, 0xA80B213D, 0xA80B213D);
    FrameRounded(img, 1, kGaugeTop - 4, kGaugeW + 6, kGaugeH + 7, 9, 3, kGold);
    PaintText(img, p.small, int(kGaugeW) / 2 + 4, int(kGaugeTop) - 17, "TIME");
    return img;
}

// The size is fixed, not measured as in Words. A longer word or a larger label font needs a larger
// picture, and 29 must stay half its width.
Image ScoreLabel(const Painters& p) {
    Image img(58, 22, 0);
    PaintText(img, p.label, 29, 0, "Score");
    return img;
}

// ---- banners ----

Image Words(const RasterFont& font, const std::string& text, int padX, int padY) {
    // The picture is measured from the text, with the padding added on both sides. The height
    // counts one line only, so a text with a line break would not fit.
    const int w = PaintedTextWidth(font, text) + 2 * padX, h = font.lineHeight + 2 * padY;
    Image img(w, h, 0);
    PaintText(img, font, w / 2, padY, text);
    return img;
}

// ---- the result panel ----

// The panel of the result, the records table and the help: a gold rim
// round a dark field, dark enough for the red and green record lines, with a
// fine line inside the rim round the room for the texts, bubbles and shells
// in the corners outside it.
Image ResultPanel() {
    using room::kResultH;
    using room::kResultW;
    constexpr int w = kResultW, h = kResultH;
    Image img(w, h, 0);
    FillRounded(img, 0, 0, w, h, 28, 0xFFF2CC6A, 0xFFB07A26);
    FillRounded(img, 7, 7, w - 14, h - 14, 22, 0xFF0C1B36, 0xFF050C1A);
    FrameRounded(img, 14, 14, w - 28, h - 28, 17, 1.5f, 0x90BFE4FF);
    for (int i = 0; i < 3; ++i) {
        img.Ring(30.0f + i * 9, float(h) - 30 - i * 10, 2.5f + i, 1.2f, 0x90DFF4FF);
        img.Ring(float(w) - 30 - i * 9, 30.0f + i * 10, 2.5f + i, 1.2f, 0x90DFF4FF);
    }
    // Shells in the top corners.
    for (float cx : {70.0f, float(w) - 70}) {
        for (int r = 0; r < 5; ++r) {
            const float a = -2.4f + r * 0.45f;
            ThickLine(img, cx, 62, cx + 26 * std::cos(a), 62 + 26 * std::sin(a), 2.4f, 0xC0FFE0C0);
        }
        img.FillCircle(cx, 62, 5, 0xE0FFE0C0);
    }
    return img;
}

// A trophy in the metal's two tones with a star on its bowl.
Image Cup(uint32_t light, uint32_t dark) {
    Image img(176, 130, 0);
    const float cx = 88;
    // The handles are whole rings. They go first so that the bowl covers their inner halves.
    img.Ring(cx - 42, 38, 17, 6, dark);
    img.Ring(cx + 42, 38, 17, 6, dark);
    FillRounded(img, cx - 44, 8, 88, 70, 40, light, dark);
    FillRounded(img, cx - 44, 8, 88, 16, 8, light, light);
    FillRounded(img, cx - 32, 12, 20, 46, 10, 0x60FFFFFF, 0x00FFFFFF);
    // Stem and feet overlap their neighbours by a few pixels, so no gap shows between them: the
    // bowl ends at y = 78 and the stem starts at 74, the stem ends at 96 and the upper foot starts
    // at 94.
    img.FillRect(int(cx) - 7, 74, 14, 22, dark);
    FillRounded(img, cx - 30, 94, 60, 12, 5, light, dark);
    FillRounded(img, cx - 40, 104, 80, 20, 6, light, dark);
    Sparkle(img, cx, 42, 15, 0xFFFFFFFF);
    return img;
}

// ---- help pages ----

// Each page is a whole panel of its own, as big as the panel the help draws
// it on and placed over it exactly: the help draws a page from 205 pixels
// left of and 120 above the panel's centre.
constexpr int kPageW = room::kResultW, kPageH = room::kResultH;
constexpr float kPageHotX = kPageW / 2.0f - 205, kPageHotY = kPageH / 2.0f - 120;
constexpr int kCell = kPieceFrame;
// The band where a page shows the board, and the row of its cells.
constexpr int kArtTop = 76, kArtH = 168, kRowY = kArtTop + (kArtH - kCell) / 2;

Image Faded(Image img, float alpha) {
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            const uint32_t p = img.At(x, y);
            img.Set(x, y, uint32_t(float(p >> 24) * alpha) << 24 | (p & 0xFFFFFF));
        }
    return img;
}

// The board's own pictures, a cell's top-left at (x, y).
void Floor(Image& img, int x, int y) { img.Draw(PiecePicture("aniGmap", 46, 47), x, y); }
void On(Image& img, int x, int y, const char* animation, int frame = 0, int frames = 8) {
    img.Draw(PiecePicture(animation, frame, frames), x, y);
}
// A cell of the dragged path, as the board marks it.
void Marked(Image& img, int x, int y) { img.Draw(Faded(PiecePicture("aniSelect", 0, 8), 0.45f), x, y); }

void Arrow(Image& img, float x0, float y0, float x1, float y1) {
    const float a = std::atan2(y1 - y0, x1 - x0), l = 20;
    const float sx = x0 + l * std::cos(a), sy = y0 + l * std::sin(a), ex = x1 - l * std::cos(a), ey = y1 - l * std::sin(a);
    ThickLine(img, sx, sy, ex, ey, 5, 0xF0FFFFFF);
    img.FillTriangle(ex + 10 * std::cos(a), ey + 10 * std::sin(a), ex + 9 * std::cos(a + 2.3f), ey + 9 * std::sin(a + 2.3f),
                     ex + 9 * std::cos(a - 2.3f), ey + 9 * std::sin(a - 2.3f), 0xF0FFFFFF);
}

// The left of cell column c of n in a row centred on the page.
int CellX(int c, int n) { return kPageW / 2 - n * kCell / 2 + c * kCell; }

// A page: the panel's rim and field, its title, the board's band, its text
// below and its number in the corner, right of the buttons' row.
template <typename Art>
Image HelpPage(const Painters& p, int number, const std::string& title, const std::string& text, Art art) {
    Image img = ResultPanel();
    PaintText(img, p.title, kPageW / 2, 24, title);
    FillRounded(img, 56, kArtTop, kPageW - 112, kArtH, 14, 0xFF102A4A, 0xFF0A1C34);
    FrameRounded(img, 56, kArtTop, kPageW - 112, kArtH, 14, 1.5f, 0x70BFE4FF);
    art(img);
    PaintText(img, p.body, kPageW / 2, kArtTop + kArtH + 20, text);
    char folio[16];
    std::snprintf(folio, sizeof folio, "%d / 8", number);
    PaintText(img, p.folio, kPageW - 80, kPageH - 50, folio);
    return img;
}

std::vector<Image> HelpPages(const Painters& p) {
    std::vector<Image> pages;
    pages.push_back(HelpPage(p, 1, "Link the pieces",
                             "Hold the left button on a piece and drag through its\nneighbours of the same kind, "
                             "in any of eight directions.\nLet go to collect a chain of three or more.",
                             [](Image& img) {
                                 const char* rows[2][7] = {
                                     {"seaurchin_violet", "aniStar", "seaurchin_blue", "aniStar", "aniMeduza", "seaurchin_blue", "seaurchin_violet"},
                                     {"seaurchin_blue", "aniMeduza", "aniStar", "seaurchin_violet", "aniStar", "aniMeduza", "aniStar"}};
                                 const int top = kArtTop + (kArtH - 2 * kCell) / 2;
                                 for (int r = 0; r < 2; ++r)
                                     for (int c = 0; c < 7; ++c) Floor(img, CellX(c, 7), top + r * kCell);
                                 const int path[4][2] = {{0, 1}, {1, 2}, {0, 3}, {1, 4}};
                                 for (const auto& cell : path) Marked(img, CellX(cell[1], 7), top + cell[0] * kCell);
                                 for (int r = 0; r < 2; ++r)
                                     for (int c = 0; c < 7; ++c) On(img, CellX(c, 7), top + r * kCell, rows[r][c]);
                                 for (int i = 0; i < 3; ++i)
                                     Arrow(img, float(CellX(path[i][1], 7) + 32), float(top + path[i][0] * kCell + 32),
                                           float(CellX(path[i + 1][1], 7) + 32), float(top + path[i + 1][0] * kCell + 32));
                             }));
    pages.push_back(HelpPage(p, 2, "Clear the gold",
                             "Collect the pieces that stand on gold: the level is won\nwhen no gold is left. "
                             "Gold under ice takes two chains,\nand some gold hides a pearl for the sea.",
                             [](Image& img) {
                                 const int xs[3] = {CellX(0, 3) - 60, CellX(1, 3), CellX(2, 3) + 60};
                                 for (int x : xs) Floor(img, x, kRowY);
                                 On(img, xs[0], kRowY, "aniGold", 0, 2);
                                 On(img, xs[0], kRowY, "aniStar");
                                 On(img, xs[1], kRowY, "aniGold", 1, 2);
                                 On(img, xs[1], kRowY, "seaurchin_blue");
                                 On(img, xs[2], kRowY, "aniGold", 0, 2);
                                 img.FillCircle(float(xs[2]) + 32, float(kRowY) + 32, 14, 0xFFF4F0FA);
                                 img.FillCircle(float(xs[2]) + 27, float(kRowY) + 26, 4.5f, 0xFFFFFFFF);
                             }));
    pages.push_back(HelpPage(p, 3, "Long chains",
                             "Chains of six pieces or more earn praise and extra points.\n"
                             "The clock starts with your first click: keep an eye on\nthe bar at the top of the screen.",
                             [](Image& img) {
                                 const int top = kArtTop + (kArtH - 2 * kCell) / 2;
                                 for (int c = 0; c < 7; ++c) {
                                     const int y = top + (c % 2) * kCell;
                                     Floor(img, CellX(c, 7), y);
                                     Marked(img, CellX(c, 7), y);
                                     On(img, CellX(c, 7), y, "aniMeduza", c % 8);
                                 }
                                 for (int c = 0; c < 6; ++c)
                                     Arrow(img, float(CellX(c, 7) + 32), float(top + (c % 2) * kCell + 32),
                                           float(CellX(c + 1, 7) + 32), float(top + ((c + 1) % 2) * kCell + 32));
                             }));
    pages.push_back(HelpPage(p, 4, "Chains and stones",
                             "A chained piece loses one link each time it is in your\nchain. Pieces in stone "
                             "cannot be linked: a chain beside\nthe stone cracks it, and turns boxes into pieces.",
                             [](Image& img) {
                                 const int xs[3] = {CellX(0, 3) - 60, CellX(1, 3), CellX(2, 3) + 60};
                                 for (int x : xs) Floor(img, x, kRowY);
                                 On(img, xs[0], kRowY, "seaurchin_violet");
                                 On(img, xs[0], kRowY, "aniChain", 2, 3);
                                 On(img, xs[1], kRowY, "aniStar");
                                 On(img, xs[1], kRowY, "aniKamni", 0, 5);
                                 On(img, xs[2], kRowY, "aniBox", 0, 1);
                             }));
    pages.push_back(HelpPage(p, 5, "Wildcards",
                             "The rainbow wildcard joins a chain of any kind.\n"
                             "Jellyfish, coins and shells leave the board for the sea\nwhen you collect them.",
                             [](Image& img) {
                                 for (int c = 0; c < 3; ++c) Floor(img, CellX(c, 7) - 20, kRowY);
                                 On(img, CellX(0, 7) - 20, kRowY, "aniMeduza");
                                 On(img, CellX(1, 7) - 20, kRowY, "aniRom");
                                 On(img, CellX(2, 7) - 20, kRowY, "aniMeduza", 3);
                                 for (int c = 0; c < 2; ++c)
                                     Arrow(img, float(CellX(c, 7) + 12), float(kRowY + 32), float(CellX(c + 1, 7) + 12),
                                           float(kRowY + 32));
                                 for (int c = 4; c < 7; ++c) Floor(img, CellX(c, 7) + 20, kRowY);
                                 On(img, CellX(4, 7) + 20, kRowY, "aniMeduza", 5);
                                 On(img, CellX(5, 7) + 20, kRowY, "aniMonet", 0, 21);
                                 On(img, CellX(6, 7) + 20, kRowY, "rakuska");
                             }));
    pages.push_back(HelpPage(p, 6, "Bombs and lightning",
                             "Click a bomb to blast the pieces beside it. Click the\n"
                             "lightning to strike up to fifteen pieces anywhere on\nthe board.",
                             [](Image& img) {
                                 for (int c = 0; c < 3; ++c) Floor(img, CellX(c, 7) - 20, kRowY);
                                 On(img, CellX(0, 7) - 20, kRowY, "aniStar");
                                 On(img, CellX(1, 7) - 20, kRowY, "bomb");
                                 On(img, CellX(2, 7) - 20, kRowY, "seaurchin_blue");
                                 Sparkle(img, float(CellX(1, 7) + 12), float(kRowY + 32), 58, 0x60FFD24A);
                                 Floor(img, CellX(5, 7), kRowY);
                                 On(img, CellX(5, 7), kRowY, "groza");
                             }));
    pages.push_back(HelpPage(p, 7, "The clock",
                             "Click a clock piece for fifty more seconds on the\nlevel's clock. The faster you finish, "
                             "the better the\ncup and the bonus.",
                             [](Image& img) {
                                 Floor(img, CellX(2, 7), kRowY);
                                 On(img, CellX(2, 7), kRowY, "clock");
                                 Arrow(img, float(CellX(3, 7) + 4), float(kRowY + 32), float(CellX(4, 7) + 24), float(kRowY + 32));
                                 FillRounded(img, float(CellX(4, 7) + 30), float(kRowY + 16), 96, 32, 8, kGold, kGoldDark);
                                 FillRounded(img, float(CellX(4, 7) + 33), float(kRowY + 19), 90, 26, 6, 0xFF5AE06A, 0xFF2A9A3A);
                             }));
    pages.push_back(HelpPage(p, 8, "Keys, chests and the crab",
                             "Bring the crab beside a key to free it, then to the\nchest's inner side to open it. "
                             "Never blast the crab with\na bomb: that loses the level.",
                             [](Image& img) {
                                 const int xs[3] = {CellX(0, 3) - 60, CellX(1, 3), CellX(2, 3) + 60};
                                 for (int x : xs) Floor(img, x, kRowY);
                                 On(img, xs[0], kRowY, "key");
                                 img.Draw(Shrunk(CrabPicture(), 120, 56), xs[1] + 32 - 60, kRowY + 60 - 52);
                                 On(img, xs[2], kRowY, "sunduk", 1, 2);
                             }));
    return pages;
}

// ---- texts ----

void AddTexts(ResourceScript& t) {
    // Every kind of level starts its clock with the first click anywhere.
    t.Text("ClickField", "Click to start the clock");
    t.Text("LevelName", "Level %d: %s");
    for (int n = 1; n <= 80; ++n) {
        char key[32];
        std::snprintf(key, sizeof key, "LevelName_%02d", n);
        t.Text(key, LevelName(n - 1));
    }
    t.Text("Hint_Menu", "Main menu");
    t.Text("Hint_Pause", "Pause");
    t.Text("Hint_Help", "Help");
    t.Text("Hint_Settings", "Options");
    t.Text("Hint_Hint", "Hint");
    t.Text("Hint_Skip", "Skip level");
    t.Text("BronzeCup", "Bronze cup");
    t.Text("SilverCup", "Silver cup");
    t.Text("GoldCup", "Gold cup");
    t.Text("LevelScore", "Level score:");
    t.Text("TotalScore", "Total score:");
    t.Text("LevelTime2", "Time:");
    t.Text("TimeBonus", "Time bonus:");
    t.Text("TimeRecord", "A new time record!");
    t.Text("NoTimeRecord", "Best time held by");
    t.Text("ScoreRecord", "A new score record!");
    t.Text("NoScoreRecord", "Best score held by");
    t.Text("AchieveDolphin", "You earned a dolphin badge!");
    t.Text("AchieveSeahorse", "You earned a seahorse badge!");
    t.Text("AchieveSeastar", "You earned a sea star badge!");
    t.Text("AchieveTurtle", "You earned a turtle badge!");
    t.Text("AchieveTOP10", "You are number %d in the top ten!");
}

// A rising three-note chime for the result panel.
Pcm Chime() {
    std::vector<Note> notes;
    // MIDI notes of a C major chord, C5, E5, G5 and C6, starting 0.09 seconds apart.
    const int tune[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        notes.push_back({0.09f * i, 0.6f, MidiToHz(tune[i]), 0.22f, Wave::Sine});
    // A faint high C joins the last chord note at 0.27 seconds. It ends at 1.07, within the 1.2
    // passed to Render; longer notes would need that raised as well.
    notes.push_back({0.27f, 0.8f, MidiToHz(96), 0.06f, Wave::Triangle});
    return Render(notes, 1.2f, 22050, 1);
}

}  // namespace

bool AddPresentationContent(GameFolder& game, std::string* error) {
    Painters p;
    if (!MakePainters(&p, error)) return false;
    game.Script(Source::Script, kMainScript).Include("level_gui.zev");
    ResourceScript& gui = game.Script(Source::Script, "level_gui.zev");
    gui.Comment("The level's top bar, start banner, result panel and help pages.");

    AddPicture(game, gui, "guiGame", Bar(), 512, 0);
    AddPicture(game, gui, "guiButtonMenuN", Tab(false, false), 0, 36);
    AddPicture(game, gui, "guiButtonMenuHi", Tab(false, true), 0, 36);
    AddPicture(game, gui, "guiButtonPauseN", Tab(true, false), kCornerTabW, 36);
    AddPicture(game, gui, "guiButtonPauseHi", Tab(true, true), kCornerTabW, 36);
    for (bool lit : {false, true}) {
        const char* suffix = lit ? "Hi" : "N";
        AddPicture(game, gui, std::string("guiButtonHelp") + suffix,
                   RoundButton(lit, [&](Image& img, uint32_t) { HelpIcon(img, p); }), 0, 0);
        AddPicture(game, gui, std::string("guiButtonSettings") + suffix, RoundButton(lit, GearIcon), 0, 0);
        AddPicture(game, gui, std::string("guiButtonHint") + suffix, RoundButton(lit, MagnifierIcon), 0, 0);
        AddPicture(game, gui, std::string("guiButtonSkip") + suffix, RoundButton(lit, SkipIcon), 0, 0);
    }
    AddPicture(game, gui, "guiButtonEmpty", EmptyFrame(), 0, 0);
    AddPicture(game, gui, "guiButtonClear", RadialGlow(52, 0x30FFFFFF, 1.0f), 0, 0);
    AddPicture(game, gui, "RayGlow", Rays(128, 12, 0xFFFFFFFF), 64, 64);
    AddPicture(game, gui, "ToolTip", ToolTipBalloon(), 13, 9);
    // The bar draws the fill from x 510 and its glass from (500, 15): both
    // stand over the window.
    AddPicture(game, gui, "guiTimeScroll", GaugeFill(), 510 - kGaugeX, -kGaugeTop);
    AddPicture(game, gui, "guiTimeText", GaugeGlass(p), 500 - (kGaugeX - 4), 15);
    AddPicture(game, gui, "guiScoreText", ScoreLabel(p), 0, 0);

    const Image ready = Words(p.banner, "Get ready!", 12, 6);
    AddPicture(game, gui, "attention", ready, float(ready.Width() / 2), float(ready.Height() / 2));
    const Image go = Words(p.go, "GO!", 14, 6);
    AddPicture(game, gui, "go", go, float(go.Width() / 2), float(go.Height() / 2));

    AddPicture(game, gui, "guiResult", ResultPanel(), 360, 240);
    AddPicture(game, gui, "CupGold", Cup(0xFFFFE27A, 0xFFB07A1E), 0, 0);
    AddPicture(game, gui, "CupSilver", Cup(0xFFF4F8FC, 0xFF7E8A98), 0, 0);
    AddPicture(game, gui, "CupBronze", Cup(0xFFF0B07A, 0xFF8A4A20), 0, 0);
    const std::vector<Image> pages = HelpPages(p);
    for (size_t i = 0; i < pages.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "PuzzleHelp%02d", int(i) + 1);
        AddPicture(game, gui, name, pages[i], kPageHotX, kPageHotY);
    }
    game.AddFile(Source::Sound, "statistic.wav", EncodeWav16(Chime()));

    game.Script(Source::Script, kMainScript).Include("level_texts.zev");
    ResourceScript& texts = game.Script(Source::Lang, "level_texts.zev");
    texts.Comment("The level's HUD, panels and messages.");
    AddTexts(texts);
    return true;
}

}  // namespace contentgen
