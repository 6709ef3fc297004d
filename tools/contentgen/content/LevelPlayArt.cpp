// The match-3 pieces and board layers drawn in code. Every kind has its own
// colour and outline so that a player tells them apart at a glance: a gold
// star, blue, violet and black urchins, a pink jellyfish, a coin, a peach
// shell, a grey oyster with its pearl, a wooden box, a key and a chest, the
// rainbow wildcard, and the bomb, the clock and the lightning.
#include "tools/contentgen/content/LevelPlayArt.h"

#include <algorithm>
#include <cmath>

namespace contentgen {

namespace {

constexpr float kPi = 3.14159265f;
// Cells in one row of a sheet. FrameSheet uses it for the sheet's width as well as for placing
// frames, so the two cannot disagree.
constexpr int kPerRow = 8;

// A dark rim first, then the fill: every piece reads against any floor.
void OutlinedCircle(Image& img, float cx, float cy, float r, uint32_t fill, uint32_t rim = 0xFF10202C) {
    img.FillCircle(cx, cy, r + 1.5f, rim);
    img.FillCircle(cx, cy, r, fill);
}

// Fills the outline as a fan of triangles from (cx, cy), the modulo joining the last corner back
// to the first. Each edge must be in plain sight of that point, or the fan spills outside the
// outline. The corners are absolute positions, not offsets from the centre.
void Polygon(Image& img, float cx, float cy, const float* xs, const float* ys, int n, uint32_t argb) {
    for (int i = 0; i < n; ++i) img.FillTriangle(cx, cy, xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n], argb);
}

// Ten corners, 36 degrees apart, take the outer and the inner radius in turn. As y grows
// downwards, the quarter turn taken off puts the first point straight up when turn is 0; turn is
// in radians.
void StarShape(Image& img, float cx, float cy, float outer, float inner, float turn, uint32_t argb) {
    float xs[10], ys[10];
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 ? inner : outer;
        const float a = turn - kPi / 2 + float(i) * kPi / 5;
        xs[i] = cx + r * std::cos(a);
        ys[i] = cy + r * std::sin(a);
    }
    Polygon(img, cx, cy, xs, ys, 10, argb);
}

// A thick line as two triangles.
void Bar(Image& img, float x0, float y0, float x1, float y1, float width, uint32_t argb) {
    // The floor on the length keeps a line of no length from dividing by zero; it then simply has
    // no area.
    const float dx = x1 - x0, dy = y1 - y0, len = std::max(std::sqrt(dx * dx + dy * dy), 0.001f);
    // (nx, ny) is half the width, at right angles to the line. From (6, 16) to (20, 16) at width 4
    // it is (0, 2), so the bar covers y 14 to 18. The ends are cut square at the two points, with
    // no caps.
    const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    img.FillTriangle(x0 + nx, y0 + ny, x1 + nx, y1 + ny, x1 - nx, y1 - ny, argb);
    img.FillTriangle(x0 + nx, y0 + ny, x1 - nx, y1 - ny, x0 - nx, y0 - ny, argb);
}

// Tests each pixel's centre in a space where the ellipse is a unit circle. The box scanned is a
// pixel larger on each side than the ellipse, to leave room for the soft edge.
void Ellipse(Image& img, float cx, float cy, float rx, float ry, uint32_t argb) {
    for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
        for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
            const float u = (x + 0.5f - cx) / std::max(rx, 0.5f), v = (y + 0.5f - cy) / std::max(ry, 0.5f);
            const float d = std::sqrt(u * u + v * v);
            // Turns the distance from the rim into coverage: a pixel exactly on the rim (d = 1)
            // gets 0.5, and one half a pixel inside it along the short axis gets 1. Scaling by the
            // smaller radius makes the fade somewhat wider at the ends of the long axis.
            const float edge = std::clamp((1.0f - d) * std::min(rx, ry) + 0.5f, 0.0f, 1.0f);
            if (edge > 0) img.Blend(x, y, argb, edge);
        }
}

// A translucent white glint up and to the left of the centre, scaled with the radius so that it
// suits a ball of any size.
void Highlight(Image& img, float cx, float cy, float r) { img.FillCircle(cx - r * 0.35f, cy - r * 0.4f, r * 0.22f, 0xB0FFFFFF); }

void Star(Image& img, float cx, float cy, int f, int n) {
    // One whole sine wave over the n frames, so the last frame leads smoothly back into the first.
    // Frame 0 stands at 0.5, and the peak of 1 comes a quarter of the way through. Several of the
    // pieces below time themselves in this way.
    const float pulse = 0.5f + 0.5f * std::sin(float(f) / float(n) * 2 * kPi);
    StarShape(img, cx, cy, 27, 12, 0.0f, 0xFF5A3A00);
    StarShape(img, cx, cy, 25, 11, 0.0f, LerpArgb(0xFFFFB000, 0xFFFFE040, pulse));
    StarShape(img, cx, cy - 2, 14, 6, 0.0f, 0x80FFF6C0);
    img.FillCircle(cx - 5, cy, 2.2f, 0xFF3A2400);
    img.FillCircle(cx + 5, cy, 2.2f, 0xFF3A2400);
}

