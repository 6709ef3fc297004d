/*
 * Paints small pictures pixel by pixel and registers pictures with the game folder and a resource
 * script. The painters keep no state: each returns a new image or changes the one it is handed.
 * AddPicture and AddFrames take finished images, write the PNG, and declare the texture before the
 * sprite or animation that refers to it by name.
 */
#include "tools/contentgen/content/PresentationArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "tools/contentgen/Shapes.h"

namespace contentgen::art {

std::string SerifBold() { return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"; }

namespace {

std::string FileOf(std::string name) {
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name + ".png";
}

// Scales the colour's own alpha instead of replacing it, so a faint colour stays faint: 0x30FFFFFF
// with a = 0.5 gives alpha 24, not 128.
uint32_t WithAlpha(uint32_t colour, float a) {
    const float base = float(colour >> 24) / 255.0f;
    return Argb(int(std::clamp(a * base, 0.0f, 1.0f) * 255.0f + 0.5f), int(colour >> 16 & 0xFF),
                int(colour >> 8 & 0xFF), int(colour & 0xFF));
}

}  // namespace

void AddPicture(GameFolder& game, ResourceScript& script, const std::string& name, const Image& img, float hotX,
                float hotY) {
    const std::string file = FileOf(name);
    game.AddPng(Source::Image, file, img);
    script.Texture({name + "Tex", file});
    SpriteDecl s;
    s.name = name;
    s.texture = name + "Tex";
    s.w = float(img.Width());
    s.h = float(img.Height());
    s.hotX = hotX;
    s.hotY = hotY;
    script.Sprite(s);
}

Image CornerTab(bool right, bool lit) {
    constexpr float w = kCornerTabW, h = kCornerTabH, r = h / 2;
    Image img(kCornerTabW, kCornerTabH, 0);
    // The pill is 120 wide on a 58 wide picture: the left tab starts it at -62, so just its right
    // end shows.
    const float x0 = right ? 0.0f : w - 120.0f;
    FillRounded(img, x0, 0, 120, h, r, lit ? 0xFFFFF6D8 : kGold, kGoldDark);
    FillRounded(img, x0 + 3, 3, 114, h - 6, r - 3, lit ? 0xFFFFD36A : kSea, lit ? 0xFFE0841C : kDeep);
    FillRounded(img, right ? 18.0f : -18.0f, 6, w, 16, 8, 0x50FFFFFF, 0x08FFFFFF);
    return img;
}

// Needs at least one frame, all the size of the first. The caller's texture, size and frame count
// are overwritten.
void AddFrames(GameFolder& game, ResourceScript& script, AnimationDecl decl, const std::vector<Image>& frames,
               int perRow) {
    const int w = frames.front().Width(), h = frames.front().Height();
    const int n = int(frames.size());
    const int across = perRow > 0 ? std::min(perRow, n) : n;
    // Rows round up: 10 frames at 4 per row make 3 rows, and frame 9 lands in column 1 of row 2.
    Image sheet(w * across, h * ((n + across - 1) / across), 0);
    for (int i = 0; i < n; ++i) sheet.Paste(frames[size_t(i)], i % across * w, i / across * h);
    const std::string file = FileOf(decl.name);
    game.AddPng(Source::Image, file, sheet);
    script.Texture({decl.name + "Tex", file});
    decl.texture = decl.name + "Tex";
    decl.w = float(w);
    decl.h = float(h);
    decl.frames = int(frames.size());
    script.Animation(decl);
}

Image RadialGlow(int size, uint32_t colour, float power) {
    Image img(size, size, 0);
    const float c = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - c, y + 0.5f - c) / c;
            // The test also keeps the base of pow positive; a negative one with a fractional power
            // gives NaN.
            if (d < 1.0f) img.Set(x, y, WithAlpha(colour, std::pow(1.0f - d, power)));
        }
    return img;
}

Image Rays(int size, int rays, uint32_t colour) {
    Image img(size, size, 0);
    const float c = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - c, dy = y + 0.5f - c;
            const float d = std::hypot(dx, dy) / c;
            if (d >= 1.0f) continue;
            // Narrow rays that widen a little toward the rim, over a faint core.
            const float wave = 0.5f + 0.5f * std::cos(std::atan2(dy, dx) * float(rays));
            // The exponent drops from 6 at the centre to 3 at the rim, so a half-height wave of
            // 0.5 rises from 0.016 to 0.125 and the ray broadens.
            const float ray = std::pow(wave, 6.0f - 3.0f * d);
            const float a = (0.25f * (1.0f - d) + 0.75f * ray) * std::pow(1.0f - d, 1.3f);
            img.Set(x, y, WithAlpha(colour, a));
        }
    return img;
}

// The cut edge is hard, with no partial alpha, so a rim meant to cover it has to be drawn
// afterwards.
void CutCircle(Image& img, float cx, float cy, float r) {
    for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
        for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x)
            if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) < r) img.Set(x, y, 0);
}

void CutRounded(Image& img, float x, float y, float w, float h, float r) {
    for (int py = int(y); py < int(y + h); ++py)
        for (int px = int(x); px < int(x + w); ++px) {
            const float qx = std::fabs(px + 0.5f - (x + w / 2)) - (w / 2 - r);
            const float qy = std::fabs(py + 0.5f - (y + h / 2)) - (h / 2 - r);
            // Distance from the rectangle shrunk by r: in a 20 x 20 cut with r 5, the corner pixel
            // gives 6.4 and stays, while (2, 2) gives 3.5 and goes. The min term matters when r is
            // 0, where inner pixels must fall below zero.
            if (std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) < r)
                img.Set(px, py, 0);
        }
}

void Sparkle(Image& img, float cx, float cy, float r, uint32_t colour) {
    img.FillTriangle(cx - r * 0.18f, cy, cx + r * 0.18f, cy, cx, cy - r, colour);
    img.FillTriangle(cx - r * 0.18f, cy, cx + r * 0.18f, cy, cx, cy + r, colour);
    img.FillTriangle(cx, cy - r * 0.18f, cx, cy + r * 0.18f, cx - r, cy, colour);
    img.FillTriangle(cx, cy - r * 0.18f, cx, cy + r * 0.18f, cx + r, cy, colour);
    // The core is white but keeps the colour's alpha, so a translucent sparkle gets a translucent
    // core.
    img.FillCircle(cx, cy, r * 0.22f, (colour & 0xFF000000u) | 0xFFFFFFu);
}

}  // namespace contentgen::art
