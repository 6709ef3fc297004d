// The level map's pictures: the pearls (one frame per cup won) and their
// glow, the top bar with its six round buttons, the rays behind the corner
// buttons, the hint box, the map's title, and the octopus.
#include <cmath>

#include "tools/contentgen/PaintText.h"
#include "tools/contentgen/Shapes.h"
#include "tools/contentgen/content/MapArt.h"

namespace contentgen {

namespace {

constexpr float kTau = 6.2831853f;
constexpr uint32_t kNavy = 0xFF0B213D;
constexpr uint32_t kGold = 0xFFE2B24C;
constexpr uint32_t kGoldDark = 0xFF8A5A1A;
constexpr uint32_t kGoldLight = 0xFFFFE9A8;

// ---------------------------------------------------------------- pearls

constexpr int kCell = 64;

struct PearlColours {
    uint32_t rim, body, shine;
};

// Frame n is the pearl of a level whose best cup is n: none (pearly white),
// bronze, silver, gold.
constexpr PearlColours kPearlColours[4] = {
    {0xFFB3A2B6, 0xFFF3E9F0, 0xFFFFFFFF},
    {0xFF6E3C16, 0xFFC8803E, 0xFFFFDDB0},
    {0xFF5A6678, 0xFFB9C4D2, 0xFFFFFFFF},
    {0xFF9A6E08, 0xFFF2C434, 0xFFFFF6C0},
};

// The pearl's centre is 7 pixels above the frame's hot spot (32, 39), so it
// lies on its point rather than in it.
void DrawPearl(Image& img, float cx, float cy, const PearlColours& c) {
    img.FillCircle(cx, cy, 19.0f, c.rim);
    img.FillCircle(cx - 1.5f, cy - 1.5f, 16.5f, c.body);
    img.FillCircle(cx - 4.0f, cy - 4.0f, 10.0f, LerpArgb(c.body, c.shine, 0.55f));
    img.FillCircle(cx - 6.5f, cy - 7.5f, 4.5f, c.shine);
    img.Ring(cx, cy, 18.5f, 1.2f, 0x40FFFFFF);
}

Image PearlSheet() {
    Image img(4 * kCell, kCell, 0);
    for (int f = 0; f < 4; ++f) DrawPearl(img, float(f * kCell) + 32.0f, 32.0f, kPearlColours[f]);
    return img;
}

// Twelve frames of a halo with six sparkles turning a sixth of a turn over
// the loop.
Image GlowSheet() {
    Image img(12 * kCell, kCell, 0);
    for (int f = 0; f < 12; ++f) {
        const float cx = float(f * kCell) + 32.0f, cy = 32.0f;
        for (float r = 30.0f; r > 18.0f; r -= 3.0f) img.FillCircle(cx, cy, r, 0x1CFFF4C0);
        for (int k = 0; k < 6; ++k) {
            const float a = kTau * (float(k) / 6.0f + float(f) / 72.0f);
            const float dx = std::cos(a), dy = std::sin(a);
            const float px = -dy * 2.2f, py = dx * 2.2f;
            img.FillTriangle(cx + dx * 17.0f + px, cy + dy * 17.0f + py, cx + dx * 17.0f - px, cy + dy * 17.0f - py,
                             cx + dx * 31.0f, cy + dy * 31.0f, 0xD0FFF6C8);
        }
    }
    return img;
}

// ---------------------------------------------------------------- the bar

// A round shell button: a gold rim round a blue face (lit: a golden face),
// with a shine on its upper half and its icon in white.
void RoundFace(Image& img, float cx, float cy, float r, bool lit) {
    img.FillCircle(cx, cy + 1.5f, r, 0x50000000);
    img.FillCircle(cx, cy, r, lit ? kGoldLight : kGold);
    img.FillCircle(cx, cy, r - 3.0f, lit ? 0xFFE0841C : 0xFF174E7C);
    img.FillCircle(cx, cy - r * 0.12f, r - 5.0f, lit ? 0xFFFFC850 : 0xFF3A94D6);
    img.FillCircle(cx - r * 0.25f, cy - r * 0.4f, r * 0.32f, 0x40FFFFFF);
}

enum class Icon { Play, Menu, NewGame, Achieve, Settings, Help };

void DrawIcon(Image& img, Icon icon, float cx, float cy, float r, const RasterFont& font) {
    constexpr uint32_t kInk = 0xFFFFFFFF;
    switch (icon) {
        case Icon::Play:
            img.FillTriangle(cx - r * 0.3f, cy - r * 0.45f, cx - r * 0.3f, cy + r * 0.45f, cx + r * 0.5f, cy, kInk);
            break;
        case Icon::Menu:  // a house: back home to the menu
            img.FillTriangle(cx - r * 0.6f, cy - r * 0.02f, cx + r * 0.6f, cy - r * 0.02f, cx, cy - r * 0.58f, kInk);
            img.FillRect(int(cx - r * 0.4f), int(cy - r * 0.05f), int(r * 0.8f), int(r * 0.5f), kInk);
            img.FillRect(int(cx - r * 0.1f), int(cy + r * 0.15f), int(r * 0.22f), int(r * 0.3f), 0xFF174E7C);
            break;
        case Icon::NewGame: {  // an arrow turning round: start again
            const float ar = r * 0.45f;
            for (int k = 0; k < 12; ++k) {
                const float a0 = 0.7f + 4.6f * float(k) / 12.0f, a1 = 0.7f + 4.6f * float(k + 1) / 12.0f;
                ThickLine(img, cx + ar * std::cos(a0), cy + ar * std::sin(a0), cx + ar * std::cos(a1),
                          cy + ar * std::sin(a1), r * 0.16f, kInk);
            }
            const float a = 0.7f, ex = cx + ar * std::cos(a), ey = cy + ar * std::sin(a);
            img.FillTriangle(ex - r * 0.28f, ey - r * 0.05f, ex + r * 0.22f, ey - r * 0.1f, ex + r * 0.02f, ey + r * 0.32f,
                             kInk);
            break;
        }
        case Icon::Achieve:  // a star
            for (int k = 0; k < 5; ++k) {
                const float a = -kTau / 4.0f + kTau * float(k) / 5.0f;
                const float b = a + kTau / 10.0f, c = a - kTau / 10.0f;
                img.FillTriangle(cx + r * 0.62f * std::cos(a), cy + r * 0.62f * std::sin(a), cx + r * 0.25f * std::cos(b),
                                 cy + r * 0.25f * std::sin(b), cx + r * 0.25f * std::cos(c), cy + r * 0.25f * std::sin(c),
                                 0xFFFFE070);
            }
            img.FillCircle(cx, cy, r * 0.27f, 0xFFFFE070);
            break;
        case Icon::Settings:  // a cog
            for (int k = 0; k < 8; ++k) {
                const float a = kTau * float(k) / 8.0f;
                img.FillCircle(cx + r * 0.45f * std::cos(a), cy + r * 0.45f * std::sin(a), r * 0.14f, kInk);
            }
            img.FillCircle(cx, cy, r * 0.42f, kInk);
            img.FillCircle(cx, cy, r * 0.17f, 0xFF2A76B8);
            break;
        case Icon::Help: PaintText(img, font, int(cx), int(cy) - font.lineHeight / 2, "?"); break;
    }
}

Image ButtonPicture(float w, float h, float cx, float cy, float r, Icon icon, bool lit, const RasterFont& font) {
    Image img(int(w), int(h), 0);
    RoundFace(img, cx, cy, r, lit);
    DrawIcon(img, icon, cx, cy, r, font);
    return img;
}

// The bar: a plaque in the middle hanging from a gold rope across the top,
// and rings that frame the four buttons drawn before it (their faces show
// through the rings).
Image Bar() {
    Image img(1024, 100, 0);
    FillRounded(img, 0, -8, 1024, 14, 6, kGoldLight, kGoldDark);
    FillRounded(img, 146, -24, 732, 82, 24, kGold, kGoldDark);
    FillRounded(img, 151, -24, 722, 77, 20, 0xF2215F8F, 0xF20C2A4C);
    FrameRounded(img, 156, -24, 712, 72, 16, 1.5f, 0x90BFE4FF);
    for (const float cx : {36.0f, 988.0f}) {
        img.Ring(cx, 42.0f, 38.0f, 5.0f, kGold);
        img.Ring(cx, 42.0f, 39.5f, 1.5f, kGoldDark);
    }
    for (const float cx : {108.0f, 914.0f}) {
        img.Ring(cx, 33.0f, 23.0f, 4.0f, kGold);
        img.Ring(cx, 33.0f, 24.0f, 1.2f, kGoldDark);
    }
    return img;
}

// A ring over the small buttons below the bar.
Image EmptyRing() {
    Image img(48, 48, 0);
    img.Ring(24, 24, 22, 4.5f, kGold);
    img.Ring(24, 24, 23, 1.2f, kGoldDark);
    img.Ring(24, 24, 18, 1.0f, 0x90FFF4C0);
    return img;
}

Image RayGlow() {
    Image img(128, 128, 0);
    for (int k = 0; k < 12; ++k) {
        const float a = kTau * float(k) / 12.0f;
        const float dx = std::cos(a), dy = std::sin(a);
        img.FillTriangle(64 - dy * 5, 64 + dx * 5, 64 + dy * 5, 64 - dx * 5, 64 + dx * 62, 64 + dy * 62, 0x90FFFFFF);
    }
    img.FillCircle(64, 64, 16, 0x80FFFFFF);
    return img;
}

// A light box for the dark hint text.
Image HintBox() {
    Image img(180, 64, 0);
    FillRounded(img, 0, 0, 180, 64, 12, 0xFF9A7424, 0xFF6A4A14);
    FillRounded(img, 2, 2, 176, 60, 10, 0xF8FFFBEA, 0xF8F0E2B8);
    return img;
}

// ---------------------------------------------------------------- octopus

constexpr int kOctopusCell = 128;
constexpr int kOctopusFrames = 8;

void DrawOctopus(Image& img, float ox, float oy, float phase) {
    constexpr uint32_t kBody = 0xFFB5509E, kDark = 0xFF7E2E6E, kSpot = 0xFFD98CC6;
    // Arms first: the body covers their roots.
    for (int k = 0; k < 8; ++k) {
        const float base = ox + 38.0f + 7.4f * float(k);
        const float spread = (float(k) - 3.5f) * 7.0f;
        for (int s = 0; s <= 16; ++s) {
            const float t = float(s) / 16.0f;
            const float x = base + spread * t + std::sin(phase + float(k) * 0.9f + t * 4.0f) * 7.0f * t;
            const float y = oy + 74.0f + t * 48.0f - std::sin(phase + float(k)) * 3.0f * t;
            img.FillCircle(x, y, 6.5f * (1.0f - 0.7f * t) + 0.8f, kDark);
            img.FillCircle(x, y - 0.6f, 6.5f * (1.0f - 0.7f * t), kBody);
        }
    }
    const float bob = std::sin(phase) * 2.0f;
    img.FillCircle(ox + 64.0f, oy + 64.0f + bob, 27.0f, kDark);
    img.FillCircle(ox + 64.0f, oy + 46.0f + bob, 31.0f, kDark);
    img.FillCircle(ox + 64.0f, oy + 63.0f + bob, 25.5f, kBody);
    img.FillCircle(ox + 64.0f, oy + 45.0f + bob, 29.5f, kBody);
    img.FillCircle(ox + 55.0f, oy + 32.0f + bob, 9.0f, 0x40FFFFFF);
    for (const auto& spot : {std::pair{47.0f, 40.0f}, {80.0f, 36.0f}, {70.0f, 24.0f}, {58.0f, 20.0f}})
        img.FillCircle(ox + spot.first, oy + spot.second + bob, 3.2f, kSpot);
    const float look = std::sin(phase * 0.5f) * 2.0f;
    for (const float ex : {53.0f, 75.0f}) {
        img.FillCircle(ox + ex, oy + 56.0f + bob, 7.5f, 0xFFFFFFFF);
        img.FillCircle(ox + ex + look, oy + 57.0f + bob, 3.8f, kNavy);
    }
    img.FillRect(int(ox + 58.0f), int(oy + 68.0f + bob), 12, 2, kDark);
}

}  // namespace

bool AddMapPictures(GameFolder& game, ResourceScript& script, std::string* error) {
    game.AddPng(Source::Image, "pearls.png", PearlSheet());
    script.Texture({"pearls", "pearls.png"});
    game.AddPng(Source::Image, "pearls_sel.png", GlowSheet());
    script.Texture({"pearls_sel", "pearls_sel.png"});

    RasterFont icon, title;
    if (!RasteriseFont({DefaultFontPath(true), 26, 0xFFFFFFFF, 2, kNavy}, &icon, error) ||
        !RasteriseFont({"/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf", 30, kGoldLight, 2, kNavy}, &title,
                       error))
        return false;

    // Every picture of the bar on one sheet, 2 pixels apart.
    Image sheet(512, 256, 0);
    SpriteDecl s;
    s.texture = "guiMapSheet";
    auto place = [&](const char* name, const Image& img, int x, int y, float hotX, float hotY) {
        sheet.Paste(img, x, y);
        s.name = name;
        s.x = float(x);
        s.y = float(y);
        s.w = float(img.Width());
        s.h = float(img.Height());
        s.hotX = hotX;
        s.hotY = hotY;
        script.Sprite(s);
    };
    // The corner buttons: 72 x 72, Menu standing on its left edge, Play on
    // its right one, both at their middle height.
    for (const bool lit : {false, true}) {
        const int x = lit ? 74 : 0;
        place(lit ? "guiButtonMenuHi" : "guiButtonMenuN", ButtonPicture(72, 72, 36, 36, 33, Icon::Menu, lit, icon),
              x, 0, 0, 36);
        place(lit ? "guiButtonPlayHi" : "guiButtonPlayN", ButtonPicture(72, 72, 36, 36, 33, Icon::Play, lit, icon),
              148 + x, 0, 72, 36);
    }
    // The small buttons, 40 x 40, each standing at its top-left corner.
    const struct {
        const char* normal;
        const char* lit;
        Icon icon;
    } small[] = {{"guiButtonNewGameN", "guiButtonNewGameHi", Icon::NewGame},
                 {"guiButtonAchieveN", "guiButtonAchieveHi", Icon::Achieve},
                 {"guiButtonSettingsN", "guiButtonSettingsHi", Icon::Settings},
                 {"guiButtonHelpN", "guiButtonHelpHi", Icon::Help}};
    for (int i = 0; i < 4; ++i) {
        place(small[i].normal, ButtonPicture(40, 40, 20, 20, 19, small[i].icon, false, icon), 84 * i, 76, 0, 0);
        place(small[i].lit, ButtonPicture(40, 40, 20, 20, 19, small[i].icon, true, icon), 84 * i + 42, 76, 0, 0);
    }
    place("guiButtonEmpty", EmptyRing(), 340, 76, 0, 0);
    // The hint box's anchor is set where it is drawn.
    place("ToolTip", HintBox(), 0, 120, 0, 0);
    place("RayGlow", RayGlow(), 184, 120, 64, 64);
    Image caption(200, 44, 0);
    PaintText(caption, title, 100, (44 - title.lineHeight) / 2, "Sea Map");
    place("guiMapText", caption, 0, 186, 100, 22);
    game.AddPng(Source::Image, "map_gui.png", sheet);
    script.Texture({"guiMapSheet", "map_gui.png"});

    game.AddPng(Source::Image, "map_bar.png", Bar());
    script.Texture({"guiMapBar", "map_bar.png"});
    SpriteDecl bar;
    bar.name = "guiMap";
    bar.texture = "guiMapBar";
    bar.w = 1024;
    bar.h = 100;
    bar.hotX = 512;  // drawn at (512, the bar's offset)
    script.Sprite(bar);

    ZotAnimation osmi;
    osmi.pictureBase = "osmi";
    osmi.originX = 64;
    osmi.originY = 124;  // the tips of its arms
    osmi.fps = 8;
    Image frames(kOctopusFrames * kOctopusCell, kOctopusCell, 0);
    for (int f = 0; f < kOctopusFrames; ++f) {
        DrawOctopus(frames, float(f * kOctopusCell), 0.0f, kTau * float(f) / float(kOctopusFrames));
        osmi.frames.push_back({0, 0, 0, float(f * kOctopusCell), 0, float(kOctopusCell), float(kOctopusCell)});
    }
    game.AddZot(Source::Image, "osmi.zot", osmi, {frames});
    script.Zot({"osmi", "osmi.zot"});
    return true;
}

}  // namespace contentgen