// Fourteen spikes sway together by up to 0.08 radians, while their lengths ripple between 25.5 and
// 30.5 pixels. Their bases sit at radius 15, under the body's 17, so the body must be drawn after
// them to hide the joins.
void Urchin(Image& img, float cx, float cy, int f, int n, uint32_t body, uint32_t spike) {
    const float wave = std::sin(float(f) / float(n) * 2 * kPi);
    for (int i = 0; i < 14; ++i) {
        const float a = float(i) * 2 * kPi / 14 + wave * 0.08f;
        const float len = 28 + 2.5f * std::sin(a * 3 + float(f));
        const float a0 = a - 0.16f, a1 = a + 0.16f;
        img.FillTriangle(cx + 15 * std::cos(a0), cy + 15 * std::sin(a0), cx + 15 * std::cos(a1),
                         cy + 15 * std::sin(a1), cx + len * std::cos(a), cy + len * std::sin(a), spike);
    }
    OutlinedCircle(img, cx, cy, 17, body);
    Highlight(img, cx, cy, 17);
}

// Draws tentacles, then the dome as a whole ellipse, then wipes the dome's lower part and draws
// the tentacles again. The second pass is needed because the wipe also takes away the tops of the
// first.
void Jellyfish(Image& img, float cx, float cy, int f, int n) {
    const float pulse = std::sin(float(f) / float(n) * 2 * kPi);
    const float w = 22 + 3 * pulse;
    for (int t = 0; t < 5; ++t) {
        const float tx = cx - 14 + float(t) * 7;
        for (int s = 0; s < 7; ++s) {
            const float y = cy + 2 + float(s) * 3.8f;
            img.FillCircle(tx + 3 * std::sin(float(s) * 0.9f + float(f) * 0.8f + float(t)), y, 2.2f, 0xE0F070B8);
        }
    }
    Ellipse(img, cx, cy - 2, w + 1.5f, 19, 0xFF5A1040);
    Ellipse(img, cx, cy - 2, w, 17.5f, 0xFFFF8CC8);
    img.FillRect(int(cx - w - 2), int(cy + 2), int(2 * w + 4), 18, 0x00000000);
    // Clears the alpha and keeps the colour bits. The wipe reaches at most 27 pixels either side
    // of the centre and 20 below it, which keeps it inside a 64-pixel cell; any wider and it would
    // cut into the neighbouring frames of a sheet.
    for (int x = int(cx - w - 2); x < int(cx + w + 2); ++x)
        for (int y = int(cy + 2); y < int(cy + 20); ++y) img.Set(x, y, img.At(x, y) & 0x00FFFFFFu);  // cut the dome flat
    for (int t = 0; t < 5; ++t) {
        const float tx = cx - 14 + float(t) * 7;
        for (int s = 0; s < 7; ++s) {
            const float y = cy + 3 + float(s) * 3.8f;
            img.FillCircle(tx + 3 * std::sin(float(s) * 0.9f + float(f) * 0.8f + float(t)), y, 2.0f, 0xF0F070B8);
        }
    }
    Ellipse(img, cx - 6, cy - 9, 6, 4, 0xA0FFFFFF);
}

// Frames 0-18 spin; 19 and 20 lie flat on the floor.
void Coin(Image& img, float cx, float cy, int f) {
    if (f >= 19) {
        Ellipse(img, cx, cy + 10, 24, 9, 0xFF6A4800);
        Ellipse(img, cx, cy + 8, 22, 7.5f, f == 19 ? 0xFFFFC830 : 0xFFFFD850);
        return;
    }
    // Half a turn over 19 frames is enough, as both faces look alike: the width goes from 22 at
    // frame 0 down to the floor of 3 at frames 9 and 10, and is back at nearly 22 by frame 18. The
    // floor keeps the coin visible when edge on.
    const float w = std::max(3.0f, 22 * std::fabs(std::cos(float(f) / 19.0f * kPi)));
    Ellipse(img, cx, cy, w + 2, 24, 0xFF6A4800);
    Ellipse(img, cx, cy, w, 22, 0xFFFFC020);
    Ellipse(img, cx, cy, w * 0.7f, 15, 0xFFFFE070);
    // The mark is left out on a narrow coin, where its least width of 2 would cover much of the
    // face.
    if (w > 10) Bar(img, cx, cy - 9, cx, cy + 9, std::max(2.0f, w * 0.18f), 0xFFB07800);
}

