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
#include "tools/contentgen/content/Content.h"
#include "tools/contentgen/content/PresentationArt.h"

namespace contentgen {

namespace {

using namespace art;

// Paints the level screen's pictures from code and registers them in the game folder, together
// with a sound and the English texts. AddPresentationContent drives it: it fills one Painters,
// calls the painting functions and passes their images to AddPicture under the names the script
// will hold. The fonts come first because making them is the one step given the error pointer, and
// nothing has been added to the game by then. The bar, the gauge's fill and its glass share the
// kGauge constants, so the opening and what belongs in it keep one size. Painting order matters
// throughout, since later shapes cover earlier ones.
struct Painters {
    RasterFont label;    // button and gauge labels
    RasterFont small;    // the gauge's word
    RasterFont banner;   // "Get ready!"
    RasterFont go;       // "GO!"
    // HelpIcon paints the Help button's question mark with this font too, so a new size or colour
    // here changes that button as well.
    RasterFont title;    // help page titles
    RasterFont body;     // help page text
};

// The && chain stops at the first font that fails. The later fonts are then never made, so on
// false the caller must not paint with p.
bool MakePainters(Painters* p, std::string* error) {
    return RasteriseFont({DefaultFontPath(true), 17, kGoldLight, 2, kNavy}, &p->label, error) &&
           RasteriseFont({DefaultFontPath(true), 10, 0xFFDFF4FF, 1, kNavy}, &p->small, error) &&
           RasteriseFont({SerifBold(), 54, kGoldLight, 3, kNavy}, &p->banner, error) &&
           RasteriseFont({SerifBold(), 104, 0xFFB8FF6A, 5, 0xFF0B3A1D}, &p->go, error) &&
           RasteriseFont({SerifBold(), 24, kGoldLight, 2, kNavy}, &p->title, error) &&
           RasteriseFont({DefaultFontPath(false), 16, 0xFFF4F0E0, 1, kNavy}, &p->body, error);
}

// ---- the top bar ----

// Centres of the Help and Settings sockets and the time gauge's window,
// where the bar is cut open for what is drawn beneath it.
constexpr float kHelpX = 110, kSettingsX = 916, kSocketY = 35, kSocketR = 22.5f;
// kGaugeX is the window's left edge, unlike the socket values, which are centres. The window runs
// from 462 to 558, so its middle is 510, the number the rivet loop in Bar uses.
constexpr float kGaugeX = 462, kGaugeW = 96, kGaugeH = 50;

// Works in layers: the gold shapes, then the blue ones a few pixels smaller, then the details, and
// the openings last. Painting plank, sockets and gauge bulge together in one colour merges them
// into a single outline, with no gold line across the joins.
Image Bar() {
    // The height of 66 holds the lowest gold: a socket's disc ends at 35 + 22.5 + 7 = 64.5 and the
    // gauge's bulge at -12 + 74 = 62. The plank starts at y = -18, which pushes its rounded upper
    // corners off the picture.
    Image img(1024, 66, 0);
    // The plank, rounded below (its top is the screen's top edge), with a
    // bulge round each socket and round the time gauge.
    FillRounded(img, 64, -18, 896, 64, 18, kGold, kGoldDark);
    // The gold disc is 7 pixels larger than the socket and the blue one below is 4 larger, which
    // leaves a rim of 3 pixels.
    for (float x : {kHelpX, kSettingsX}) img.FillCircle(x, kSocketY, kSocketR + 7, kGoldDark);
    FillRounded(img, kGaugeX - 9, -12, kGaugeW + 18, kGaugeH + 24, 14, kGold, kGoldDark);
    // The blue layer must follow the whole gold layer. Painted plank by bulge, the gold of the
    // next bulge would cover blue already laid down.
    FillRounded(img, 68, -18, 888, 60, 15, kSea, kDeep);
    for (float x : {kHelpX, kSettingsX}) img.FillCircle(x, kSocketY, kSocketR + 4, kDeep);
    FillRounded(img, kGaugeX - 5, -12, kGaugeW + 10, kGaugeH + 19, 11, kSea, kDeep);
    // A highlight along the top and a row of rivets.
    FillRounded(img, 150, 2, 724, 5, 2.5f, 0x50FFFFFF, 0x10FFFFFF);
    // The rivets run from x = 160 to 832 in steps of 48. Those within 70 pixels of the gauge's
    // middle are left out: 448, 496 and 544 drop out, while 400 and 592 stay.
    for (int x = 160; x < 880; x += 48)
        if (std::fabs(x - 510.0f) > 70) img.FillCircle(float(x), 38, 2.2f, 0xFFF2D27A);
    for (float x : {kHelpX, kSettingsX}) {
        // The cut has to come after the fills, or they would close the hole again. The ring
        // follows the cut, and its radius is one pixel larger so that it trims the hole's edge.
        CutCircle(img, x, kSocketY, kSocketR);
        img.Ring(x, kSocketY, kSocketR + 1.0f, 1.6f, kGoldLight);
    }
    // The opening reaches up to the picture's top edge. Its corner radius of 9 is repeated in
    // GaugeFill and GaugeGlass as a plain number, so the three must be changed together.
    CutRounded(img, kGaugeX, 0, kGaugeW, kGaugeH, 9);
    return img;
}

// The Menu and Pause tabs: half pills against the screen's left and right
// edge; the icon is three lines or two bars.
Image Tab(bool right, bool lit) {
    Image img(84, 72, 0);
    // The pill is 120 wide on a picture of 84, so one rounded end always falls outside. For the
    // left tab it covers -36 to 84 and loses its left end; for the right tab it covers 0 to 120
    // and loses its right end.
    const float x0 = right ? 0.0f : -36.0f;
    FillRounded(img, x0, 0, 120, 72, 36, lit ? 0xFFFFF6D8 : kGold, kGoldDark);
    FillRounded(img, x0 + 3, 3, 114, 66, 33, lit ? 0xFFFFD36A : kSea, lit ? 0xFFE0841C : kDeep);
    FillRounded(img, x0 + 18, 6, 84, 16, 8, 0x50FFFFFF, 0x08FFFFFF);
    // The ink swaps with the face: dark on the bright lit tab, light gold on the blue one, so the
    // icon stands out in both states.
    const uint32_t ink = lit ? kNavy : kGoldLight;
    // The side also picks the icon: the right tab is Pause with two bars, the left one Menu with
    // three lines.
    if (right) {
        FillRounded(img, 34, 22, 8, 28, 3, ink, ink);
        FillRounded(img, 48, 22, 8, 28, 3, ink, ink);
    } else {
        for (int i = 0; i < 3; ++i) FillRounded(img, 20, 23.0f + 11.0f * i, 38, 6, 3, ink, ink);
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

// What it draws is a magnifying glass: a ring for the lens and a handle to the lower right. The
// handle starts at (25, 25), about 8.5 pixels from the lens centre, which is the ring's own
// radius, so the two join.
void LampIcon(Image& img, uint32_t ink) {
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

// Paints the balloon twice, first in navy and then in paper colour 2 pixels smaller, so that the
// navy left showing becomes the outline.
Image ToolTipBalloon() {
    Image img(123, 62, 0);
    const uint32_t paper = 0xFFFFF8E6, paperLow = 0xFFEEDCB4;
    img.FillTriangle(7, 20, 31, 20, 13, 2, kNavy);
    FillRounded(img, 0, 16, 123, 46, 14, kNavy, kNavy);
    // This tail must follow the navy body. Its base at y = 21 reaches below the body's upper
    // outline (y = 16 to 18) and so covers that stretch of it; otherwise a dark line would part
    // the tail from the balloon.
    img.FillTriangle(10, 21, 28, 21, 13.5f, 6, paper);
    FillRounded(img, 2, 18, 119, 42, 12, paper, paperLow);
    return img;
}

// Has the same size and corner radius as the window cut into the bar. It is painted from white to
// gray and carries no hue of its own.
Image GaugeFill() {
    Image img(int(kGaugeW), int(kGaugeH), 0);
    FillRounded(img, 0, 0, kGaugeW, kGaugeH, 9, 0xFFFFFFFF, 0xFFB4B4B4);
    FillRounded(img, 6, 4, kGaugeW - 12, 9, 4.5f, 0x80FFFFFF, 0x20FFFFFF);
    // The six bubbles stand 15 pixels apart, at heights 40, 32, 24 and again 40, 32, 24, with
    // radii of 2 and 3 in turn. The last one ends at x = 87 + 3 = 90, inside the width of 96.
    for (int i = 0; i < 6; ++i) img.Ring(12.0f + i * 15.0f, 40.0f - (i % 3) * 8.0f, 2.0f + i % 2, 1.0f, 0x90FFFFFF);
    return img;
}

// The glass over the gauge, with its word above the clock's digits.
Image GaugeGlass(const Painters& p) {
    Image img(int(kGaugeW), int(kGaugeH) + 2, 0);
    // Frames rather than fills are used here, because the inside has to stay clear for the gauge
    // to show through.
    FrameRounded(img, 0, 0, kGaugeW, kGaugeH, 9, 3, kGold);
    FrameRounded(img, 3, 3, kGaugeW - 6, kGaugeH - 6, 6, 1, 0x70FFFFFF);
    FillRounded(img, 10, 5, 30, 5, 2.5f, 0x70FFFFFF, 0x30FFFFFF);
    PaintText(img, p.small, int(kGaugeW) / 2, 6, "TIME");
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

Image ResultPanel() {
    // AddPresentationContent registers this picture with the point (360, 240), which is half of
    // this size. Change the numbers there along with these.
    constexpr int w = 720, h = 480;
    Image img(w, h, 0);
    FillRounded(img, 0, 0, w, h, 28, 0xFFF2CC6A, 0xFFB07A26);
    FillRounded(img, 7, 7, w - 14, h - 14, 22, 0xF4215F8F, 0xF40C2A4C);
    FrameRounded(img, 14, 14, w - 28, h - 28, 17, 1.5f, 0x90BFE4FF);
    // A lighter band behind the score lines and a fine rule above the
    // record lines.
    FillRounded(img, 60, 140, 600, 130, 16, 0x28FFFFFF, 0x10FFFFFF);
    // The rule spans x = 120 to 600, which leaves 120 pixels on both sides of the 720 wide panel.
    img.FillRect(120, 292, 480, 2, 0x80F2D27A);
    // The left bubbles climb from the lower corner, (34, 446) to (64, 407), and the right ones
    // descend from the upper corner, (686, 36) to (656, 75). Both grow from radius 3 to 6 on the
    // way inward.
    for (int i = 0; i < 4; ++i) {
        img.Ring(34.0f + i * 10, float(h) - 34 - i * 13, 3.0f + i, 1.3f, 0x90DFF4FF);
        img.Ring(float(w) - 34 - i * 10, 36.0f + i * 13, 3.0f + i, 1.3f, 0x90DFF4FF);
    }
    // Shells in the top corners.
    for (float cx : {70.0f, float(w) - 70}) {
        for (int r = 0; r < 5; ++r) {
            // y grows downward, so negative angles point up. The five ribs run from -2.4 to -0.6
            // radians, and the middle one, at -1.5, is nearly upright, which makes the fan look
            // even.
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

constexpr int kPageW = 410, kPageH = 300;

// The pieces, drawn small and simply for the pictures of the pages.
void Piece(Image& img, float x, float y, int kind) {
    // The order of this table gives the kinds used in the help pages their colours. Kinds above 5
    // wrap round, so 6 is red again; a negative kind would index before the table.
    static const uint32_t colours[] = {0xFFE84A4A, 0xFF4AB8E8, 0xFF62D25A, 0xFFF2C94A, 0xFFB070E0, 0xFFF08AC0};
    const uint32_t c = colours[kind % 6];
    // A disc darkened by 45 percent and 2 pixels larger serves as the rim, so each colour brings
    // its own matching edge.
    img.FillCircle(x, y, 17, LerpArgb(c, 0xFF000000, 0.45f));
    img.FillCircle(x, y, 15, c);
    img.FillCircle(x - 5, y - 6, 5, 0x70FFFFFF);
}

// Like the other small pictures here, it takes its centre, not its corner, so a piece and its cell
// can share the same coordinates.
void Cell(Image& img, float x, float y, uint32_t top, uint32_t bottom) { FillRounded(img, x - 22, y - 22, 44, 44, 7, top, bottom); }
void GoldCell(Image& img, float x, float y) { Cell(img, x, y, 0xFFFFE27A, 0xFFC08A1E); }
// The gold goes down first because both ice colours are partly transparent and let it shine
// through.
void IceCell(Image& img, float x, float y) {
    GoldCell(img, x, y);
    FillRounded(img, x - 22, y - 22, 44, 44, 7, 0xA0DFF6FF, 0x8096D4F2);
    ThickLine(img, x - 14, y - 10, x - 2, y + 4, 1.6f, 0xC0FFFFFF);
}
void Stone(Image& img, float x, float y) {
    Cell(img, x, y, 0xFF9A9A92, 0xFF5E5C56);
    ThickLine(img, x - 12, y - 16, x + 2, y + 2, 2, 0xFF3C3A36);
    ThickLine(img, x + 2, y + 2, x + 14, y - 6, 2, 0xFF3C3A36);
}
// Three links 13 pixels apart and slightly slanted. Being 16 pixels across, they overlap. Call
// this after Piece, or the piece hides them.
void Chain(Image& img, float x, float y) {
    for (int i = -1; i <= 1; ++i) img.Ring(x + i * 13.0f, y + i * 4.0f, 8, 3, 0xFFCFD6DE);
}
void Bomb(Image& img, float x, float y) {
    img.FillCircle(x, y + 3, 15, 0xFF202428);
    img.FillCircle(x - 5, y - 2, 4, 0x70FFFFFF);
    ThickLine(img, x + 8, y - 9, x + 14, y - 17, 3, 0xFF8A5A1A);
    Sparkle(img, x + 15, y - 18, 7, 0xFFFFD24A);
}
void Bolt(Image& img, float x, float y) {
    img.FillCircle(x, y, 17, 0xFF4A2A8A);
    img.FillTriangle(x + 2, y - 15, x - 8, y + 2, x + 1, y + 1, 0xFFFFE84A);
    img.FillTriangle(x - 1, y - 1, x + 8, y - 2, x - 3, y + 16, 0xFFFFE84A);
}
void Clock(Image& img, float x, float y) {
    img.FillCircle(x, y, 17, 0xFFE2B24C);
    img.FillCircle(x, y, 14, 0xFFFFFBEA);
    ThickLine(img, x, y, x, y - 10, 2.4f, kNavy);
    ThickLine(img, x, y, x + 7, y + 3, 2.4f, kNavy);
}
// Six discs a sixth of a turn apart blend from red to blue. Dividing by 5 rather than 6 lets the
// last disc reach the full blue.
void Wildcard(Image& img, float x, float y) {
    for (int i = 0; i < 6; ++i) {
        const float a = float(i) * 1.0471976f;
        img.FillCircle(x + 9 * std::cos(a), y + 9 * std::sin(a), 8.5f, LerpArgb(0xFFE84A4A, 0xFF4AB8E8, i / 5.0f));
    }
    Sparkle(img, x, y, 11, 0xFFFFFFFF);
}
void Key(Image& img, float x, float y) {
    img.Ring(x - 8, y, 7, 3.5f, 0xFFF2C94A);
    ThickLine(img, x - 1, y, x + 16, y, 4, 0xFFF2C94A);
    ThickLine(img, x + 12, y, x + 12, y + 7, 3, 0xFFF2C94A);
}
void Chest(Image& img, float x, float y) {
    FillRounded(img, x - 19, y - 12, 38, 28, 4, 0xFFB0702A, 0xFF6A3C12);
    FillRounded(img, x - 20, y - 18, 40, 12, 5, 0xFFC8843A, 0xFF8A4E1A);
    // FillRect takes whole pixels, hence the casts, while the rounded shapes accept fractions.
    img.FillRect(int(x) - 3, int(y) - 8, 6, 9, 0xFFF2C94A);
}
// The loop draws the left and right halves by flipping the sign of s. The body comes last and
// hides the inner ends of the legs, which start 10 pixels from the centre while the body reaches
// 15.
void Crab(Image& img, float x, float y) {
    for (int s : {-1, 1}) {
        ThickLine(img, x + s * 10.0f, y + 4, x + s * 22.0f, y + 12, 3, 0xFFC8381E);
        img.FillCircle(x + s * 20.0f, y - 8, 6, 0xFFE8502E);
        img.FillCircle(x + s * 6.0f, y - 13, 3.5f, 0xFFFFFFFF);
        img.FillCircle(x + s * 6.0f, y - 13, 1.6f, 0xFF101010);
    }
    FillRounded(img, x - 15, y - 8, 30, 20, 10, 0xFFF26A42, 0xFFB83018);
}
// The shaft ends at (x1, y1), but the head's tip lies 10 pixels further on, so callers must stop
// short of their target. An arrow from (126, 113) to (150, 113) has its tip at x = 160 and its
// barbs at about x = 145, 6.5 pixels above and below the line.
void Arrow(Image& img, float x0, float y0, float x1, float y1) {
    ThickLine(img, x0, y0, x1, y1, 5, 0xE0FFFFFF);
    const float a = std::atan2(y1 - y0, x1 - x0);
    img.FillTriangle(x1 + 10 * std::cos(a), y1 + 10 * std::sin(a), x1 + 8 * std::cos(a + 2.2f),
                     y1 + 8 * std::sin(a + 2.2f), x1 + 8 * std::cos(a - 2.2f), y1 + 8 * std::sin(a - 2.2f),
                     0xE0FFFFFF);
}

// A page: its title, a picture drawn by art in the band below it, and its
// text at the bottom.
template <typename Art>
Image HelpPage(const Painters& p, int number, const std::string& title, const std::string& text, Art art) {
    Image img(kPageW, kPageH, 0);
    FillRounded(img, 0, 0, kPageW, kPageH, 16, 0xC0173F66, 0xC00A2440);
    FrameRounded(img, 0, 0, kPageW, kPageH, 16, 2, 0xA0F2D27A);
    PaintText(img, p.title, kPageW / 2, 10, title);
    // The band covers x = 30 to 380 and y = 48 to 178, so its middle is y = 113, the height at
    // which most pictures are centred. The art callback gets the whole page and its coordinates,
    // so it has to keep within the band itself.
    FillRounded(img, 30, 48, kPageW - 60, 130, 12, 0x40000000, 0x20000000);
    art(img);
    PaintText(img, p.body, kPageW / 2, 190, text);
    char folio[16];
    // The total of 8 is written out here, so adding or removing a page in HelpPages means changing
    // it too.
    std::snprintf(folio, sizeof folio, "%d / 8", number);
    PaintText(img, p.body, kPageW - 34, kPageH - 26, folio);
    return img;
}

// A page's place in the vector decides its picture name, PuzzleHelp01 onward, while the number
// passed to HelpPage is what the page prints. The two must stay in step when pages are moved.
std::vector<Image> HelpPages(const Painters& p) {
    std::vector<Image> pages;
    pages.push_back(HelpPage(p, 1, "Link the pieces",
                             "Hold the left button on a piece and drag\nthrough its neighbours of the same kind,\n"
                             "in any of eight directions. Let go to\ncollect a chain of three or more.",
                             [](Image& img) {
                                 // The arrows below follow the zeros of this table in a zigzag:
                                 // columns 1 and 3 of the first row, columns 2 and 4 of the
                                 // second. Their coordinates are written by hand, so a change to
                                 // the kinds must be matched there.
                                 const int kinds[3][6] = {{1, 0, 2, 0, 3, 4}, {0, 2, 0, 1, 0, 3}, {4, 0, 3, 2, 1, 0}};
                                 for (int r = 0; r < 3; ++r)
                                     for (int c = 0; c < 6; ++c) Piece(img, 80.0f + c * 50, 73.0f + r * 40, kinds[r][c]);
                                 Arrow(img, 130, 73, 180, 113);
                                 Arrow(img, 180, 113, 230, 73);
                                 Arrow(img, 230, 73, 280, 113);
                             }));
    pages.push_back(HelpPage(p, 2, "Clear the gold",
                             "Collect the pieces that stand on gold.\nThe level is won when no gold is left.\n"
                             "Gold under ice takes two chains, and\nsome gold hides a pearl for the sea.",
                             [](Image& img) {
                                 GoldCell(img, 120, 113);
                                 Piece(img, 120, 113, 2);
                                 IceCell(img, 205, 113);
                                 Piece(img, 205, 113, 0);
                                 GoldCell(img, 290, 113);
                                 img.FillCircle(290, 113, 12, 0xFFF4F0FA);
                                 img.FillCircle(286, 108, 4, 0xFFFFFFFF);
                             }));
    pages.push_back(HelpPage(p, 3, "Long chains",
                             "Chains of six pieces or more earn praise\nand extra points. The clock starts with\n"
                             "your first click: keep an eye on the bar\nat the top of the screen.",
                             [](Image& img) {
                                 for (int i = 0; i < 7; ++i) Piece(img, 70.0f + i * 45, 113.0f - (i % 2) * 30, 1);
                                 // Six arrows join seven pieces. Each stops 11 pixels short in x
                                 // and 6 in y to leave room for its head: the first runs from (70,
                                 // 113) to (104, 89), and its tip then lands near the next piece's
                                 // centre at (115, 83).
                                 for (int i = 0; i < 6; ++i)
                                     Arrow(img, 70.0f + i * 45, 113.0f - (i % 2) * 30, 104.0f + i * 45,
                                           113.0f - ((i + 1) % 2) * 30 + ((i % 2) ? -6.0f : 6.0f));
                             }));
    pages.push_back(HelpPage(p, 4, "Chains and stones",
                             "A chained piece loses one link each time\nit is in your chain. Pieces in stone\n"
                             "cannot be linked: a chain beside the stone\ncracks it, and turns boxes into pieces.",
                             [](Image& img) {
                                 Piece(img, 130, 113, 3);
                                 Chain(img, 130, 113);
                                 Stone(img, 220, 113);
                                 Cell(img, 300, 113, 0xFFC8944A, 0xFF7A5222);
                                 ThickLine(img, 280, 93, 320, 133, 3, 0xFF5A3A12);
                                 ThickLine(img, 320, 93, 280, 133, 3, 0xFF5A3A12);
                             }));
    pages.push_back(HelpPage(p, 5, "Wildcards",
                             "The rainbow wildcard joins a chain of any\nkind. Jellyfish, coins and shells leave\n"
                             "the board for the sea when you collect\nthem.",
                             [](Image& img) {
                                 Piece(img, 110, 113, 4);
                                 Wildcard(img, 170, 113);
                                 Piece(img, 230, 113, 4);
                                 Arrow(img, 126, 113, 150, 113);
                                 Arrow(img, 188, 113, 212, 113);
                                 img.FillCircle(310, 100, 14, 0xC0E0A0FF);
                                 for (int i = 0; i < 4; ++i)
                                     ThickLine(img, 302.0f + i * 5, 110, 300.0f + i * 6, 135, 2, 0xC0E0A0FF);
                             }));
    pages.push_back(HelpPage(p, 6, "Bombs and lightning",
                             "Click a bomb to blast the pieces beside\nit. Click the lightning to strike up to\n"
                             "fifteen pieces anywhere on the board.",
                             [](Image& img) {
                                 // The glow of the blast has to be painted before the bomb, or it
                                 // would lie over it.
                                 Sparkle(img, 140, 113, 44, 0x50FFD24A);
                                 Bomb(img, 140, 113);
                                 Bolt(img, 270, 113);
                                 ThickLine(img, 270, 113, 330, 70, 2, 0xC0FFFFAA);
                                 ThickLine(img, 270, 113, 340, 140, 2, 0xC0FFFFAA);
                             }));
    pages.push_back(HelpPage(p, 7, "The clock",
                             "Click a clock piece for fifty more seconds\non the level's clock. The faster you\n"
                             "finish, the better the cup and the bonus.",
                             [](Image& img) {
                                 Clock(img, 160, 113);
                                 Arrow(img, 185, 100, 240, 75);
                                 img.FillRect(250, 62, 80, 22, 0xFF62D25A);
                                 // The frame is 2 pixels larger than the bar on all sides, so it
                                 // surrounds the green instead of covering it.
                                 FrameRounded(img, 248, 60, 84, 26, 6, 2, 0xFFE2B24C);
                             }));
    pages.push_back(HelpPage(p, 8, "Keys, chests and the crab",
                             "Bring the crab beside a key to free it,\nthen to the chest's inner side to open it.\n"
                             "Never blast the crab with a bomb: that\nloses the level.",
                             [](Image& img) {
                                 Key(img, 110, 113);
                                 Crab(img, 200, 113);
                                 Chest(img, 290, 113);
                             }));
    return pages;
}

// ---- texts ----

std::string LevelName(int n) {
    static const char* places[] = {"Reef",  "Lagoon", "Grotto", "Shoal",   "Kelp Forest", "Trench",
                                   "Cove",  "Shallows", "Wreck", "Atoll", "Sandbar",     "Deep"};
    static const char* kinds[] = {"Coral", "Pearl", "Sunlit", "Misty",  "Amber",  "Silver", "Hidden",
                                  "Quiet", "Sapphire", "Old", "Windy", "Starry", "Emerald", "Whispering"};
    constexpr int nk = sizeof kinds / sizeof kinds[0], np = sizeof places / sizeof places[0];
    // n counts from 0 and must not be negative. Steps of 5 and 7 share no factor with the table
    // lengths 14 and 12, so neighbouring levels get different words. For n = 13, 65 % 14 = 9 gives
    // "Old" and (91 + 1) % 12 = 8 gives "Wreck". Names can repeat, as n = 0 and n = 56 both give
    // "Coral Reef", so tell levels apart by key. A new table length changes the existing names.
    return std::string(kinds[(n * 5) % nk]) + " " + places[(n * 7 + n / 12) % np];
}

void AddTexts(ResourceScript& t) {
    t.Text("ClickField", "Click the board to start the clock");
    // A format, not a finished text: the number comes first and the name second, and a translation
    // has to keep that order.
    t.Text("LevelName", "Level %d: %s");
    // Keys count from 1 and LevelName from 0, hence the n - 1. The key has at least two digits, so
    // level 7 is "LevelName_07".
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

// Returns false only when a font cannot be made, and the game folder is still untouched then.
bool AddPresentationContent(GameFolder& game, std::string* error) {
    Painters p;
    if (!MakePainters(&p, error)) return false;
    game.Script(Source::Script, kMainScript).Include("level_gui.zev");
    ResourceScript& gui = game.Script(Source::Script, "level_gui.zev");
    gui.Comment("The level's top bar, start banner, result panel and help pages.");

    // The last two numbers are a point in the picture: (512, 0) is the middle of the bar's top
    // edge, and the tabs use the middle of the screen edge they lean on. They depend on the
    // picture's size and must follow it.
    AddPicture(game, gui, "guiGame", Bar(), 512, 0);
    AddPicture(game, gui, "guiButtonMenuN", Tab(false, false), 0, 36);
    AddPicture(game, gui, "guiButtonMenuHi", Tab(false, true), 0, 36);
    AddPicture(game, gui, "guiButtonPauseN", Tab(true, false), 84, 36);
    AddPicture(game, gui, "guiButtonPauseHi", Tab(true, true), 84, 36);
    // Registers the unlit and lit pictures of four buttons under one name with the ending N or Hi,
    // the same endings the two tabs above spell out.
    for (bool lit : {false, true}) {
        const char* suffix = lit ? "Hi" : "N";
        // The lambda ignores the ink because the title font brings its own colours. It may hold p
        // by reference, since RoundButton calls it before returning.
        AddPicture(game, gui, std::string("guiButtonHelp") + suffix,
                   RoundButton(lit, [&](Image& img, uint32_t) { HelpIcon(img, p); }), 0, 0);
        AddPicture(game, gui, std::string("guiButtonSettings") + suffix, RoundButton(lit, GearIcon), 0, 0);
        AddPicture(game, gui, std::string("guiButtonHint") + suffix, RoundButton(lit, LampIcon), 0, 0);
        AddPicture(game, gui, std::string("guiButtonSkip") + suffix, RoundButton(lit, SkipIcon), 0, 0);
    }
    AddPicture(game, gui, "guiButtonEmpty", EmptyFrame(), 0, 0);
    AddPicture(game, gui, "guiButtonClear", RadialGlow(52, 0x30FFFFFF, 1.0f), 0, 0);
    AddPicture(game, gui, "RayGlow", Rays(128, 12, 0xFFFFFFFF), 64, 64);
    AddPicture(game, gui, "ToolTip", ToolTipBalloon(), 13, 9);
    AddPicture(game, gui, "guiTimeScroll", GaugeFill(), kGaugeW / 2 - 2, 0);
    AddPicture(game, gui, "guiTimeText", GaugeGlass(p), 38, 15);
    AddPicture(game, gui, "guiScoreText", ScoreLabel(p), 0, 0);

    const Image ready = Words(p.banner, "Get ready!", 12, 6);
    // The banner's size depends on its font, so its middle is computed here. The division is in
    // whole numbers and keeps the point on a full pixel: a width of 301 would give 150.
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
        AddPicture(game, gui, name, pages[i], 0, 0);
    }
    game.AddFile(Source::Sound, "statistic.wav", EncodeWav16(Chime()));

    game.Script(Source::Script, kMainScript).Include("level_texts.zev");
    // The texts go to the language source, while the line that includes them goes into the main
    // script. The file name has to be the same in both calls.
    ResourceScript& texts = game.Script(Source::Lang, "level_texts.zev");
    texts.Comment("The level's HUD, panels and messages.");
    AddTexts(texts);
    return true;
}

}  // namespace contentgen
