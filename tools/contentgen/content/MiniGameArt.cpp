/*
 * Paints mini-game pictures from plain shapes: two scenes, a frame, tray and arrow, a sail,
 * fourteen small items and an opening shell. Every picture is built on a new Image, mostly back to
 * front, so the order of the drawing calls decides what covers what. The island and reef scenes
 * are finished pictures, while the ghost, finished and cut-piece functions take such a picture by
 * const reference and derive a new one from it. Scattered details come from fixed modulo sums
 * rather than random numbers, so each run paints the same pixels. The only thing kept between
 * calls is the constant table of items.
 */
#include "tools/contentgen/content/MiniGameArt.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "tools/contentgen/Shapes.h"
#include "tools/contentgen/content/TextRoom.h"

namespace contentgen::minigame {

namespace {

constexpr float kPi = 3.1415927f;

// Scales only the alpha byte and leaves red, green and blue alone. The factor is held to 0..1, so
// the result can't overflow the byte: 0xFFF6EEF8 at 0.4 becomes alpha 102 with the same colour.
uint32_t Fade(uint32_t colour, float a) {
    return Argb(int(std::clamp(a, 0.0f, 1.0f) * float(colour >> 24)), int(colour >> 16 & 0xFF),
                int(colour >> 8 & 0xFF), int(colour & 0xFF));
}

// Both radii must be above zero, since each pixel's offset is divided by them. A caller whose
// ellipse shrinks toward nothing has to keep a minimum, as ShellLid does with 1.5.
void FillEllipse(Image& img, float cx, float cy, float rx, float ry, uint32_t argb) {
    for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
        for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
            const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            // Distance in units of the ellipse itself: 0 at the centre, 1 on the outline, whatever
            // the two radii are.
            const float d = std::sqrt(dx * dx + dy * dy);
            // One pixel of soft edge, measured along the smaller radius.
            const float edge = (1.0f - d) * std::min(rx, ry);
            // The edge is one pixel soft only where the smaller radius points. With radii 53 and
            // 16, coverage grows by 16/53 a pixel along the long axis, so the two tips fade over
            // about three pixels.
            if (edge > 0.0f) img.Blend(x, y, argb, std::min(1.0f, edge));
        }
}

// The corners must be given in order round the outline. The cut runs from the first to the third,
// so swapping two neighbours would fold the shape into a bow tie.
void FillQuad(Image& img, float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
              uint32_t argb) {
    img.FillTriangle(x0, y0, x1, y1, x2, y2, argb);
    img.FillTriangle(x0, y0, x2, y2, x3, y3, argb);
}

// A small fish facing right, centred at (cx, cy), length 2r.
void Fish(Image& img, float cx, float cy, float r, uint32_t body, uint32_t fin) {
    // The tail goes in first, because its point at 0.7r lies under the body, which hides the join.
    // It also reaches farther than the body does: a fish of r = 20 takes 26 pixels left of its
    // centre but 20 right of it.
    img.FillTriangle(cx - r * 0.7f, cy, cx - r * 1.3f, cy - r * 0.6f, cx - r * 1.3f, cy + r * 0.6f, fin);
    FillEllipse(img, cx, cy, r, r * 0.55f, body);
    img.FillTriangle(cx - r * 0.1f, cy - r * 0.45f, cx + r * 0.4f, cy - r * 0.45f, cx, cy - r * 0.85f, fin);
    img.FillCircle(cx + r * 0.55f, cy - r * 0.12f, r * 0.13f, 0xFFFFFFFF);
    img.FillCircle(cx + r * 0.58f, cy - r * 0.12f, r * 0.07f, 0xFF101018);
}

void Cloud(Image& img, float cx, float cy, float r) {
    // Offsets and sizes are in units of r, so one list serves clouds of every size. Only the first
    // entry names std::tuple: the list's type is deduced from it and the bare braces convert to
    // that, so whichever entry stands first must carry the name.
    for (const auto& [dx, dy, s] : {std::tuple{-1.2f, 0.2f, 0.7f}, {0.0f, 0.0f, 1.0f}, {1.1f, 0.25f, 0.75f},
                                    {0.5f, -0.45f, 0.7f}, {-0.6f, -0.3f, 0.6f}})
        img.FillCircle(cx + dx * r, cy + dy * r, s * r, 0xF0FFFFFF);
}

void PalmTree(Image& img, float baseX, float baseY) {
    // A trunk leaning right in segments, then fronds fanning from its top.
    float x = baseX, y = baseY;
    // Nine steps climb 16 pixels each and drift right by 4.0 up to 10.4, so the trunk bends more
    // toward its top. x and y end 64.8 right of the base and 144 above it, and the fronds and nuts
    // hang from that point.
    for (int i = 0; i < 9; ++i) {
        const float nx = x + 4.0f + float(i) * 0.8f, ny = y - 16.0f;
        ThickLine(img, x, y, nx, ny, 12.0f - float(i) * 0.5f, i % 2 ? 0xFF8A5A2A : 0xFF9C6A36);
        x = nx;
        y = ny;
    }
    for (int f = 0; f < 7; ++f) {
        // Angles run from -pi to 0, the upper half circle, because y grows downward. The added 22
        // makes the outer fronds droop: the first ends 62 left of the top and 22 below it, the
        // middle one 12 above it.
        const float a = -kPi + float(f) * kPi / 6.0f;
        const float ex = x + 62.0f * std::cos(a), ey = y + 34.0f * std::sin(a) + 22.0f;
        // The bend lies halfway across and 10 pixels above the higher end, which gives an arch
        // from two straight strokes. For the first frond that is 31 left of the top and 10 above
        // it. The second stroke must start at exactly this point or the frond breaks.
        ThickLine(img, x, y, (x + ex) / 2.0f, std::min(y, ey) - 10.0f, 9.0f, 0xFF2E8C3A);
        ThickLine(img, (x + ex) / 2.0f, std::min(y, ey) - 10.0f, ex, ey, 6.0f, 0xFF3FA84A);
    }
    for (float dx : {-6.0f, 4.0f, 0.0f}) img.FillCircle(x + dx, y + 6.0f, 5.5f, 0xFF6B4220);
}

}  // namespace