void Shell(Image& img, float cx, float cy, int f, int n) {
    const float open = 0.5f + 0.5f * std::sin(float(f) / float(n) * 2 * kPi);
    const float spread = 1.05f + 0.1f * open;
    float xs[13], ys[13];
    for (int i = 0; i <= 12; ++i) {
        const float a = -kPi / 2 - spread + float(i) * 2 * spread / 12;
        xs[i] = cx + 27 * std::cos(a);
        ys[i] = cy + 14 + 27 * std::sin(a);
    }
    for (int i = 0; i < 12; ++i) img.FillTriangle(cx, cy + 18, xs[i], ys[i], xs[i + 1], ys[i + 1], 0xFF6A3010);
    // The same fan again in two alternating shades, its rim drawn 7 percent in towards the arc's
    // centre. On a radius of 27 that leaves a dark edge of nearly 2 pixels.
    for (int i = 0; i < 12; ++i)
        img.FillTriangle(cx, cy + 16, xs[i] * 0.93f + cx * 0.07f, ys[i] * 0.93f + (cy + 14) * 0.07f,
                         xs[i + 1] * 0.93f + cx * 0.07f, ys[i + 1] * 0.93f + (cy + 14) * 0.07f,
                         i % 2 ? 0xFFFFB080 : 0xFFFF9868);
    img.FillRect(int(cx - 6), int(cy + 14), 12, 7, 0xFFE07850);
}

void Oyster(Image& img, float cx, float cy, int f, int n) {
    // Starts shut at frame 0, is fully open half way through and shuts again, so the loop has no
    // jump.
    const float open = 0.5f - 0.5f * std::cos(float(f) / float(n) * 2 * kPi);
    Ellipse(img, cx, cy + 8, 26, 12, 0xFF2A2A30);
    Ellipse(img, cx, cy + 8, 24, 10.5f, 0xFF8E8A98);
    // The pearl goes between the lower shell and the lid: the lid, drawn later, hides most of it
    // when shut. On opening, the lid rises 10 pixels and the pearl only 4, which opens the gap
    // that shows it.
    OutlinedCircle(img, cx, cy + 2 - 4 * open, 7, 0xFFF8F4FF, 0xFF50506A);
    Highlight(img, cx, cy + 2 - 4 * open, 7);
    const float lid = cy - 2 - 10 * open;
    Ellipse(img, cx, lid, 25, 10, 0xFF2A2A30);
    Ellipse(img, cx, lid, 23, 8.5f, 0xFFB4B0C0);
    for (int i = -2; i <= 2; ++i) Bar(img, cx + float(i) * 7, lid - 6, cx + float(i) * 9, lid + 6, 1.5f, 0x806A6878);
}

void Key(Image& img, float cx, float cy, int f, int n) {
    const float tilt = 0.12f * std::sin(float(f) / float(n) * 2 * kPi);
    // Turns a point of the untilted key, given relative to the cell's centre, by the tilt of at
    // most 0.12 radians. Shaft, teeth and ring all take their places from it, so the key rocks as
    // one rigid piece.
    auto at = [&](float x, float y, float* ox, float* oy) {
        *ox = cx + x * std::cos(tilt) - y * std::sin(tilt);
        *oy = cy + x * std::sin(tilt) + y * std::cos(tilt);
    };
    float x0, y0, x1, y1;
    at(-14, 0, &x0, &y0);
    at(24, 0, &x1, &y1);
    Bar(img, x0, y0, x1, y1, 9, 0xFF5A3A00);
    Bar(img, x0, y0, x1, y1, 6, 0xFFFFC838);
    for (float tx : {12.0f, 20.0f}) {
        float a0, b0, a1, b1;
        at(tx, 0, &a0, &b0);
        at(tx, 10, &a1, &b1);
        Bar(img, a0, b0, a1, b1, 6, 0xFFFFC838);
    }
    // Drawn last, so that the ring covers the shaft's square end at x = -14.
    at(-16, 0, &x0, &y0);
    img.Ring(x0, y0, 10, 6, 0xFF5A3A00);
    img.Ring(x0, y0, 9.5f, 4, 0xFFFFD850);
}

