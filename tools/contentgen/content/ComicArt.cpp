/*
 * Paints comic-style sea pictures straight into an Image: backgrounds, scenery, props, figures and
 * the boxes behind captions. The drawing functions build their shapes from overlapping circles,
 * ellipses, capsules, lines and triangles, and later calls cover earlier ones, so the order of the
 * calls inside a function is part of the drawing. Coordinates are pixels with y growing downward,
 * and most functions take a scale or size that multiplies their built-in offsets. Scattered
 * details come from a small generator seeded inside each call, so no state passes from one call to
 * the next. Caption boxes and balloons are sized from a measurement of the text, but the text
 * itself is not painted here.
 */
#include "tools/contentgen/content/ComicArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/contentgen/PaintText.h"
#include "tools/contentgen/Shapes.h"
#include "tools/contentgen/content/AquariumArt.h"
#include "tools/contentgen/content/LevelPlayArt.h"

namespace contentgen {

namespace {

constexpr float kPi = 3.14159265f;
constexpr uint32_t kInk = 0xFF10243A;
constexpr uint32_t kSkin = 0xFFF6C9A4, kSkinShade = 0xFFE0A880, kHair = 0xFFB5462C, kHairLight = 0xFFD8683E;
constexpr uint32_t kSuit = 0xFF1FA5A0, kSuitLight = 0xFF6FD8CC, kFlipper = 0xFF2D6FD0;

// A small deterministic generator, so every run draws the same pictures.
struct Dice {
    uint32_t state;
    float Next() {
        // The unsigned product wraps modulo 2^32, which is well defined, so a given seed gives the
        // same sequence on each platform.
        state = state * 1103515245u + 12345u;
        // Takes the 16 bits above the lowest eight. Both ends can occur: 0xFFFF / 65535 is exactly
        // 1, so Range can return hi itself, and a caller that turns the result into an index must
        // allow for that.
        return float((state >> 8) & 0xFFFF) / 65535.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

// A curve drawn as thick segments between angles a0 and a1 of an ellipse.
void Arc(Image& img, float cx, float cy, float rx, float ry, float a0, float a1, float width, uint32_t argb) {
    // Angles are in radians and y grows downward, so angles between 0 and pi lie below the centre:
    // 0.15 pi to 0.85 pi gives a smile, 1.2 pi to 1.8 pi a frown.
    const int steps = 16;
    for (int i = 0; i < steps; ++i) {
        // Each segment ends at the angle where the next one starts, so the curve has no gaps. The
        // count stays 16 whatever the radius.
        const float t0 = a0 + (a1 - a0) * float(i) / steps, t1 = a0 + (a1 - a0) * float(i + 1) / steps;
        ThickLine(img, cx + rx * std::cos(t0), cy + ry * std::sin(t0), cx + rx * std::cos(t1),
                  cy + ry * std::sin(t1), width, argb);
    }
}

// Both helpers move the colour channels and keep the alpha byte, since the target colour copies
// it. Halfway to black, 0xFF204060 becomes about 0xFF102030.
uint32_t Darker(uint32_t argb, float t) { return LerpArgb(argb, argb & 0xFF000000u, t); }
uint32_t Lighter(uint32_t argb, float t) { return LerpArgb(argb, argb | 0x00FFFFFFu, t); }

// Text measured as the game's font draws it.
struct Measure {
    float width = 0, height = 0, advance = 0;
};

Measure MeasureText(const CaptionFont& f, const std::string& text) {
    float cell = 0;
    // The line step comes from the tallest glyph, not from the font's lineHeight, which is used
    // for one line only, below.
    for (const GlyphRecord& g : f.font->glyphs) cell = std::max(cell, float(g.h));
    Measure m;
    m.advance = cell * f.scale * f.lineSpacing;
    const PaintedSize size = PaintedTextSize(*f.font, text);
    m.width = float(size.width) * f.scale;
    // Lines are one advance apart and a single line adds its own height. With a tallest glyph of
    // 20, scale 0.5, spacing 1.2 and lineHeight 24, the advance is 12 and three lines measure 2 *
    // 12 + 12 = 36.
    m.height = float(size.lines - 1) * m.advance + float(f.font->lineHeight) * f.scale;
    return m;
}

}  // namespace

// ---- backgrounds ----

void SeaBackdrop(Image& img, uint32_t top, uint32_t bottom, float floorY, uint32_t sand) {
    // The water covers the whole image first; the sand then overwrites it column by column.
    img.VerticalGradient(0, 0, img.Width(), img.Height(), top, bottom);
    const int fy = int(floorY);
    // A floor at or below the bottom edge means open water, without sand or specks. Leaving here
    // also keeps the divisor in the sand's shading at 2 or more.
    if (fy >= img.Height()) return;
    for (int x = 0; x < img.Width(); ++x) {
        // Two waves of different length keep the dunes from repeating visibly. Their amplitudes
        // add up to 10, so the sand's edge stays within 10 rows of the floor line.
        const int dune = int(6.0f * std::sin(float(x) * 0.02f) + 4.0f * std::sin(float(x) * 0.053f + 1.0f));
        // The lower bound of 0 matters for a floor near the top, where a dune could otherwise
        // start at a negative row.
        for (int y = std::max(0, fy + dune); y < img.Height(); ++y)
            img.Set(x, y, LerpArgb(Lighter(sand, 0.15f), Darker(sand, 0.25f), float(y - fy) / float(img.Height() - fy + 1)));
    }
    // The seed depends on width and floor only: a backdrop 1024 wide with its floor at 470 gets
    // 1024 * 31 + 470 = 32214, and 1024 / 12 = 85 specks.
    Dice d{uint32_t(img.Width() * 31 + fy)};
    for (int i = 0; i < img.Width() / 12; ++i)
        img.FillCircle(d.Range(0, float(img.Width())), d.Range(floorY + 10, float(img.Height())), d.Range(1, 2.5f),
                       Darker(sand, 0.35f));
}

void SkyAndSea(Image& img, float horizon, bool storm) {
    // The horizon is cut to a whole row once and used by both gradients, so sky and sea meet
    // without a gap or an overlap.
    const int h = int(horizon);
    img.VerticalGradient(0, 0, img.Width(), h, storm ? 0xFF2A3040 : 0xFF8FD3F4, storm ? 0xFF59647A : 0xFFE8F7FF);
    img.VerticalGradient(0, h, img.Width(), img.Height() - h, storm ? 0xFF22445A : 0xFF2C9AC8,
                         storm ? 0xFF0A1A28 : 0xFF0B4A78);
    // Only fair weather has a sun. Its centre is at 35% of the sky's height, so the outer disc of
    // radius 48 stays above the water as long as the horizon is at about 74 or lower in the
    // picture.
    if (!storm) {
        img.FillCircle(float(img.Width()) * 0.8f, horizon * 0.35f, 34, 0xFFFFF2A8);
        img.FillCircle(float(img.Width()) * 0.8f, horizon * 0.35f, 48, 0x40FFF2A8);
    }
}

void LightRays(Image& img, int count, uint32_t argb) {
    for (int i = 0; i < count; ++i) {
        // Spreads the rays from 10% to 90% of the width: five rays on 1024 pixels start at 102.4
        // and are 204.8 apart. The max keeps a single ray from dividing by zero; it stands at 10%.
        const float x = float(img.Width()) * (0.1f + 0.8f * float(i) / float(std::max(1, count - 1)));
        // Each ray is widest at the top and narrows to a point on the bottom edge, shifted right
        // by 90 or 120 pixels in turn so that the rays are not parallel.
        img.FillTriangle(x - 18, 0, x + 18, 0, x + 90 + 30 * float(i % 2), float(img.Height()), argb);
    }
}

// ---- scenery ----

void Coral(Image& img, float x, float baseY, float height, uint32_t argb, int seed) {
    Dice d{uint32_t(seed) * 7919u + 17u};
    struct Branch {
        float x, y, angle, length, width;
    };
    // The list is a stack of branches still to draw, used instead of recursion. It starts with the
    // trunk, whose angle of -pi / 2 points up because y grows downward.
    std::vector<Branch> todo{{x, baseY, -kPi / 2, height * 0.45f, height * 0.11f}};
    while (!todo.empty()) {
        // Copied, not referenced: the pop below ends the element's life, and the pushes may move
        // the storage.
        const Branch b = todo.back();
        todo.pop_back();
        const float ex = b.x + std::cos(b.angle) * b.length, ey = b.y + std::sin(b.angle) * b.length;
        ThickLine(img, b.x, b.y, ex, ey, b.width, argb);
        img.FillCircle(ex, ey, b.width * 0.55f, Lighter(argb, 0.3f));
        // Tested after drawing, so the shortest twigs still show. A child is at most 0.75 times as
        // long as its parent, so for a positive height the trunk's 0.45 falls below 0.12 after
        // five generations at the latest (0.45 * 0.75^5 is about 0.107), which bounds the tree at
        // 63 branches.
        if (b.length < height * 0.12f) continue;
        // The jitter of 0.2 is smaller than either turn, so one child leans to each side of its
        // parent.
        for (float turn : {-0.5f, 0.45f})
            todo.push_back({ex, ey, b.angle + turn + d.Range(-0.2f, 0.2f), b.length * d.Range(0.55f, 0.75f),
                            b.width * 0.72f});
    }
}

void Kelp(Image& img, float x, float baseY, float height, uint32_t argb, float phase) {
    float px = x, py = baseY;
    // One segment for each 8 pixels of height. Below 8 there are no steps, the loop is skipped and
    // nothing is drawn, so the division by steps never meets a zero.
    const int steps = int(height / 8);
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        // The sway is multiplied by t, so the root stays at x and the swing grows to at most 14
        // pixels at the tip.
        const float nx = x + 14.0f * std::sin(phase + t * 5.0f) * t, ny = baseY - height * t;
        ThickLine(img, px, py, nx, ny, 9.0f * (1.0f - 0.6f * t), argb);
        if (i % 3 == 0) FillEllipse(img, nx + 9, ny, 10, 4, Lighter(argb, 0.2f));
        px = nx, py = ny;
    }
}

void Rock(Image& img, float cx, float baseY, float rx, float ry, uint32_t argb) {
    // The base line runs through the middle of this ellipse, not under it, and rx and ry are half
    // sizes. Half of the rock therefore lies below baseY, where the picture's edge can cut it off.
    FillEllipse(img, cx, baseY, rx, ry, Darker(argb, 0.3f));
    FillEllipse(img, cx - rx * 0.08f, baseY - ry * 0.1f, rx * 0.9f, ry * 0.85f, argb);
    FillEllipse(img, cx - rx * 0.35f, baseY - ry * 0.5f, rx * 0.3f, ry * 0.2f, Lighter(argb, 0.25f));
}

void Shipwreck(Image& img, float cx, float baseY, float s) {
    const uint32_t wood = 0xFF5A3A22, dark = 0xFF3A2414;
    // The hull is a four-sided shape made of two triangles. They share the slanted edge from the
    // upper left corner to the lower right one, so a change to either point must be made in both
    // calls.
    img.FillTriangle(cx - 200 * s, baseY - 110 * s, cx + 220 * s, baseY - 90 * s, cx + 150 * s, baseY, wood);
    img.FillTriangle(cx - 200 * s, baseY - 110 * s, cx + 150 * s, baseY, cx - 150 * s, baseY, wood);
    // Each plank starts further right and ends further left than the one above it, following the
    // hull as it narrows downward.
    for (int i = 0; i < 4; ++i)
        ThickLine(img, cx - 190 * s + i * 10 * s, baseY - 80 * s + i * 20 * s, cx + 200 * s - i * 14 * s,
                  baseY - 64 * s + i * 18 * s, 3 * s, dark);
    ThickLine(img, cx + 10 * s, baseY - 100 * s, cx + 60 * s, baseY - 300 * s, 12 * s, dark);
    ThickLine(img, cx - 20 * s, baseY - 230 * s, cx + 110 * s, baseY - 210 * s, 7 * s, dark);
    for (int i = 0; i < 3; ++i) img.FillCircle(cx - 120 * s + i * 70 * s, baseY - 60 * s, 14 * s, 0xFF0A1420);
    FillEllipse(img, cx + 60 * s, baseY - 240 * s, 60 * s, 30 * s, 0x80B8C8B0);  // a torn sail
}

void CottageOnPier(Image& img, float x, float waterY, float s) {
    const uint32_t post = 0xFF6A4426;
    // The posts reach from 20 units above the water line to 60 below it. The deck is painted
    // afterwards and hides their tops; the house wall ends exactly at the deck's upper edge, 30
    // units above the water.
    for (int i = 0; i < 4; ++i) ThickLine(img, x + i * 50 * s, waterY - 20 * s, x + i * 50 * s, waterY + 60 * s, 8 * s, post);
    img.FillRect(int(x - 20 * s), int(waterY - 30 * s), int(200 * s), int(14 * s), 0xFF8A5A32);
    img.FillRect(int(x + 10 * s), int(waterY - 130 * s), int(120 * s), int(100 * s), 0xFFF4E2C0);
    img.FillTriangle(x - 5 * s, waterY - 128 * s, x + 145 * s, waterY - 128 * s, x + 70 * s, waterY - 200 * s,
                     0xFFC0432E);
    img.FillRect(int(x + 30 * s), int(waterY - 100 * s), int(30 * s), int(30 * s), 0xFF6FB8E0);
    img.FrameRect(int(x + 30 * s), int(waterY - 100 * s), int(30 * s), int(30 * s), 2, kInk);
    img.FillRect(int(x + 80 * s), int(waterY - 95 * s), int(30 * s), int(65 * s), 0xFF7A4A2A);
}

void Waves(Image& img, float y, float amplitude, uint32_t argb, float phase) {
    // Discs of radius 3 set 3 pixels apart overlap into a continuous crest line. The water below
    // the crest is not filled.
    for (int x = 0; x < img.Width(); x += 3) {
        const float wy = y + amplitude * std::sin(float(x) * 0.03f + phase);
        img.FillCircle(float(x), wy, 3, argb);
    }
}

void StormCloud(Image& img, float cx, float cy, float s) {
    // The one spelled-out std::tuple fixes the element type for the bare braces beside it. At
    // scale 1 the cloud reaches 105 pixels left, 113 right and 75 up and down from its centre.
    for (auto [dx, dy, r] : {std::tuple{-60.0f, 10.0f, 45.0f}, {0.0f, -15.0f, 60.0f}, {65.0f, 5.0f, 48.0f},
                             {25.0f, 25.0f, 50.0f}, {-25.0f, 28.0f, 44.0f}})
        img.FillCircle(cx + dx * s, cy + dy * s, r * s, 0xFF3A4254);
    // The lighter puffs lie wholly inside the dark ones, so they add volume without changing the
    // outline.
    for (auto [dx, dy, r] : {std::tuple{-10.0f, -25.0f, 30.0f}, {45.0f, -8.0f, 24.0f}})
        img.FillCircle(cx + dx * s, cy + dy * s, r * s, 0xFF4E586C);
}

void Lightning(Image& img, float x, float y0, float y1) {
    const float step = (y1 - y0) / 4;
    float px = x, py = y0;
    for (int i = 1; i <= 4; ++i) {
        // Joints swing to 22 right and 10 left of x in turn. From y0 = 100 to y1 = 300 the step is
        // 50, and the bolt ends at (x - 10, 300), not straight below its start.
        const float nx = x + (i % 2 ? 22.0f : -10.0f), ny = y0 + step * i;
        ThickLine(img, px, py, nx, ny, 7, 0xFFFFF6A0);
        ThickLine(img, px, py, nx, ny, 3, 0xFFFFFFFF);
        px = nx, py = ny;
    }
}

void BubbleTrail(Image& img, float x, float y, int count, float s, int seed) {
    Dice d{uint32_t(seed) + 99u};
    for (int i = 0; i < count; ++i) {
        const float r = d.Range(3, 9) * s;
        // Bubbles rise from y at an even 22 units, and only the sideways offset and the radius are
        // random. With five at scale 1 the top one is centred 88 pixels above y.
        const float bx = x + d.Range(-14, 14) * s, by = y - float(i) * 22 * s;
        img.Ring(bx, by, r, 1.6f, 0xC0E8F8FF);
        img.FillCircle(bx - r * 0.35f, by - r * 0.35f, r * 0.25f, 0xC0FFFFFF);
    }
}

// ---- things ----

void Pearl(Image& img, float cx, float cy, float r, bool glowing) {
    // The glow goes under the pearl, largest disc first: a radius of 10 gives discs of 24, 20.5,
    // 17 and 13.5. The translucent layers pile up toward the middle, so the halo fades outward.
    if (glowing)
        for (int i = 4; i >= 1; --i) img.FillCircle(cx, cy, r * (1.0f + 0.35f * float(i)), 0x30FFF4C8);
    img.FillCircle(cx, cy, r, 0xFFD8D2E6);
    // The shifted disc still fits inside the first one (0.12 * 1.414 + 0.82 is about 0.99 of r),
    // leaving a shaded rim at the lower right.
    img.FillCircle(cx - r * 0.12f, cy - r * 0.12f, r * 0.82f, 0xFFF4F0FA);
    img.FillCircle(cx - r * 0.35f, cy - r * 0.38f, r * 0.25f, 0xFFFFFFFF);
}

void Shell(Image& img, float cx, float cy, float r, uint32_t argb) {
    for (int i = 0; i < 7; ++i) {
        // Dividing by 6 for seven ribs puts the first at pi and the last at 2 pi, a half circle
        // above the hinge in steps of 30 degrees.
        const float a = kPi + kPi * float(i) / 6.0f;
        ThickLine(img, cx, cy + r * 0.4f, cx + r * std::cos(a), cy + r * 0.4f + r * std::sin(a), r * 0.42f,
                  i % 2 ? argb : Lighter(argb, 0.3f));
    }
    FillEllipse(img, cx, cy + r * 0.45f, r * 0.3f, r * 0.18f, Darker(argb, 0.2f));
}

void Starfish(Image& img, float cx, float cy, float r, uint32_t argb) {
    for (int i = 0; i < 5; ++i) {
        // Starts with an arm pointing straight up. The divisor is the number of arms, as the
        // circle closes on itself; dividing by 4 would put the last arm on the first.
        const float a = -kPi / 2 + 2 * kPi * float(i) / 5;
        ThickLine(img, cx, cy, cx + r * std::cos(a), cy + r * std::sin(a), r * 0.42f, argb);
    }
    img.FillCircle(cx, cy, r * 0.3f, Lighter(argb, 0.2f));
}

void Anchor(Image& img, float cx, float cy, float s) {
    const uint32_t iron = 0xFF4A5460;
    img.Ring(cx, cy - 40 * s, 10 * s, 4 * s, iron);
    ThickLine(img, cx, cy - 30 * s, cx, cy + 35 * s, 7 * s, iron);
    ThickLine(img, cx - 20 * s, cy - 15 * s, cx + 20 * s, cy - 15 * s, 6 * s, iron);
    // The lower half of an ellipse whose lowest point is at cy + 36 * s, so it meets the shank's
    // end at cy + 35 * s.
    Arc(img, cx, cy + 10 * s, 30 * s, 26 * s, 0.15f * kPi, 0.85f * kPi, 7 * s, iron);
}

void Bottle(Image& img, float cx, float cy, float s, float tilt) {
    const float c = std::cos(tilt), sn = std::sin(tilt);
    // Turns an offset from the bottle's centre by the tilt; with y downward a positive tilt is
    // clockwise. At tilt 0 the base is 20 units below the centre and the cork 38 above it.
    auto at = [&](float x, float y) { return std::pair{cx + x * c - y * sn, cy + x * sn + y * c}; };
    const auto [ax, ay] = at(0, 20 * s);
    const auto [bx, by] = at(0, -15 * s);
    const auto [nx, ny] = at(0, -38 * s);
    Capsule(img, ax, ay, bx, by, 14 * s, 14 * s, 0xC05AB070);
    Capsule(img, bx, by, nx, ny, 6 * s, 5 * s, 0xC05AB070);
    img.FillCircle(nx, ny, 5 * s, 0xFF8A5A32);
    FillEllipse(img, (ax + bx) / 2 - 4 * s, (ay + by) / 2, 3 * s, 10 * s, 0x90FFFFFF);
}

void Key(Image& img, float cx, float cy, float s) {
    const uint32_t gold = 0xFFE8B830;
    img.Ring(cx - 22 * s, cy, 11 * s, 5 * s, gold);
    ThickLine(img, cx - 11 * s, cy, cx + 28 * s, cy, 6 * s, gold);
    ThickLine(img, cx + 18 * s, cy, cx + 18 * s, cy + 10 * s, 5 * s, gold);
    ThickLine(img, cx + 27 * s, cy, cx + 27 * s, cy + 8 * s, 5 * s, gold);
}

void PieceBoard(Image& img, float x, float y, int cols, int rows, float cell, int seed) {
    // "aniStar" is listed twice on purpose of the draw below: each entry is equally likely, so
    // stars take about two cells in five.
    static const char* const kKinds[] = {"aniStar", "seaurchin_blue", "seaurchin_violet", "aniMeduza", "aniStar"};
    constexpr int kKindCount = int(sizeof kKinds / sizeof kKinds[0]);
    const int size = int(cell);
    std::vector<Image> pieces;
    // Each entry is scaled once here and then reused for all the cells, so a larger board costs
    // only more copies.
    for (const char* kind : kKinds) pieces.push_back(Shrunk(PiecePicture(kind, 0, 8), size, size));
    Dice d{uint32_t(seed) * 31u + 5u};
    FillRounded(img, x - 8, y - 8, cols * cell + 16, rows * cell + 16, 14, 0xE0204A70, 0xE0102A48);
    // Range may return its upper end, so that end is 4.99 for five entries and the index stops at
    // 4. Cells are drawn independently, so equal neighbours can occur.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            img.Draw(pieces[size_t(int(d.Range(0, float(kKindCount) - 0.01f)))], int(x + float(c) * cell),
                     int(y + float(r) * cell));
}

void PuzzlePiece(Image& img, float cx, float cy, float size, uint32_t argb) {
    const float h = size / 2;
    FillRounded(img, cx - h, cy - h, size, size, size * 0.12f, Lighter(argb, 0.2f), argb);
    // The knobs take the colour of the edge they sit on, the plain one at the right and the
    // lighter one at the top. They stick out by 0.18 of the size, so a piece of 100 reaches 68
    // pixels right and up from its centre but 50 left and down.
    img.FillCircle(cx + h, cy, size * 0.18f, argb);
    img.FillCircle(cx, cy - h, size * 0.18f, Lighter(argb, 0.2f));
    FrameRounded(img, cx - h, cy - h, size, size, size * 0.12f, 2, Darker(argb, 0.4f));
}

void Magnifier(Image& img, float cx, float cy, float r) {
    // The handle starts about one radius from the centre, on the rim, and is drawn first so that
    // the rim covers its end.
    ThickLine(img, cx + r * 0.7f, cy + r * 0.7f, cx + r * 1.6f, cy + r * 1.6f, r * 0.28f, 0xFF6A4426);
    img.FillCircle(cx, cy, r, 0x50DFF6FF);
    img.Ring(cx, cy, r, r * 0.14f, 0xFF4A5460);
    Arc(img, cx, cy, r * 0.7f, r * 0.7f, 1.1f * kPi, 1.4f * kPi, r * 0.1f, 0xB0FFFFFF);
}

// ---- figures ----

void Face(Image& img, float cx, float cy, float size, int mood, bool facingLeft) {
    // The whole face shifts toward the side it looks to, and the pupils shift a little further
    // within the eyes.
    const float look = facingLeft ? -1.0f : 1.0f;
    for (float side : {-1.0f, 1.0f}) {
        const float ex = cx + side * size * 0.32f + look * size * 0.08f, ey = cy - size * 0.12f;
        FillEllipse(img, ex, ey, size * 0.16f, size * 0.2f, 0xFFFFFFFF);
        img.FillCircle(ex + look * size * 0.05f, ey + size * 0.03f, size * 0.09f, kInk);
        img.FillCircle(ex + look * size * 0.02f, ey - size * 0.04f, size * 0.03f, 0xFFFFFFFF);
        if (mood == 2)  // brows down toward the middle
            ThickLine(img, ex - side * size * 0.2f, ey - size * 0.34f, ex + side * size * 0.14f, ey - size * 0.2f,
                      size * 0.07f, kInk);
        if (mood == 1)  // brows up in the middle
            ThickLine(img, ex - side * size * 0.16f, ey - size * 0.22f, ex + side * size * 0.14f, ey - size * 0.34f,
                      size * 0.06f, kInk);
    }
    const float mx = cx + look * size * 0.08f, my = cy + size * 0.3f;
    // Mood 0 smiles and any other value frowns. The two arcs bend opposite ways, so their centres
    // are moved to opposite sides of my, which keeps both mouths at about the same height.
    if (mood == 0)
        Arc(img, mx, my - size * 0.12f, size * 0.22f, size * 0.16f, 0.15f * kPi, 0.85f * kPi, size * 0.07f, kInk);
    else
        Arc(img, mx, my + size * 0.1f, size * 0.18f, size * 0.1f, 1.2f * kPi, 1.8f * kPi, size * 0.07f, kInk);
}

void Heroine(Image& img, float cx, float cy, float s, Pose pose, bool facingLeft) {
    // Offsets along the body are multiplied by f, so one set of numbers serves both directions.
    const float f = facingLeft ? -1.0f : 1.0f;
    if (pose == Pose::Swimming) {
        // Lying in the water, head forward, legs kicking behind.
        for (int i = 0; i < 8; ++i) {
            // Hair runs from the head back along the body, from 40 units ahead of the centre to 15
            // behind it, while the discs shrink from 13 to 7.
            const float t = float(i) / 7.0f;
            img.FillCircle(cx + f * (40 - 55 * t) * s, cy - (18 - 6 * t) * s + 4 * std::sin(t * 6) * s,
                           (13 - 6 * t) * s, i % 3 ? kHair : kHairLight);
        }
        for (float kick : {-1.0f, 1.0f}) {
            // The flipper starts at the point where the leg ends, so the two stay joined; the kick
            // of -1 or 1 moves one leg up and the other down.
            Capsule(img, cx - f * 20 * s, cy + 4 * s, cx - f * 62 * s, cy + (6 + 10 * kick) * s, 8 * s, 6 * s, kSkin);
            Capsule(img, cx - f * 62 * s, cy + (6 + 10 * kick) * s, cx - f * 82 * s, cy + (8 + 14 * kick) * s, 6 * s,
                    2 * s, kFlipper);
        }
        FillEllipse(img, cx, cy, 34 * s, 15 * s, kSuit);
        FillEllipse(img, cx + f * 4 * s, cy - 5 * s, 22 * s, 5 * s, kSuitLight);
        Capsule(img, cx + f * 20 * s, cy - 4 * s, cx + f * 70 * s, cy - 14 * s, 6 * s, 5 * s, kSkin);
        img.FillCircle(cx + f * 48 * s, cy - 14 * s, 17 * s, kSkin);
        FillEllipse(img, cx + f * 54 * s, cy - 18 * s, 12 * s, 9 * s, 0xC0BFEFFF);  // her mask
        img.Ring(cx + f * 54 * s, cy - 18 * s, 12 * s, 2.5f * s, 0xFF2D6FD0);
        img.FillCircle(cx + f * 56 * s, cy - 17 * s, 3 * s, kInk);
        Arc(img, cx + f * 50 * s, cy - 6 * s, 6 * s, 4 * s, 0.2f * kPi, 0.8f * kPi, 2 * s, kInk);
        return;
    }
    // Upright: hair behind, legs, body, arms, head.
    FillEllipse(img, cx - f * 6 * s, cy - 58 * s, 26 * s, 34 * s, kHair);
    for (float side : {-1.0f, 1.0f}) {
        Capsule(img, cx + side * 9 * s, cy + 20 * s, cx + side * 12 * s, cy + 78 * s, 8 * s, 6 * s, kSkin);
        FillEllipse(img, cx + side * 12 * s + f * 8 * s, cy + 84 * s, 14 * s, 6 * s, kFlipper);
    }
    FillRounded(img, cx - 22 * s, cy - 30 * s, 44 * s, 58 * s, 16 * s, kSuitLight, kSuit);
    Capsule(img, cx - f * 20 * s, cy - 22 * s, cx - f * 30 * s, cy + 16 * s, 6 * s, 5 * s, kSkinShade);
    // Only this arm depends on the pose here; any pose other than Waving lets it hang.
    if (pose == Pose::Waving) {
        Capsule(img, cx + f * 20 * s, cy - 22 * s, cx + f * 42 * s, cy - 56 * s, 6 * s, 5 * s, kSkin);
        img.FillCircle(cx + f * 44 * s, cy - 62 * s, 7 * s, kSkin);
    } else {
        Capsule(img, cx + f * 20 * s, cy - 22 * s, cx + f * 32 * s, cy + 14 * s, 6 * s, 5 * s, kSkin);
    }
    img.FillCircle(cx, cy - 56 * s, 24 * s, kSkin);
    // Five locks, 9 units apart, follow the top of the head: the middle one is highest and the
    // outer two sit 6 units lower.
    for (int i = 0; i < 5; ++i)
        img.FillCircle(cx - 18 * s + float(i) * 9 * s, cy - 76 * s + std::abs(i - 2.0f) * 3 * s, 10 * s,
                       i % 2 ? kHairLight : kHair);
    Face(img, cx, cy - 52 * s, 30 * s, 0, facingLeft);
    img.FillCircle(cx - 14 * s, cy - 46 * s, 4 * s, 0x60FF8080);
    img.FillCircle(cx + 14 * s, cy - 46 * s, 4 * s, 0x60FF8080);
}

void Crab(Image& img, float cx, float cy, float s, int mood) {
    const uint32_t shell = 0xFFE0502E, dark = 0xFFA8321C;
    // Limbs are drawn in mirrored pairs before the shell, which then hides their inner ends.
    for (float side : {-1.0f, 1.0f}) {
        for (int leg = 0; leg < 3; ++leg) {
            const float lx = cx + side * (26 + leg * 10) * s, ly = cy + 10 * s;
            ThickLine(img, lx, ly, lx + side * 26 * s, ly + (14 + leg * 4) * s, 6 * s, dark);
        }
        // An arm up to a big claw.
        ThickLine(img, cx + side * 40 * s, cy - 6 * s, cx + side * 64 * s, cy - 38 * s, 8 * s, dark);
        img.FillCircle(cx + side * 70 * s, cy - 50 * s, 18 * s, shell);
        // The gap in the claw is an opaque wedge painted over it, so it must follow the claw's
        // circle.
        img.FillTriangle(cx + side * 62 * s, cy - 66 * s, cx + side * 88 * s, cy - 72 * s, cx + side * 74 * s,
                         cy - 50 * s, 0xFF1A3A5A);
        // The eyes on their stalks.
        ThickLine(img, cx + side * 12 * s, cy - 20 * s, cx + side * 16 * s, cy - 44 * s, 5 * s, dark);
    }
    FillEllipse(img, cx, cy, 50 * s, 30 * s, shell);
    FillEllipse(img, cx - 10 * s, cy - 10 * s, 28 * s, 10 * s, 0x60FFFFFF);
    Face(img, cx, cy - 46 * s, 32 * s, mood, false);
    if (mood == 0) Arc(img, cx, cy + 2 * s, 14 * s, 8 * s, 0.15f * kPi, 0.85f * kPi, 3 * s, 0xFF5A1408);
}

void Fish(Image& img, float cx, float cy, float s, uint32_t body, bool facingLeft, int mood) {
    const float f = facingLeft ? -1.0f : 1.0f;
    // The tail's tip lies inside the body's ellipse, which is painted next and closes the joint.
    img.FillTriangle(cx - f * 30 * s, cy, cx - f * 58 * s, cy - 22 * s, cx - f * 58 * s, cy + 22 * s, Darker(body, 0.2f));
    FillEllipse(img, cx, cy, 36 * s, 22 * s, body);
    FillEllipse(img, cx - f * 4 * s, cy + 8 * s, 24 * s, 8 * s, Lighter(body, 0.35f));
    ThickLine(img, cx - f * 6 * s, cy - 20 * s, cx - f * 6 * s, cy + 18 * s, 5 * s, Lighter(body, 0.55f));
    img.FillTriangle(cx - f * 4 * s, cy - 20 * s, cx - f * 22 * s, cy - 34 * s, cx - f * 24 * s, cy - 16 * s,
                     Darker(body, 0.15f));
    const float ex = cx + f * 18 * s, ey = cy - 6 * s;
    img.FillCircle(ex, ey, 7 * s, 0xFFFFFFFF);
    img.FillCircle(ex + f * 2 * s, ey, 3.5f * s, kInk);
    // Mood 1 adds a brow and mood 0 a smile; other values leave only the eye.
    if (mood == 1) ThickLine(img, ex - 7 * s, ey - 10 * s, ex + 7 * s, ey - 12 * s, 2 * s, kInk);
    if (mood == 0) Arc(img, cx + f * 24 * s, cy + 6 * s, 6 * s, 4 * s, 0.2f * kPi, 0.8f * kPi, 2 * s, kInk);
}

void Eel(Image& img, float headX, float headY, float s, bool facingLeft, int mood) {
    const float f = facingLeft ? -1.0f : 1.0f;
    const uint32_t body = 0xFF3E7A3A, belly = 0xFFB8C860;
    // The body trails behind the head in a long wave.
    float px = headX, py = headY;
    for (int i = 1; i <= 40; ++i) {
        const float t = float(i) / 40.0f;
        // The sine is 0 at the head, so the body leaves it without a jump. It runs 300 units away
        // from the facing side, sinks by 30 and thins from 24 to 10.
        const float nx = headX - f * 300 * s * t, ny = headY + 40 * s * std::sin(t * 7.0f) + 30 * s * t;
        Capsule(img, px, py, nx, ny, (24 - 14 * t) * s, (24 - 14 * t) * s, body);
        px = nx, py = ny;
    }
    FillEllipse(img, headX, headY, 48 * s, 30 * s, body);
    FillEllipse(img, headX + f * 10 * s, headY + 14 * s, 36 * s, 12 * s, belly);
    // An open mouth with little teeth.
    img.FillTriangle(headX + f * 20 * s, headY + 4 * s, headX + f * 56 * s, headY - 2 * s, headX + f * 54 * s,
                     headY + 20 * s, 0xFF3A0A14);
    for (int i = 0; i < 3; ++i)
        img.FillTriangle(headX + f * (28 + i * 9) * s, headY + 2 * s, headX + f * (32 + i * 9) * s, headY + 2 * s,
                         headX + f * (30 + i * 9) * s, headY + 8 * s, 0xFFFFFFFF);
    const float ex = headX + f * 18 * s, ey = headY - 14 * s;
    img.FillCircle(ex, ey, 9 * s, 0xFFFFE040);
    img.FillCircle(ex + f * 2 * s, ey, 4 * s, kInk);
    if (mood == 2) ThickLine(img, ex - 10 * s, ey - 14 * s, ex + 10 * s, ey - 6 * s, 4 * s, kInk);
    if (mood == 0) Arc(img, headX + f * 30 * s, headY + 8 * s, 10 * s, 6 * s, 0.1f * kPi, 0.9f * kPi, 3 * s, kInk);
}

void Octopus(Image& img, float cx, float cy, float s, uint32_t body, int mood) {
    for (int arm = 0; arm < 8; ++arm) {
        // Spreads the eight arms evenly from -0.9 to 0.9. They start inside the head's ellipse,
        // which is painted after them.
        const float base = -0.9f + 1.8f * float(arm) / 7.0f;
        float px = cx + 40 * s * base, py = cy + 30 * s;
        for (int i = 1; i <= 12; ++i) {
            const float t = float(i) / 12.0f;
            // Adding the arm's number to the sine's angle gives each arm its own wave, and t
            // carries the outer arms further apart as they go down.
            const float nx = cx + (40 * base + 80 * base * t + 14 * std::sin(t * 6 + arm)) * s, ny = cy + (30 + 90 * t) * s;
            Capsule(img, px, py, nx, ny, (12 - 8 * t) * s, (12 - 8 * t) * s, arm % 2 ? body : Darker(body, 0.12f));
            px = nx, py = ny;
        }
    }
    FillEllipse(img, cx, cy, 56 * s, 60 * s, body);
    FillEllipse(img, cx - 16 * s, cy - 26 * s, 18 * s, 12 * s, Lighter(body, 0.3f));
    Face(img, cx, cy + 6 * s, 52 * s, mood, false);
}

// ---- captions ----

void CaptionBox(Image& img, const CaptionFont& f, const std::string& text, float x, float y) {
    const Measure m = MeasureText(f, text);
    const float pad = 10;
    // x is the middle of the text and y its top. The box may not start above row 2.
    const float left = x - m.width / 2 - pad, top = std::max(2.0f, y - pad * 0.6f);
    // The height is counted from the clamped top, so the clamp trims the upper padding and leaves
    // the bottom in place: y = 4 and a text 20 high give top 2, height 32 and bottom 34.
    const float w = m.width + 2 * pad, h = y + m.height + pad - top;
    FillRounded(img, left + 3, top + 4, w, h, 9, 0x50000000, 0x50000000);
    FillRounded(img, left, top, w, h, 9, 0xFFFFF8DC, 0xFFF4E6B8);
    FrameRounded(img, left, top, w, h, 9, 2, kInk);
}

void SpeechBalloon(Image& img, const CaptionFont& f, const std::string& text, float x, float y, float tailX,
                   float tailY) {
    const Measure m = MeasureText(f, text);
    const float padX = 18, padY = 12;
    const float cx = x, cy = y + m.height / 2, rx = m.width / 2 + padX, ry = m.height / 2 + padY;
    // The tail from the balloon's rim toward the speaker.
    const float a = std::atan2(tailY - cy, tailX - cx);
    // The tail is rooted at 70% of the radii, inside the balloon, so its base stays hidden. The
    // vector below is perpendicular to the tail and gives it 14 pixels to each side.
    const float bx = cx + rx * 0.7f * std::cos(a), by = cy + ry * 0.7f * std::sin(a);
    const float nx = -std::sin(a) * 14, ny = std::cos(a) * 14;
    // Ink tail and ink body come first, then smaller white ones. What ink remains forms the
    // outline, and the white tail wipes out the line where it enters the balloon; outlining each
    // part in turn would leave that line across it.
    img.FillTriangle(bx + nx + 2, by + ny + 2, bx - nx - 2, by - ny - 2, tailX, tailY, kInk);
    FillRounded(img, cx - rx - 2, cy - ry - 2, 2 * rx + 4, 2 * ry + 4, std::min(rx, ry) + 2, kInk, kInk);
    img.FillTriangle(bx + nx * 0.75f, by + ny * 0.75f, bx - nx * 0.75f, by - ny * 0.75f, tailX - std::cos(a) * 4,
                     tailY - std::sin(a) * 4, 0xFFFFFFFF);
    FillRounded(img, cx - rx, cy - ry, 2 * rx, 2 * ry, std::min(rx, ry), 0xFFFFFFFF, 0xFFEAF4FC);
}

std::string TextValue(const std::string& lines) {
    std::string value;
    // A line break becomes the two characters backslash and n, so the value stays on one line.
    // Everything else, quotes and backslashes included, passes unchanged.
    for (char c : lines) value += c == '\n' ? std::string("\\n") : std::string(1, c);
    return value;
}

void PanelFrame(Image& img, int x, int y, int w, int h) {
    // The two frames lie inside the given rectangle and take 9 pixels from each side, so a panel
    // of 100 by 80 keeps 82 by 62 for its picture.
    img.FrameRect(x, y, w, h, 6, 0xFFFFFFFF);
    img.FrameRect(x + 6, y + 6, w - 12, h - 12, 3, kInk);
}

}  // namespace contentgen