// Most positions are fixed pixels, while the sky, sea and wave spread use kPictureW and kPictureH.
// Changing the picture's size therefore stretches the water but leaves the island, boat and sun
// where they are.
Image IslandPicture() {
    Image img(kPictureW, kPictureH, 0);
    img.VerticalGradient(0, 0, kPictureW, 230, 0xFF6EC6FF, 0xFFCDEEFF);
    img.FillCircle(620, 82, 62, 0x40FFF6B0);
    img.FillCircle(620, 82, 44, 0xFFFFE36A);
    img.FillCircle(612, 74, 30, 0xFFFFF2A8);
    Cloud(img, 150, 70, 26);
    Cloud(img, 390, 46, 20);
    Cloud(img, 700, 160, 16);
    for (const auto& [bx, by] : {std::pair{300.0f, 110.0f}, {330.0f, 96.0f}, {470.0f, 128.0f}}) {
        ThickLine(img, bx - 9, by - 4, bx, by + 2, 2.2f, 0xFF30384A);
        ThickLine(img, bx, by + 2, bx + 9, by - 4, 2.2f, 0xFF30384A);
    }
    // The sea with its far line, wave crests and a sandy island.
    img.VerticalGradient(0, 230, kPictureW, kPictureH - 230, 0xFF2AB0D6, 0xFF0B4F8E);
    img.FillRect(0, 229, kPictureW, 3, 0xFFBFEFFF);
    // Multiplying by 97 and 53 and taking the remainder scatters the crests without a random
    // generator. Heights stay within 250 to 409, so no crest rises into the sky; the fourth (i =
    // 3) lies at 250 + 159 = 409. The island comes later and covers those that fall on it.
    for (int i = 0; i < 26; ++i) {
        const float wx = float((i * 97) % kPictureW), wy = 250.0f + float((i * 53) % 160);
        ThickLine(img, wx, wy, wx + 22, wy - 3, 2.5f, 0x90FFFFFF);
    }
    // The darker, larger ellipse is set 10 pixels lower, so it shows as a rim round the pale sand,
    // widest at the front.
    FillEllipse(img, 230, 318, 190, 46, 0xFFE9C77D);
    FillEllipse(img, 230, 308, 160, 30, 0xFFF5DA98);
    img.FillTriangle(120, 300, 210, 205, 300, 300, 0xFF4E9A48);
    img.FillTriangle(170, 300, 240, 235, 330, 300, 0xFF3C8240);
    PalmTree(img, 300, 306);
    PalmTree(img, 110, 310);
    // A sailing boat on the right.
    FillQuad(img, 500, 282, 620, 282, 600, 306, 520, 306, 0xFF8A3E24);
    img.FillRect(500, 280, 120, 4, 0xFFB8663A);
    img.FillRect(557, 160, 5, 122, 0xFF5A3A22);
    img.FillTriangle(564, 166, 564, 270, 634, 270, 0xFFFFFFFF);
    img.FillTriangle(554, 178, 554, 270, 508, 270, 0xFFF0F0F0);
    img.FillTriangle(562, 150, 562, 162, 584, 156, 0xFFE0403A);
    Fish(img, 420, 380, 18, 0xFFFF9A3A, 0xFFE0602A);
    Fish(img, 660, 360, 14, 0xFFFFE04A, 0xFFE0A02A);
    return img;
}