// (ox, oy) is the cell's corner, not its centre. Any frame other than 0 comes out closed.
void Chest(Image& img, float ox, float oy, int f) {
    // Frame 0 open, frame 1 closed.
    const float l = ox + 6, r = ox + 58, bottom = oy + 56;
    img.FillRect(int(l), int(oy + 30), int(r - l), int(bottom - oy - 30), 0xFF3A1C08);
    img.FillRect(int(l + 2), int(oy + 32), int(r - l - 4), int(bottom - oy - 34), 0xFF9A5A24);
    img.FillRect(int(l + 2), int(oy + 40), int(r - l - 4), 4, 0xFFE0B040);
    img.FillRect(int(ox + 29), int(oy + 36), 6, 10, 0xFFFFD850);
    // The raised lid ends at y 18 and the front starts at 30; the gold is heaped in that gap and
    // laps over the front's top edge. The closed lid reaches down to 32 instead, overlapping the
    // front so that no gap is left.
    if (f == 0) {
        img.FillCircle(ox + 24, oy + 30, 6, 0xFFFFD030);
        img.FillCircle(ox + 36, oy + 29, 7, 0xFFFFE060);
        img.FillCircle(ox + 30, oy + 26, 5, 0xFFFFF0A0);
        img.FillRect(int(l), int(oy + 6), int(r - l), 12, 0xFF3A1C08);
        img.FillRect(int(l + 2), int(oy + 8), int(r - l - 4), 8, 0xFF9A5A24);
    } else {
        img.FillRect(int(l), int(oy + 16), int(r - l), 16, 0xFF3A1C08);
        img.FillRect(int(l + 2), int(oy + 18), int(r - l - 4), 12, 0xFFB06A2C);
        img.FillRect(int(l + 2), int(oy + 24), int(r - l - 4), 3, 0xFFE0B040);
    }
}

// Takes the cell's corner and has no frame number: the box looks the same throughout. The frame
// comes last to cover the ends of the crossed braces.
void Box(Image& img, float ox, float oy) {
    img.FillRect(int(ox + 5), int(oy + 5), 54, 54, 0xFF3A2410);
    img.FillRect(int(ox + 8), int(oy + 8), 48, 48, 0xFFC08A4A);
    for (int i = 0; i < 3; ++i) img.FillRect(int(ox + 8), int(oy + 8 + i * 16), 48, 2, 0xFF7A5228);
    Bar(img, ox + 10, oy + 10, ox + 54, oy + 54, 5, 0xFF7A5228);
    Bar(img, ox + 54, oy + 10, ox + 10, oy + 54, 5, 0xFF7A5228);
    img.FrameRect(int(ox + 8), int(oy + 8), 48, 48, 3, 0xFF8A6030);
}

// Three cosines a third of a turn apart, with h in radians, so the colour comes round again after
// a full circle. Each channel stays within 60 to 255, which keeps the colours light: h = 0 gives
// 255, 108, 108.
uint32_t Hue(float h) {
    const float r = 0.5f + 0.5f * std::cos(h), g = 0.5f + 0.5f * std::cos(h - 2.094f),
                b = 0.5f + 0.5f * std::cos(h + 2.094f);
    return Argb(255, int(60 + 195 * r), int(60 + 195 * g), int(60 + 195 * b));
}

// A diamond of four triangles whose hues lie a quarter circle apart. The shift makes one full
// circle over n frames, so the colours travel round the piece and meet up at the loop's end.
// Drawing the corners in to 0.88 leaves about 3 pixels of the dark shape as a rim.
void Wildcard(Image& img, float cx, float cy, int f, int n) {
    const float shift = float(f) / float(n) * 2 * kPi;
    const float xs[4] = {cx, cx + 24, cx, cx - 24}, ys[4] = {cy - 28, cy, cy + 28, cy};
    Polygon(img, cx, cy, xs, ys, 4, 0xFF10202C);
    for (int i = 0; i < 4; ++i) {
        const float ax = cx + (xs[i] - cx) * 0.88f, ay = cy + (ys[i] - cy) * 0.88f;
        const float bx = cx + (xs[(i + 1) % 4] - cx) * 0.88f, by = cy + (ys[(i + 1) % 4] - cy) * 0.88f;
        img.FillTriangle(cx, cy, ax, ay, bx, by, Hue(shift + float(i) * kPi / 2));
    }
    img.FillCircle(cx, cy, 5, 0xE0FFFFFF);
}

void Splash(Image& img, float cx, float cy, int f, int n) {
    // Counting from f + 1 gives the first frame rays of some length already, and t reaches 1 on
    // the last. By then the rays run from 6 to 26 pixels out, and their alpha has dropped from 230
    // towards about 46.
    const float t = float(f + 1) / float(n);
    const uint32_t c = Argb(int(230 * (1 - t * 0.8f)), 255, 255, 255);
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * kPi / 4;
        Bar(img, cx + 6 * t * std::cos(a), cy + 6 * t * std::sin(a), cx + 26 * t * std::cos(a), cy + 26 * t * std::sin(a),
            3, c);
    }
}

