// The level map's pictures: the pearls (one frame per cup won) and their
// glow; the top bar with the buttons of its own (play, new game,
// statistics) and the map's title, made to go with the buttons, hint box
// and rays it shares with the level's bar (menu, options, help); and the
// octopus.
#include <cmath>

#include "tools/contentgen/PaintText.h"
#include "tools/contentgen/Shapes.h"
#include "tools/contentgen/content/MapArt.h"
#include "tools/contentgen/content/PresentationArt.h"

namespace contentgen {

namespace {

using namespace art;

constexpr float kTau = 6.2831853f;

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
// lies on its point rather than in it. It fills most of its frame: drawn at
// the map's scale it is small enough already.
void DrawPearl(Image& img, float cx, float cy, const PearlColours& c) {
    img.FillCircle(cx, cy, 24.0f, c.rim);
    img.FillCircle(cx - 2.0f, cy - 2.0f, 21.0f, c.body);
    img.FillCircle(cx - 5.0f, cy - 5.0f, 12.5f, LerpArgb(c.body, c.shine, 0.55f));
    img.FillCircle(cx - 8.0f, cy - 9.5f, 5.5f, c.shine);
    img.Ring(cx, cy, 23.4f, 1.4f, 0x40FFFFFF);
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

// Where the shared buttons stand under the bar: Help and Settings (44 px
// round buttons drawn at their top-left corners (88, 13) and (894, 13)),
// seen through sockets cut into the plank, as on the level's bar.
constexpr float kHelpX = 110, kSettingsX = 916, kSocketY = 35, kSocketR = 22.5f;

// The Play tab: the right corner tab, as the level's Pause tab, with a
// triangle.
Image PlayTab(bool lit) {
    Image img = CornerTab(true, lit);
    img.FillTriangle(21, 20, 21, 52, 45, 36, lit ? kNavy : kGoldLight);
    return img;
}

enum class Icon { NewGame, Achieve };

// A round 44 px button with its icon, as the level's round buttons.
Image RoundButton(Icon icon, bool lit) {
    Image img(44, 44, 0);
    const float cx = 22, cy = 22, r = 22;
    img.FillCircle(cx, cy, r, lit ? 0xFFFFF6D8 : kGold);
    img.FillCircle(cx, cy, 19.5f, lit ? 0xFFFFC650 : kSea);
    img.FillCircle(cx, 15, 11, lit ? 0x60FFFFFF : 0x40FFFFFF);
    const uint32_t ink = lit ? kNavy : kGoldLight;
    if (icon == Icon::NewGame) {  // an arrow turning round: start again
        const float ar = r * 0.45f;
        for (int k = 0; k < 12; ++k) {
            const float a0 = 0.7f + 4.6f * float(k) / 12.0f, a1 = 0.7f + 4.6f * float(k + 1) / 12.0f;
            ThickLine(img, cx + ar * std::cos(a0), cy + ar * std::sin(a0), cx + ar * std::cos(a1),
                      cy + ar * std::sin(a1), r * 0.16f, ink);
        }
        const float a = 0.7f, ex = cx + ar * std::cos(a), ey = cy + ar * std::sin(a);
        img.FillTriangle(ex - r * 0.28f, ey - r * 0.05f, ex + r * 0.22f, ey - r * 0.1f, ex + r * 0.02f, ey + r * 0.32f,
                         ink);
    } else {  // a star
        for (int k = 0; k < 5; ++k) {
            const float a = -kTau / 4.0f + kTau * float(k) / 5.0f;
            const float b = a + kTau / 10.0f, c = a - kTau / 10.0f;
            img.FillTriangle(cx + r * 0.62f * std::cos(a), cy + r * 0.62f * std::sin(a), cx + r * 0.25f * std::cos(b),
                             cy + r * 0.25f * std::sin(b), cx + r * 0.25f * std::cos(c), cy + r * 0.25f * std::sin(c),
                             ink);
        }
        img.FillCircle(cx, cy, r * 0.27f, ink);
    }
    return img;
}

// The bar: a plank across the top between the corner tabs, with sockets
// for Help and Settings, and a plaque in the middle for the map's title.
Image Bar() {
    Image img(1024, 100, 0);
    FillRounded(img, 64, -18, 896, 64, 18, kGold, kGoldDark);
    for (float x : {kHelpX, kSettingsX}) img.FillCircle(x, kSocketY, kSocketR + 7, kGoldDark);
    FillRounded(img, 312, -24, 400, 82, 24, kGold, kGoldDark);
    FillRounded(img, 68, -18, 888, 60, 15, kSea, kDeep);
    for (float x : {kHelpX, kSettingsX}) img.FillCircle(x, kSocketY, kSocketR + 4, kDeep);
    FillRounded(img, 317, -24, 390, 77, 20, 0xF2215F8F, 0xF20C2A4C);
    FrameRounded(img, 322, -24, 380, 72, 16, 1.5f, 0x90BFE4FF);
    for (int x = 160; x < 880; x += 48)
        if (x < 300 || x > 724) img.FillCircle(float(x), 38, 2.2f, 0xFFF2D27A);
    for (float x : {kHelpX, kSettingsX}) {
        CutCircle(img, x, kSocketY, kSocketR);
        img.Ring(x, kSocketY, kSocketR + 1.0f, 1.6f, kGoldLight);
    }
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

    RasterFont title;
    if (!RasteriseFont({SerifBold(), 30, kGoldLight, 2, kNavy}, &title, error)) return false;

    // Play stands on the screen's right edge at its middle height; the
    // round buttons at their top-left corners.
    for (const bool lit : {false, true}) {
        const char* suffix = lit ? "Hi" : "N";
        AddPicture(game, script, std::string("guiButtonPlay") + suffix, PlayTab(lit), kCornerTabW, 36);
        AddPicture(game, script, std::string("guiButtonNewGame") + suffix, RoundButton(Icon::NewGame, lit), 0, 0);
        AddPicture(game, script, std::string("guiButtonAchieve") + suffix, RoundButton(Icon::Achieve, lit), 0, 0);
    }
    Image caption(200, 44, 0);
    PaintText(caption, title, 100, (44 - title.lineHeight) / 2, "Sea Map");
    AddPicture(game, script, "guiMapText", caption, 100, 22);
    AddPicture(game, script, "guiMap", Bar(), 512, 0);  // drawn at (512, the bar's offset)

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