Image ReefPicture() {
    Image img(kPictureW, kPictureH, 0);
    img.VerticalGradient(0, 0, kPictureW, kPictureH, 0xFF1EA6C8, 0xFF0A2E5E);
    // Light from above.
    for (int i = 0; i < 6; ++i) {
        // The shafts lean right and end at y 330, 20 pixels short of the sand painted next, so
        // their tips stay in the water.
        const float x = 60.0f + float(i) * 130.0f;
        img.FillTriangle(x, 0, x + 50, 0, x + 130, 330, 0x22FFFFFF);
    }
    img.VerticalGradient(0, 350, kPictureW, kPictureH - 350, 0xFFD8B878, 0xFFA88850);
    for (int i = 0; i < 40; ++i)
        img.FillCircle(float((i * 131) % kPictureW), 360.0f + float((i * 37) % 60), 2.0f, 0x60FFFFFF);
    // Corals: branching fans and round brain corals.
    const struct {
        float x, y;
        uint32_t colour;
    } fans[] = {{80, 360, 0xFFFF6A8A}, {240, 365, 0xFFFFA040}, {600, 358, 0xFFC06AFF}, {700, 366, 0xFFFF6A8A}};
    for (const auto& f : fans)
        for (int b = 0; b < 5; ++b) {
            // Five branches spread round straight up (-pi/2) in steps of 0.32 radians, so the
            // outer ones lean 0.64, about 37 degrees. The reach is 70 across but 80 upward, which
            // makes the fan a little taller than round.
            const float a = -kPi / 2.0f + (float(b) - 2.0f) * 0.32f;
            const float ex = f.x + 70.0f * std::cos(a), ey = f.y + 80.0f * std::sin(a);
            ThickLine(img, f.x, f.y, ex, ey, 8.0f, f.colour);
            img.FillCircle(ex, ey, 6.0f, f.colour);
        }
    for (const auto& [x, y, r] : {std::tuple{160.0f, 372.0f, 30.0f}, {420.0f, 378.0f, 36.0f}, {520.0f, 384.0f, 24.0f}}) {
        img.FillCircle(x, y, r, 0xFF6AC060);
        for (int k = 1; k < 4; ++k) img.Ring(x, y, r * float(k) / 4.0f, 2.0f, 0xFF3E8C40);
    }
    // Each weed is a chain of six strokes from y 400 up to 220. A stroke ends at sin(s + 1),
    // exactly where the next begins, so the stem has no gaps; changing one end's formula means
    // changing the other's.
    for (float x : {30.0f, 330.0f, 660.0f, 740.0f})
        for (int s = 0; s < 6; ++s)
            ThickLine(img, x + 10.0f * std::sin(float(s)), 400.0f - 30.0f * float(s), x + 10.0f * std::sin(float(s + 1)),
                      370.0f - 30.0f * float(s), 7.0f, 0xFF2E9A4A);
    // A turtle gliding across, and a school of fish.
    FillEllipse(img, 360, 170, 70, 46, 0xFF4E8A3A);
    for (const auto& [dx, dy] : {std::pair{-28.0f, -14.0f}, {0.0f, -20.0f}, {28.0f, -14.0f}, {-20.0f, 14.0f}, {20.0f, 14.0f}})
        img.FillCircle(360 + dx, 170 + dy, 13.0f, 0xFF6FAE4E);
    FillEllipse(img, 446, 160, 24, 16, 0xFF8CC06A);
    img.FillCircle(456, 154, 3.5f, 0xFF101018);
    FillQuad(img, 320, 200, 350, 206, 310, 250, 290, 240, 0xFF8CC06A);
    FillQuad(img, 380, 134, 410, 130, 430, 90, 404, 92, 0xFF8CC06A);
    // Columns repeat every three fish while the height keeps growing by 22, so the school forms
    // slanting rows, from (540, 90) to (540, 222).
    for (int i = 0; i < 7; ++i) Fish(img, 540.0f + float(i % 3) * 46.0f, 90.0f + float(i) * 22.0f, 14, 0xFFFFD23A, 0xFF3A6AD0);
    Fish(img, 150, 240, 24, 0xFFFF7A3A, 0xFFFFFFFF);
    Fish(img, 240, 110, 16, 0xFFB060FF, 0xFF7030C0);
    for (int i = 0; i < 12; ++i)
        img.Ring(470.0f + float(i % 4) * 7.0f, 300.0f - float(i) * 22.0f, 3.0f + float(i % 3), 1.2f, 0xA0FFFFFF);
    // A starfish on the sand.
    for (int k = 0; k < 5; ++k) {
        // Five arms 72 degrees apart, the first pointing up. Each is a kite of two triangles that
        // share the line from centre to tip: the tip is 26 pixels out, the shoulders 10.4 out and
        // 0.5 radians to either side.
        const float a = -kPi / 2.0f + float(k) * 2.0f * kPi / 5.0f;
        img.FillTriangle(290, 395, 290 + 26 * std::cos(a - 0.5f) * 0.4f, 395 + 26 * std::sin(a - 0.5f) * 0.4f,
                         290 + 26 * std::cos(a), 395 + 26 * std::sin(a), 0xFFFF8A3A);
        img.FillTriangle(290, 395, 290 + 26 * std::cos(a + 0.5f) * 0.4f, 395 + 26 * std::sin(a + 0.5f) * 0.4f,
                         290 + 26 * std::cos(a), 395 + 26 * std::sin(a), 0xFFFF8A3A);
    }
    return img;
}