void Bomb(Image& img, float cx, float cy, int f, int n) {
    OutlinedCircle(img, cx - 2, cy + 4, 20, 0xFF24242C, 0xFF000000);
    Highlight(img, cx - 2, cy + 4, 20);
    Bar(img, cx + 10, cy - 12, cx + 17, cy - 22, 5, 0xFF8A6A40);
    // Three flickers per loop. The frame number also serves as the star's turn, one radian a
    // frame, so the spark tumbles as it flickers; both layers take the same turn to stay aligned.
    const float spark = 0.5f + 0.5f * std::sin(float(f) / float(n) * 6 * kPi);
    StarShape(img, cx + 19, cy - 24, 7 + 3 * spark, 3, float(f), 0xFFFF6020);
    StarShape(img, cx + 19, cy - 24, 4 + 2 * spark, 2, float(f), 0xFFFFE060);
}

void Clock(Image& img, float cx, float cy, int f, int n) {
    OutlinedCircle(img, cx, cy, 25, 0xFF2C7AD8, 0xFF0A1C40);
    img.FillCircle(cx, cy, 20, 0xFFFFFFF4);
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) * kPi / 6;
        img.FillCircle(cx + 16 * std::cos(a), cy + 16 * std::sin(a), 1.5f, 0xFF203050);
    }
    // The long hand starts straight up and goes once round in n frames. The short one follows at a
    // twelfth of its speed, 30 degrees over the loop, from a start set a radian further back.
    const float minute = float(f) / float(n) * 2 * kPi - kPi / 2;
    Bar(img, cx, cy, cx + 15 * std::cos(minute), cy + 15 * std::sin(minute), 2.5f, 0xFF203050);
    Bar(img, cx, cy, cx + 9 * std::cos(minute / 12 - 1.0f), cy + 9 * std::sin(minute / 12 - 1.0f), 3.5f, 0xFFC02020);
    img.FillCircle(cx, cy, 2.5f, 0xFFC02020);
}

void Lightning(Image& img, float cx, float cy, int f, int n) {
    const float flicker = 0.5f + 0.5f * std::sin(float(f) / float(n) * 4 * kPi);
    OutlinedCircle(img, cx, cy, 25, LerpArgb(0xFF4A1C90, 0xFF7A3CD0, flicker), 0xFF180830);
    // The bolt's outline, corner by corner, with notches at corners 2 and 5. It is split by hand
    // into two triangles above the line between those notches and two below it.
    const float xs[6] = {cx + 4, cx - 12, cx - 1, cx - 6, cx + 12, cx + 1};
    const float ys[6] = {cy - 24, cy + 2, cy + 2, cy + 24, cy - 4, cy - 4};
    img.FillTriangle(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], 0xFFFFE840);
    img.FillTriangle(xs[0], ys[0], xs[2], ys[2], xs[5], ys[5], 0xFFFFE840);
    img.FillTriangle(xs[5], ys[5], xs[4], ys[4], xs[3], ys[3], 0xFFFFE840);
    img.FillTriangle(xs[5], ys[5], xs[2], ys[2], xs[3], ys[3], 0xFFFFE840);
}

// The dark seam every cell picture has round its edge. The cell pictures
// fill their whole cell, opaque: the board lies in the scene among its
// seaweed and coral, and nothing of these may show between or through the
// pieces.
constexpr uint32_t kCellSeam = 0xFF2A6068;

// Scenery tiles (types 1-46): rock, coral and weed in turn; the floor
// (frame 46) a sea-green panel with a light rim.
void BoardTile(Image& img, float ox, float oy, int f) {
    // The floor's number is fixed here, so a sheet of these tiles needs at least 47 frames to
    // include it.
    if (f == 46) {
        img.FillRect(int(ox), int(oy), 64, 64, kCellSeam);
        img.FillRect(int(ox + 2), int(oy + 2), 60, 60, 0xFF7CCCD2);
        img.VerticalGradient(int(ox + 4), int(oy + 4), 56, 56, 0xFF50A0A6, 0xFF428E95);
        return;
    }
    static constexpr uint32_t kRock[3] = {0xFF6E6A64, 0xFFB85A4A, 0xFF3E7A48};
    static constexpr uint32_t kLight[3] = {0xFF9C968C, 0xFFE8907A, 0xFF68B070};
    const int style = f % 3;
    img.FillRect(int(ox), int(oy), 64, 64, kCellSeam);
    img.FillRect(int(ox + 2), int(oy + 2), 60, 60, 0xFF202428);
    img.FillRect(int(ox + 4), int(oy + 4), 56, 56, kRock[style]);
    for (int i = 0; i < 6; ++i) {
        // The spots are scattered by arithmetic on the frame number, so a tile comes out the same
        // on each run. For frame 5 the first lies at (12 + 35, 12 + 55 % 40) = (47, 27) with
        // radius 5. Centres keep to 12 to 51 and radii to 7 at most, so no spot leaves the inner
        // panel of 4 to 60.
        const float bx = ox + 12 + float((i * 23 + f * 7) % 40), by = oy + 12 + float((i * 17 + f * 11) % 40);
        img.FillCircle(bx, by, 4 + float((i + f) % 4), kLight[style]);
    }
}

// A gold cell is drawn instead of the floor while it lies still, so it fills
// its cell as the floor does.
void GoldLayer(Image& img, float ox, float oy, int f) {
    img.FillRect(int(ox), int(oy), 64, 64, kCellSeam);
    img.FillRect(int(ox + 2), int(oy + 2), 60, 60, 0xFF8A5A00);
    img.VerticalGradient(int(ox + 5), int(oy + 5), 54, 54, 0xFFFFE680, 0xFFE0A020);
    Bar(img, ox + 10, oy + 40, ox + 40, oy + 10, 6, 0x60FFFFFF);
    // The ice is a translucent sheet over the finished gold, so it has to be drawn after it; its
    // three scratches meet at (30, 34).
    if (f == 1) {  // gold under ice
        img.FillRect(int(ox + 3), int(oy + 3), 58, 58, 0x9098D8FF);
        Bar(img, ox + 12, oy + 18, ox + 30, oy + 34, 2, 0xE0FFFFFF);
        Bar(img, ox + 30, oy + 34, ox + 50, oy + 28, 2, 0xE0FFFFFF);
        Bar(img, ox + 30, oy + 34, ox + 34, oy + 54, 2, 0xE0FFFFFF);
    }
}

// Draws the first count cracks of the table, at most 6. The order matters: four run out from the
// middle, and the last two carry on from the ends of the first two, so a higher count only adds to
// the picture before it.
void Cracks(Image& img, float ox, float oy, int count, uint32_t argb) {
    const float pts[6][4] = {{32, 32, 12, 14}, {32, 32, 52, 18}, {32, 32, 20, 54},
                             {32, 32, 54, 48}, {12, 14, 6, 30}, {52, 18, 58, 8}};
    for (int i = 0; i < count; ++i) Bar(img, ox + pts[i][0], oy + pts[i][1], ox + pts[i][2], oy + pts[i][3], 2.5f, argb);
}

// Frames 0-1 a sandy two-hit crust, 2-4 a grey three-hit stone.
void Crust(Image& img, float ox, float oy, int f) {
    const bool stone = f >= 2;
    img.FillRect(int(ox + 2), int(oy + 2), 60, 60, stone ? 0xFF303034 : 0xFF6A4A22);
    img.VerticalGradient(int(ox + 4), int(oy + 4), 56, 56, stone ? 0xFFA0A0A8 : 0xFFE8C888,
                         stone ? 0xFF6A6A74 : 0xFFB08A4A);
    // The specks do not depend on the frame, so they stay in place as the crust cracks.
    for (int i = 0; i < 5; ++i)
        img.FillCircle(ox + 10 + float(i * 11), oy + 12 + float((i * 19) % 40), 3, stone ? 0x60FFFFFF : 0x60FFF0C0);
    // Each hit shows more damage: the sandy frames 0 and 1 have 0 and 4 cracks, the stone frames
    // 2, 3 and 4 have 0, 3 and 6. Frame 4 uses up the table in Cracks, so a further frame would
    // read past it.
    Cracks(img, ox, oy, stone ? (f - 2) * 3 : f * 4, 0xFF201810);
}

void Chains(Image& img, float ox, float oy, int f) {
    // Frame f carries f + 1 chains, falling and rising diagonals in turn. The whole-number c / 2
    // sets each further pair 10 pixels lower: in frame 2 the third chain runs beside the first
    // instead of on top of it.
    for (int c = 0; c <= f; ++c) {
        const bool down = c % 2 == 0;
        for (int i = 0; i < 5; ++i) {
            const float t = 6 + float(i) * 13;
            const float x = ox + t, y = down ? oy + t : oy + 64 - t;
            const float yy = y + float(c / 2) * 10 - 5;
            img.Ring(x, yy, 6, 3, 0xFF303038);
            img.Ring(x, yy, 5.5f, 1.8f, 0xFFC8C8D4);
        }
    }
}

void Sparkle(Image& img, float cx, float cy, int f, int n) {
    // Dividing by n + 1 keeps the sine above zero at both ends, so the first and last frames still
    // show a small glint. Size and alpha grow and fade together.
    const float t = std::sin(float(f + 1) / float(n + 1) * kPi);
    StarShape(img, cx + 14, cy - 14, 11 * t, 2.5f * t, 0, Argb(int(255 * t), 255, 255, 240));
    StarShape(img, cx - 12, cy + 10, 7 * t, 1.6f * t, 0.4f, Argb(int(220 * t), 255, 255, 220));
}