// columns and rows hold sizes, not positions. The lines match the pieces only when these are the
// sizes the pieces are cut to.
Image GhostPicture(const Image& picture, const std::vector<int>& columns, const std::vector<int>& rows) {
    Image img(picture.Width(), picture.Height(), 0);
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            const uint32_t c = picture.At(x, y);
            // Weights of 3, 6 and 1 tenths stand for the eye's greater sense of green; they add up
            // to ten, so white stays 255. The picture's own alpha is dropped and the ghost is
            // opaque.
            const int grey = (int(c >> 16 & 0xFF) * 3 + int(c >> 8 & 0xFF) * 6 + int(c & 0xFF)) / 10;
            img.Set(x, y, LerpArgb(Argb(255, grey, grey, grey), 0xFF1A3450, 0.55f));
        }
    int x = 0;
    // The argument itself moves x on, so each line lies at the running sum: widths 100, 150, 150
    // give lines at 100 and 250. The last width gets none, since it ends at the picture's edge.
    // Comparing i + 1 also keeps an empty list from wrapping round, as size() - 1 would.
    for (size_t i = 0; i + 1 < columns.size(); ++i) img.FillRect(x += columns[i], 0, 1, img.Height(), 0x80FFFFFF);
    int y = 0;
    for (size_t i = 0; i + 1 < rows.size(); ++i) img.FillRect(0, y += rows[i], img.Width(), 1, 0x80FFFFFF);
    return img;
}

Image FinishedPicture(const Image& picture) {
    Image img = picture;
    const float cx = img.Width() / 2.0f, cy = img.Height() / 2.0f;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            // Brighter toward the middle, as if lit.
            const float d = std::hypot((x - cx) / cx, (y - cy) / cy);
            // White is laid on at 0.18 in the centre, 0.09 halfway to an edge and nothing at the
            // middle of each edge. Toward the corners d passes 1, and the maximum keeps the weight
            // from going negative.
            img.Blend(x, y, 0xFFFFFFFF, std::max(0.0f, 0.18f * (1.0f - d)));
        }
    return img;
}

Image CutPiece(const Image& picture, int x0, int y0, int w, int h) {
    Image piece(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) piece.Set(x, y, picture.At(x0 + x, y0 + y));
    // The light and dark frames are painted over the piece's own outer two pixels, not round it.
    // The piece so keeps its exact w by h size and neighbours fit without a gap.
    piece.FrameRect(0, 0, w, h, 1, 0xC0FFFFFF);
    piece.FrameRect(1, 1, w - 2, h - 2, 1, 0x60202030);
    return piece;
}

// Every stroke spans the full 32 pixels and nothing varies along x, so copies laid side by side
// show no seam. A detail added at one spot would repeat along the whole frame.
Image FrameBorder() {
    Image img(32, 12, 0);
    img.VerticalGradient(0, 0, 32, 12, 0xFFFFE9A8, 0xFF8A5A1A);
    img.FillRect(0, 4, 32, 2, 0xFFE2B24C);
    img.FillRect(0, 11, 32, 1, 0xFF5A3A10);
    img.FillRect(0, 0, 32, 1, 0xFFFFF6D8);
    return img;
}

// Two bars, 12 thick like the border strip and in its end colours, form the top-left corner. The
// stud is centred where they cross and hides the join of their two gradients.
Image FrameCorner() {
    Image img(24, 24, 0);
    FillRounded(img, 0, 0, 24, 12, 4, 0xFFFFE9A8, 0xFF8A5A1A);
    FillRounded(img, 0, 0, 12, 24, 4, 0xFFFFE9A8, 0xFF8A5A1A);
    img.FillCircle(6, 6, 5.5f, 0xFF5A3A10);
    img.FillCircle(6, 6, 4.0f, 0xFFFFD36A);
    img.FillCircle(5, 5, 1.6f, 0xFFFFFFFF);
    return img;
}

// Like the border, it is uniform along x and can be repeated sideways; stacked copies would show a
// step, as the shade changes from top to bottom.
Image TrayBackground() {
    Image img(64, 64, 0);
    img.VerticalGradient(0, 0, 64, 64, 0xC0183A5E, 0xE00B213D);
    img.FillRect(0, 2, 64, 1, 0x30FFFFFF);
    return img;
}

// Points left. Three triangles lie one inside the other: a dark rim, the gold face and a light
// upper half that stops at the middle line, y 30.
Image ScrollArrow() {
    Image img(30, 60, 0);
    img.FillTriangle(2, 30, 27, 4, 27, 56, 0xFF5A3A10);
    img.FillTriangle(6, 30, 25, 9, 25, 51, 0xFFE2B24C);
    img.FillTriangle(9, 30, 24, 14, 24, 30, 0xFFFFE9A8);
    return img;
}

Image Sail() {
    // Size and slanting edge both come from TextRoom.h, and the cloth, seams, ropes and rings
    // below are all placed by them, so a change there moves everything together.
    constexpr int w = room::kSailW, h = room::kSailH;
    Image img(w, h, 0);
    // The luff runs from (60, 30) to (170, 430); the sail goes on past the
    // screen's right edge.
    // Pale cloth, so that the list's dark brown names read on it.
    const auto luff = room::SailLuffX;
    for (int y = 24; y < h - 6; ++y) {
        const float l = luff(float(y));
        for (int x = int(l); x < w; ++x) {
            // Smooths the slanting edge by how much of the first pixel the cloth covers: with the
            // edge at 100.25, pixel 100 gets 0.75 and those after it 1.
            const float edge = std::min(1.0f, float(x) + 1.0f - l);
            // The shade stays between 0.88 and 1.0, so no channel can pass 255 and the darkest
            // cloth is still about (224, 217, 200). Raising the base above 0.96 would let the sine
            // push channels over 255.
            const float shade = 0.96f + 0.04f * std::sin(float(y) / 37.0f) - 0.04f * float(x - int(l)) / float(w);
            img.Blend(x, y, Argb(255, int(255 * shade), int(247 * shade), int(228 * shade)), edge);
        }
    }
    // Faint seams across the cloth, the bolt rope along the luff, a reef band.
    for (int y = 80; y < h - 20; y += 70) ThickLine(img, luff(float(y)), float(y), float(w), float(y) - 6.0f, 1.5f, 0x24805030);
    ThickLine(img, luff(24.0f), 24.0f, luff(float(h - 8)), float(h - 8), 5.0f, 0xFF8A6A40);
    ThickLine(img, luff(24.0f), 24.0f, float(w), 20.0f, 5.0f, 0xFF8A6A40);
    for (int y = 60; y < h - 20; y += 48) img.Ring(luff(float(y)) + 8.0f, float(y), 3.5f, 1.5f, 0xFFA08050);
    return img;
}