void Selection(Image& img, float cx, float cy, int f, int n) {
    const float pulse = 0.5f + 0.5f * std::sin(float(f) / float(n) * 2 * kPi);
    img.Ring(cx, cy, 28, 4 + 2 * pulse, 0xFFFFFFFF);
    // Only a quarter opaque, so that a piece beneath it still shows.
    img.FillCircle(cx, cy, 26, 0x40FFFFFF);
}

// Points right. The dark, larger arrow and the light one on top share the same push, so the
// outline stays even as the whole arrow slides 3 pixels either way.
void Arrow(Image& img, float cx, float cy, int f, int n) {
    const float push = 3 * std::sin(float(f) / float(n) * 2 * kPi);
    img.FillTriangle(cx + 22 + push, cy, cx + 4 + push, cy - 14, cx + 4 + push, cy + 14, 0xFF10202C);
    Bar(img, cx - 18 + push, cy, cx + 8 + push, cy, 10, 0xFF10202C);
    img.FillTriangle(cx + 19 + push, cy, cx + 6 + push, cy - 10, cx + 6 + push, cy + 10, 0xFFFFF4A0);
    Bar(img, cx - 16 + push, cy, cx + 8 + push, cy, 6, 0xFFFFF4A0);
}

void Shine(Image& img, float cx, float cy, int f, int n) {
    // Rays lengthen, thin out and turn by up to a radian as t grows. At the last frame t is 1 and
    // the alpha 0, so the burst ends on an empty picture.
    const float t = float(f + 1) / float(n);
    const uint32_t c = Argb(int(255 * (1 - t)), 255, 250, 200);
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) * kPi / 6 + t;
        Bar(img, cx + 8 * t * std::cos(a), cy + 8 * t * std::sin(a), cx + 30 * t * std::cos(a),
            cy + 30 * t * std::sin(a), 4 * (1 - t) + 1, c);
    }
    img.FillCircle(cx, cy, 12 * (1 - t) + 2, c);
}

// Seven-segment digits for the score pop-ups.
void Digit(Image& img, float x, float y, int d, uint32_t argb) {
    // Bit s of a digit's entry lights segment s of the table below; d must be 0 to 9. (x, y) is
    // the top left end of the strokes' centre lines, which span 12 by 20 pixels, and the strokes
    // stand out 2 pixels beyond that.
    static constexpr int kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const float w = 12, h = 10, t = 4;
    const float seg[7][4] = {{0, 0, w, 0}, {w, 0, w, h}, {w, h, w, 2 * h}, {0, 2 * h, w, 2 * h},
                             {0, h, 0, 2 * h}, {0, 0, 0, h}, {0, h, w, h}};
    for (int s = 0; s < 7; ++s)
        if (kSegments[d] & (1 << s)) Bar(img, x + seg[s][0], y + seg[s][1], x + seg[s][2], y + seg[s][3], t, argb);
}

void PlusNumber(Image& img, int n, uint32_t fill) {
    // The first pass lays a dark outline, the second the colour. The plus is outlined with wider
    // bars; Digit has a fixed stroke width, so its outline comes from drawing it nine times,
    // shifted by up to a pixel each way. The number must be a single digit.
    for (int pass = 0; pass < 2; ++pass) {
        const uint32_t c = pass == 0 ? 0xFF10202C : fill;
        const float grow = pass == 0 ? 2.5f : 0.0f;
        Bar(img, 6, 16, 20, 16, 4 + grow, c);
        Bar(img, 13, 9, 13, 23, 4 + grow, c);
        if (pass == 0) {
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) Digit(img, 27 + float(dx), 6 + float(dy), n, c);
        } else {
            Digit(img, 27, 6, n, c);
        }
    }
}

}  // namespace

// Lays the frames out left to right, then down, on a transparent sheet. The callback gets the
// whole sheet, its cell's corner and the frame number; nothing clips it to the cell, so it must
// keep within it.
Image FrameSheet(int frames, const std::function<void(Image&, int, int, int)>& draw) {
    // Rounds up, so a part-filled row still counts: 47 frames take (47 + 7) / 8 = 6 rows. The
    // height then doubles from 64 until the rows fit; with 64-pixel cells those 6 rows need 384
    // and get 512.
    const int rows = (frames + kPerRow - 1) / kPerRow;
    int height = 64;
    while (height < rows * kPieceFrame) height *= 2;
    Image sheet(kPerRow * kPieceFrame, height, 0);
    for (int f = 0; f < frames; ++f) draw(sheet, (f % kPerRow) * kPieceFrame, (f / kPerRow) * kPieceFrame, f);
    return sheet;
}

// Picks the painter by exact name and draws frame f of n into the cell at (ox, oy). Pieces get the
// cell's centre; pictures laid out from the corner, such as board layers, get that instead. An
// unknown name draws nothing and reports nothing. n must be at least 1, as the animated painters
// divide by it.
void DrawPieceFrame(const std::string& name, Image& img, int ox, int oy, int f, int n) {
    const float cx = float(ox) + 32, cy = float(oy) + 32;
    if (name == "aniStar") Star(img, cx, cy, f, n);
    else if (name == "seaurchin_blue") Urchin(img, cx, cy, f, n, 0xFF2C6CFF, 0xFF1A3C9A);
    else if (name == "seaurchin_violet") Urchin(img, cx, cy, f, n, 0xFFB050F0, 0xFF5A1C8A);
    else if (name == "seaurchin_black") Urchin(img, cx, cy, f, n, 0xFF34343C, 0xFF101014);
    else if (name == "aniMeduza") Jellyfish(img, cx, cy, f, n);
    else if (name == "aniMonet") Coin(img, cx, cy, f);
    else if (name == "rakuska") Shell(img, cx, cy, f, n);
    else if (name == "aniUstrica") Oyster(img, cx, cy, f, n);
    else if (name == "key") Key(img, cx, cy, f, n);
    else if (name == "sunduk") Chest(img, float(ox), float(oy), f);
    else if (name == "aniBox") Box(img, float(ox), float(oy));
    else if (name == "aniRom") Wildcard(img, cx, cy, f, n);
    else if (name == "aniSplash") Splash(img, cx, cy, f, n);
    else if (name == "bomb") Bomb(img, cx, cy, f, n);
    else if (name == "clock") Clock(img, cx, cy, f, n);
    else if (name == "groza") Lightning(img, cx, cy, f, n);
    else if (name == "aniGmap") BoardTile(img, float(ox), float(oy), f);
    else if (name == "aniGold") GoldLayer(img, float(ox), float(oy), f);
    else if (name == "aniKamni") Crust(img, float(ox), float(oy), f);
    else if (name == "aniChain") Chains(img, float(ox), float(oy), f);
    else if (name == "aniBlesk1") Sparkle(img, cx, cy, f, n);
    else if (name == "aniSelect") Selection(img, cx, cy, f, n);
    else if (name == "aniArrow") Arrow(img, cx, cy, f, n);
    else if (name == "aniSijanie") Shine(img, cx, cy, f, n);
}

// One frame on a picture of its own. The frames count must still be the animation's full length,
// since it sets the phase: only then does the picture match that frame on the sheet.
Image PiecePicture(const std::string& name, int frame, int frames) {
    Image img(kPieceFrame, kPieceFrame, 0);
    DrawPieceFrame(name, img, 0, 0, frame, frames);
    return img;
}

// The name decides the size too: 24 by 24 for the bonuses, 32 by 32 for the gold and ice, 48 by 32
// for the score figures. The outlined shapes are drawn twice, a larger dark one under the coloured
// one.
Image DrawSmallSprite(const std::string& name) {
    if (name == "bonusLife" || name == "bonusMana") {
        Image img(24, 24, 0);
        if (name == "bonusLife") {
            img.FillCircle(7.5f, 9, 6.5f, 0xFF400010);
            img.FillCircle(16.5f, 9, 6.5f, 0xFF400010);
            img.FillTriangle(1.5f, 11, 22.5f, 11, 12, 23, 0xFF400010);
            img.FillCircle(7.5f, 9, 5, 0xFFF02840);
            img.FillCircle(16.5f, 9, 5, 0xFFF02840);
            img.FillTriangle(3, 11, 21, 11, 12, 21, 0xFFF02840);
        } else {
            img.FillTriangle(12, 1, 4, 14, 20, 14, 0xFF082050);
            img.FillCircle(12, 15, 8, 0xFF082050);
            img.FillTriangle(12, 3, 5.5f, 14, 18.5f, 14, 0xFF40A0FF);
            img.FillCircle(12, 15, 6.5f, 0xFF40A0FF);
        }
        return img;
    }
    if (name == "sprGold" || name == "sprGoldIce") {
        Image img(32, 32, 0);
        if (name == "sprGold") {
            Ellipse(img, 16, 16, 14, 14, 0xFF6A4800);
            Ellipse(img, 16, 16, 12, 12, 0xFFFFC830);
            Ellipse(img, 16, 16, 7, 7, 0xFFFFE890);
        } else {
            const float xs[6] = {16, 28, 24, 16, 6, 4}, ys[6] = {2, 10, 26, 30, 24, 10};
            Polygon(img, 16, 16, xs, ys, 6, 0xD0A8E4FF);
            Bar(img, 10, 10, 20, 22, 2, 0xF0FFFFFF);
        }
        return img;
    }
    // Names not matched above end up here, and anything but "sprPlus5" gives a white +3.
    Image img(48, 32, 0);
    PlusNumber(img, name == "sprPlus5" ? 5 : 3, name == "sprPlus5" ? 0xFFFFD040 : 0xFFFFFFFF);
    return img;
}

}  // namespace contentgen