namespace {

// The items share one form: no arguments, a transparent 64 by 64 image and fixed coordinates.
// HiddenItems relies on it to hold them all in one table.
Image Anchor() {
    Image img(64, 64, 0);
    const uint32_t steel = 0xFF6A7890, light = 0xFFB0BCD0;
    img.Ring(32, 10, 6, 3, steel);
    ThickLine(img, 32, 16, 32, 54, 6, steel);
    ThickLine(img, 18, 22, 46, 22, 5, steel);
    ThickLine(img, 32, 54, 12, 40, 5, steel);
    ThickLine(img, 32, 54, 52, 40, 5, steel);
    img.FillTriangle(6, 34, 16, 36, 10, 46, steel);
    img.FillTriangle(58, 34, 48, 36, 54, 46, steel);
    ThickLine(img, 31, 18, 31, 50, 1.5f, light);
    return img;
}

Image Bottle() {
    Image img(64, 64, 0);
    FillRounded(img, 20, 24, 24, 36, 8, 0xE04AB060, 0xE0206A34);
    FillRounded(img, 27, 10, 10, 18, 3, 0xE04AB060, 0xE0308A44);
    FillRounded(img, 27, 4, 10, 8, 2, 0xFFB88A50, 0xFF7A5428);
    FillRounded(img, 24, 30, 5, 24, 2.5f, 0x90FFFFFF, 0x30FFFFFF);
    FillRounded(img, 24, 38, 16, 10, 2, 0xFFF4E6C0, 0xFFE0CC98);
    return img;
}

Image Key() {
    Image img(64, 64, 0);
    const uint32_t gold = 0xFFE2B24C, dark = 0xFF8A5A1A;
    img.Ring(18, 32, 10, 5, dark);
    // Gold over a wider dark stroke leaves the outline: on the shaft, 3.5 over 6 shows 1.25 pixels
    // of dark on each side. The shaft starts inside the ring's band so that the two join.
    img.Ring(18, 32, 10, 3, gold);
    ThickLine(img, 27, 32, 58, 32, 6, dark);
    ThickLine(img, 27, 32, 58, 32, 3.5f, gold);
    img.FillRect(46, 34, 4, 10, gold);
    img.FillRect(53, 34, 4, 8, gold);
    return img;
}

Image Coin() {
    Image img(64, 64, 0);
    img.FillCircle(32, 32, 22, 0xFF8A5A1A);
    img.FillCircle(32, 32, 20, 0xFFE2B24C);
    img.Ring(32, 32, 15, 1.5f, 0xFFB07A2A);
    img.FillRect(29, 22, 6, 20, 0xFFB07A2A);
    img.FillCircle(26, 24, 5, 0x80FFFFFF);
    return img;
}

Image Crown() {
    Image img(64, 64, 0);
    const uint32_t gold = 0xFFF0C040;
    img.FillRect(12, 38, 40, 12, gold);
    // The spikes' feet at y 40 reach two rows into the band, which starts at 38, so no gap shows.
    // Their peaks at x 18, 32 and 46 are where the balls go next.
    for (float x : {12.0f, 26.0f, 40.0f}) img.FillTriangle(x, 40, x + 12, 40, x + 6, 16, gold);
    img.FillTriangle(44, 40, 52, 40, 52, 18, gold);
    for (float x : {18.0f, 32.0f, 46.0f}) img.FillCircle(x, 16, 3, 0xFFFFF0A0);
    img.FillCircle(22, 44, 3.5f, 0xFFE02040);
    img.FillCircle(32, 44, 3.5f, 0xFF2060E0);
    img.FillCircle(42, 44, 3.5f, 0xFF20B050);
    img.FillRect(12, 48, 40, 2, 0xFF8A5A1A);
    return img;
}

Image Ring() {
    Image img(64, 64, 0);
    img.Ring(32, 38, 15, 5, 0xFFE2B24C);
    img.Ring(32, 38, 15, 1.5f, 0xFFFFE9A8);
    // The two halves of the stone meet along y 22 and are drawn after the band, whose top they
    // cover.
    img.FillTriangle(24, 22, 40, 22, 32, 32, 0xFFB8E8FF);
    img.FillTriangle(24, 22, 40, 22, 32, 12, 0xFFE8F8FF);
    return img;
}

Image Boot() {
    Image img(64, 64, 0);
    FillRounded(img, 18, 6, 20, 44, 5, 0xFF8A5A32, 0xFF5A3A1E);
    FillRounded(img, 18, 36, 40, 16, 7, 0xFF8A5A32, 0xFF5A3A1E);
    img.FillRect(16, 50, 44, 5, 0xFF3A2410);
    img.FillRect(18, 12, 20, 3, 0xFFC09060);
    return img;
}

Image Trident() {
    Image img(64, 64, 0);
    const uint32_t gold = 0xFFE8B840;
    ThickLine(img, 32, 20, 32, 60, 4.5f, 0xFF8A5A1A);
    ThickLine(img, 18, 22, 46, 22, 4, gold);
    for (float x : {18.0f, 32.0f, 46.0f}) {
        ThickLine(img, x, 22, x, 8, 3.5f, gold);
        img.FillTriangle(x - 4, 9, x + 4, 9, x, 1, gold);
    }
    return img;
}

Image Compass() {
    Image img(64, 64, 0);
    img.FillCircle(32, 32, 24, 0xFF8A5A1A);
    img.FillCircle(32, 32, 21, 0xFFD8B060);
    img.FillCircle(32, 32, 17, 0xFFF8F0DC);
    img.FillTriangle(28, 32, 36, 32, 32, 16, 0xFFD02828);
    img.FillTriangle(28, 32, 36, 32, 32, 48, 0xFF303848);
    img.FillCircle(32, 32, 2.5f, 0xFF8A5A1A);
    img.FillCircle(32, 6, 4, 0xFF8A5A1A);
    return img;
}

Image Lantern() {
    Image img(64, 64, 0);
    // The glow comes first so that the glass and bars stay crisp over it; it shows mainly as 6
    // pixels on either side of the glass.
    img.FillCircle(32, 32, 18, 0x60FFE070);
    FillRounded(img, 20, 18, 24, 32, 4, 0xFFFFE880, 0xFFFFB030);
    for (float x : {20.0f, 31.0f, 42.0f}) img.FillRect(int(x), 18, 2, 32, 0xFF404650);
    img.FillRect(17, 14, 30, 5, 0xFF404650);
    img.FillRect(17, 49, 30, 5, 0xFF404650);
    img.Ring(32, 9, 5, 2, 0xFF404650);
    return img;
}

Image Goblet() {
    Image img(64, 64, 0);
    const uint32_t silver = 0xFFC8D0DC, dark = 0xFF707888;
    FillRounded(img, 14, 6, 36, 10, 4, silver, dark);
    img.FillTriangle(14, 12, 50, 12, 32, 36, silver);
    img.FillRect(29, 34, 6, 14, dark);
    FillRounded(img, 18, 48, 28, 8, 3, silver, dark);
    img.FillCircle(32, 22, 3.5f, 0xFFE02040);
    return img;
}

Image Bell() {
    Image img(64, 64, 0);
    img.FillCircle(32, 22, 14, 0xFFE2B24C);
    // Together with the next triangle this makes the flaring side, 28 wide at y 22 and 44 at y 50.
    // The circle above has radius 14, so its width at y 22 matches and the dome runs into the
    // sides without a step.
    img.FillTriangle(18, 22, 46, 22, 54, 50, 0xFFE2B24C);
    img.FillTriangle(18, 22, 10, 50, 54, 50, 0xFFE2B24C);
    img.FillRect(8, 48, 48, 5, 0xFF8A5A1A);
    img.FillCircle(32, 56, 5, 0xFF8A5A1A);
    img.Ring(32, 6, 4, 2, 0xFF8A5A1A);
    FillRounded(img, 22, 16, 5, 28, 2.5f, 0x90FFFFFF, 0x20FFFFFF);
    return img;
}

Image Conch() {
    Image img(64, 64, 0);
    // Each circle is 3 smaller than the last but its centre moves about 5.3 up and to the right,
    // so it juts out by some 2 pixels. With the two colours alternating, the overlaps read as the
    // coils of a spire.
    for (int i = 0; i < 6; ++i) {
        const float r = 20.0f - float(i) * 3.0f;
        img.FillCircle(24.0f + float(i) * 4.0f, 36.0f - float(i) * 3.5f, r, i % 2 ? 0xFFFFC8B0 : 0xFFF0A088);
    }
    img.FillTriangle(40, 40, 60, 50, 30, 56, 0xFFFFE0D0);
    img.FillCircle(26, 40, 7, 0xFFFF8A9A);
    return img;
}

Image Helmet() {
    Image img(64, 64, 0);
    img.FillCircle(32, 30, 24, 0xFFB8862A);
    img.FillCircle(32, 30, 21, 0xFFE2B24C);
    img.FillCircle(32, 30, 12, 0xFF5A3A10);
    img.FillCircle(32, 30, 10, 0xFF3C6A8A);
    img.FillCircle(29, 27, 3, 0xA0FFFFFF);
    // Bolts at the right, top and left; the sine is subtracted because y grows downward. At radius
    // 17 and 3.5 in size they sit between the window's rim (12) and the brass edge (21).
    for (float a : {0.0f, 1.5707964f, 3.1415927f}) img.FillCircle(32 + 17 * std::cos(a), 30 - 17 * std::sin(a), 3.5f, 0xFF8A5A1A);
    img.FillRect(14, 52, 36, 8, 0xFF8A5A1A);
    return img;
}

}  // namespace

const std::vector<HiddenItemArt>& HiddenItems() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The entries name the drawing functions, not finished pictures.
    static const std::vector<HiddenItemArt> items = {
        {"hogAnchor", Anchor},   {"hogBottle", Bottle}, {"hogKey", Key},         {"hogCoin", Coin},
        {"hogCrown", Crown},     {"hogRing", Ring},     {"hogBoot", Boot},       {"hogTrident", Trident},
        {"hogCompass", Compass}, {"hogLantern", Lantern}, {"hogGoblet", Goblet}, {"hogBell", Bell},
        {"hogConch", Conch},     {"hogHelmet", Helmet},
    };
    return items;
}

Image ShellBody() {
    Image img(kShellW, kShellH, 0);
    // The bowl below the rim (the rim at y 50), its scalloped edge and
    // ribs, with its pearly inside showing above the rim when the lid is up.
    FillEllipse(img, 56, 52, 53, 16, 0xFF5A4868);
    for (int k = -4; k <= 4; ++k) {
        const float x = 56.0f + float(k) * 11.5f;
        // Nine scallops follow the lower half of an ellipse: the middle one lies at y 66, the
        // outermost, 46 pixels aside, at about 59. The maximum guards the square root should the
        // spacing grow until one falls outside the ellipse's half-width of about 54.
        img.FillCircle(x, 52.0f + 14.0f * std::sqrt(std::max(0.0f, 1.0f - (x - 56) * (x - 56) / 2900.0f)), 6.0f,
                       0xFF5A4868);
        ThickLine(img, 56.0f + float(k) * 6.0f, 50, x, 64, 2.0f, 0xFF8A78A0);
    }
    // The pearly inside is painted after the ribs and covers their upper ends, so they seem to
    // start below the rim.
    FillEllipse(img, 56, 47, 48, 11, 0xFFE8DCEE);
    FillEllipse(img, 56, 48, 38, 7, 0xFFCBB8D8);
    FillEllipse(img, 50, 45, 18, 3, 0x80FFFFFF);
    return img;
}

// Shares the shell's width and its centre at x 56, so the shadow lines up when both are drawn at
// the same x.
Image ShellShadow() {
    Image img(kShellW, 30, 0);
    FillEllipse(img, 56, 15, 54, 12, 0x70000000);
    return img;
}

// The first kLidOpeningFrames frames go from shut to open, and the last is then repeated until
// there are kLidFrames, holding the lid open. At least two opening frames are needed, because the
// step divides by their number less one.
std::vector<Image> ShellLid() {
    std::vector<Image> frames;
    for (int f = 0; f < kLidOpeningFrames; ++f) {
        Image img(kShellW, kShellH, 0);
        const float t = float(f) / float(kLidOpeningFrames - 1);
        // Shut, the dome covers the rim; opening, its edge rises and it
        // turns its pearly inside to the front.
        const float edge = 52.0f - 42.0f * t;
        // The dome flattens as its edge rises: 26 high with the edge at y 52 when shut, 10.4 high
        // with the edge at y 10 when open.
        const float dome = 26.0f * (1.0f - 0.6f * t);
        for (int row = 0; row < int(dome); ++row) {
            const float y = edge - float(row);
            // Half the width of an ellipse at this row, 52 at the edge and narrowing upward. row
            // stays below dome, so the root never sees a negative number. Rows are one pixel apart
            // and 1.5 thick, which leaves no gaps between them.
            const float half = 52.0f * std::sqrt(1.0f - (float(row) / dome) * (float(row) / dome));
            const uint32_t shade = LerpArgb(0xFF6A5880, 0xFFA894BC, float(row) / dome);
            ThickLine(img, 56.0f - half, y, 56.0f + half, y, 1.5f, shade);
        }
        for (int k = -4; k <= 4; ++k) {
            const float x = 56.0f + float(k) * 11.5f;
            img.FillCircle(x, edge - 1.0f, 5.5f, 0xFF6A5880);
            ThickLine(img, 56.0f, edge - dome + 2.0f, x, edge - 2.0f, 1.6f, 0xFF4A3C5C);
        }
        // The shut frame shows no inside. Later ones grow both taller and more opaque: halfway, 5
        // pixels of radius at alpha 178. The floor of 1.5 keeps the first sliver visible and the
        // ellipse's radius away from zero.
        if (f > 0) FillEllipse(img, 56, edge + 1.0f, 46.0f, std::max(1.5f, 10.0f * t), Fade(0xFFF6EEF8, 0.4f + 0.6f * t));
        frames.push_back(std::move(img));
    }
    while (int(frames.size()) < kLidFrames) frames.push_back(frames.back());
    return frames;
}

}  // namespace contentgen::minigame
