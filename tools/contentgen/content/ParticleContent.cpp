// The particle effects and systems the game opens by file name, their
// pictures, and the bubbling of the bubble screen transition: rising
// bubbles for the transition sweep, the level-start banner, the falling
// letters and the opening windows; gold sparkles for the found pearl and
// the result and statistics panels; the crab's mouth bubbles.
#include <algorithm>
#include <cmath>
#include <random>

#include "tools/contentgen/Audio.h"
#include "tools/contentgen/ParticleFiles.h"
#include "tools/contentgen/content/Content.h"

namespace contentgen {

namespace {

constexpr double kTwoPi = 6.2831855;

// Graph numbers of the effect files.
enum Graph {
    kLifeMin = 1, kLifeMax, kSpeedLife, kGravityMin, kGravityMax, kGravityLife, kRadialMin, kRadialMax,
    kRadialLife, kTangentialMin, kTangentialMax, kTangentialLife, kSize, kSizeScale, kSizeVariation, kSpin,
    kSpinVariation, kColour, kAlpha, kFrameRate, kEmissionRate, kDirection, kSpread, kSpeedMin, kSpeedMax,
    kShapeA, kShapeB, kArc,
};
constexpr int kBlendAdditive = 0, kBlendAlpha = 2;
constexpr int kSpawnRing = 0, kSpawnBox = 1;

// A white glow whose alpha falls off from the centre: tinted by the
// particle's colour, and soft under additive drawing.
void Glow(Image& img, float cx, float cy, float r, float strength) {
    for (int y = int(cy - r); y <= int(cy + r); ++y) {
        for (int x = int(cx - r); x <= int(cx + r); ++x) {
            const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy) / r;
            if (d >= 1.0f) continue;
            const float a = strength * (1.0f - d) * (1.0f - d);
            img.Blend(x, y, 0xFFFFFFFF, std::min(1.0f, a));
        }
    }
}

// A four-pointed star over a glow: the spark of the panels.
void Star(Image& img, float cx, float cy, float arm, float waist, uint32_t colour) {
    img.FillTriangle(cx - waist, cy, cx + waist, cy, cx, cy - arm, colour);
    img.FillTriangle(cx - waist, cy, cx + waist, cy, cx, cy + arm, colour);
    img.FillTriangle(cx, cy - waist, cx, cy + waist, cx - arm, cy, colour);
    img.FillTriangle(cx, cy - waist, cx, cy + waist, cx + arm, cy, colour);
}

// "particles.png": six 32 x 32 particle pictures; the panels' spark is the
// one at (32, 64).
Image ParticleSheet() {
    Image sheet(64, 96, 0);
    Glow(sheet, 16, 16, 15, 1.0f);                        // soft dot
    Glow(sheet, 48, 16, 9, 0.8f);                         // star
    Star(sheet, 48, 16, 15, 2.5f, 0xF0FFFFFF);
    sheet.Ring(16, 48, 12, 2.0f, 0xE0FFFFFF);             // ring
    sheet.FillCircle(11, 43, 2.5f, 0xC0FFFFFF);
    Glow(sheet, 48, 48, 12, 0.7f);                        // plus
    sheet.FillRect(46, 36, 4, 24, 0xE0FFFFFF);
    sheet.FillRect(36, 46, 24, 4, 0xE0FFFFFF);
    sheet.FillTriangle(16, 66, 30, 80, 16, 94, 0xE0FFFFFF);  // diamond
    sheet.FillTriangle(16, 66, 2, 80, 16, 94, 0xE0FFFFFF);
    Glow(sheet, 48, 80, 14, 1.0f);                        // the spark
    Star(sheet, 48, 80, 15, 2.0f, 0xFFFFFFFF);
    Star(sheet, 48, 80, 7, 1.5f, 0xFFFFFFFF);
    return sheet;
}

// "bubbles.png": one 64 x 64 air bubble, a thin bright rim round a clear
// body, with a highlight up left.
Image BubblePicture() {
    Image img(64, 64, 0);
    img.FillCircle(32, 32, 29, 0x2EBFE6FF);
    img.Ring(32, 32, 28.5f, 3.0f, 0xD8E6F8FF);
    img.Ring(32, 32, 24.0f, 2.0f, 0x40FFFFFF);
    img.FillCircle(21, 20, 7, 0xC8FFFFFF);
    img.FillCircle(42, 45, 2.5f, 0x70FFFFFF);
    return img;
}

// The bubble transition's sweep, and the level-start banner's rise: a line
// of bubbles as wide as GRAPH_SHAPE_A (the callers set it), endless until
// stopped.
QlivEffect SweepBubbles() {
    QlivEffect e;
    e.blend = kBlendAlpha;
    e.duration = -1.0f;
    e.maxParticles = 3000;
    e.spawn = kSpawnBox;
    e.Constant(kLifeMin, 1.0).Constant(kLifeMax, 2.0);
    e.Points(kSpeedLife, {{0, 0}, {70, 1}}, true);
    e.Constant(kGravityMin, -30).Constant(kGravityMax, -90);
    e.Constant(kTangentialMin, -25).Constant(kTangentialMax, 25);
    e.Points(kSize, {{0.12, 0}, {0.42, 0.4}, {0.5, 1}}, true).Constant(kSizeScale, 1).Constant(kSizeVariation, 0.6);
    e.Points(kColour, {{0xCFEFFF, 0}, {0xFFFFFF, 1}}, true);
    e.Points(kAlpha, {{0, 0}, {230, 0.1}, {200, 0.7}, {0, 1}}, true);
    e.Constant(kEmissionRate, 900).Constant(kSpread, 0.5).Constant(kSpeedMin, 80).Constant(kSpeedMax, 200);
    e.Constant(kShapeA, 1024).Constant(kShapeB, 0).Constant(kArc, kTwoPi);
    return e;
}

// Each falling letter's trail: a few small bubbles from a small ring.
QlivEffect LetterTrail() {
    QlivEffect e;
    e.blend = kBlendAlpha;
    e.duration = -1.0f;
    e.maxParticles = 40;
    e.spawn = kSpawnRing;
    e.Constant(kLifeMin, 0.5).Constant(kLifeMax, 1.1);
    e.Constant(kGravityMin, -40).Constant(kGravityMax, -80);
    e.Points(kSize, {{0.06, 0}, {0.16, 1}}, true).Constant(kSizeScale, 1).Constant(kSizeVariation, 0.5);
    e.Constant(kColour, 0xE6F6FF);
    e.Points(kAlpha, {{0, 0}, {200, 0.15}, {0, 1}}, true);
    e.Constant(kEmissionRate, 14).Constant(kSpread, 0.8).Constant(kSpeedMin, 10).Constant(kSpeedMax, 40);
    e.Constant(kShapeA, 6).Constant(kShapeB, 0).Constant(kArc, kTwoPi);
    return e;
}

// A window's burst as it drops in: a ring of bubbles (its radii set by the
// window) that spreads out and rises.
QlivEffect WindowBurst() {
    QlivEffect e;
    e.blend = kBlendAlpha;
    e.duration = 0.35f;
    e.maxParticles = 200;
    e.spawn = kSpawnRing;
    e.Constant(kLifeMin, 0.8).Constant(kLifeMax, 1.6);
    e.Constant(kGravityMin, -60).Constant(kGravityMax, -120);
    e.Constant(kRadialMin, 20).Constant(kRadialMax, 60);
    e.Constant(kTangentialMin, -20).Constant(kTangentialMax, 20);
    e.Points(kSize, {{0.1, 0}, {0.35, 0.5}, {0.4, 1}}, true).Constant(kSizeScale, 1).Constant(kSizeVariation, 0.5);
    e.Constant(kColour, 0xDDF4FF);
    e.Points(kAlpha, {{0, 0}, {210, 0.12}, {160, 0.6}, {0, 1}}, true);
    e.Constant(kEmissionRate, 260).Constant(kSpread, kTwoPi).Constant(kSpeedMin, 10).Constant(kSpeedMax, 40);
    e.Constant(kShapeA, 120).Constant(kShapeB, 60).Constant(kArc, kTwoPi);
    return e;
}

// The found pearl's glints: small gold sparks, added to what is beneath.
QlivEffect PearlSparkles() {
    QlivEffect e;
    e.blend = kBlendAdditive;
    e.duration = -1.0f;
    e.maxParticles = 120;
    e.spawn = kSpawnRing;
    e.Constant(kLifeMin, 0.4).Constant(kLifeMax, 0.9);
    e.Constant(kGravityMin, 10).Constant(kGravityMax, 30);
    e.Points(kSize, {{0.05, 0}, {0.22, 0.3}, {0, 1}}, true).Constant(kSizeScale, 1).Constant(kSizeVariation, 0.5);
    e.Points(kSpin, {{1, 0}, {6, 1}}, true).Constant(kSpinVariation, 0.5);
    e.Points(kColour, {{0xFFF4C0, 0}, {0xFFC060, 1}}, true);
    e.Points(kAlpha, {{255, 0}, {0, 1}}, true);
    e.Constant(kEmissionRate, 40).Constant(kSpread, kTwoPi).Constant(kSpeedMin, 5).Constant(kSpeedMax, 25);
    e.Constant(kShapeA, 32).Constant(kShapeB, 0).Constant(kArc, kTwoPi);
    return e;
}

// The result and statistics panels' sparks: gold, falling, fading to
// orange; drawn additively with the spark of "particles.png".
PsiEmitter PanelSparks() {
    PsiEmitter p;
    p.rate = 90;
    p.lifetime = -1;
    p.lifeMin = 0.4f, p.lifeMax = 0.9f;
    p.spread = 6.2831855f;
    p.speedMin = 30, p.speedMax = 110;
    p.gravityMin = 60, p.gravityMax = 140;
    p.tangentialMin = -30, p.tangentialMax = 30;
    p.sizeStart = 0.9f, p.sizeEnd = 0.15f, p.sizeVariation = 0.4f;
    p.spinStart = 0, p.spinEnd = 6, p.spinVariation = 0.5f;
    const float start[4] = {1.0f, 0.92f, 0.55f, 1.0f}, end[4] = {1.0f, 0.55f, 0.15f, 0.0f};
    std::copy(start, start + 4, p.colourStart);
    std::copy(end, end + 4, p.colourEnd);
    p.colourVariation = 0.25f, p.alphaVariation = 0.1f;
    return p;
}

// The crab's mouth bubbles (the crab sets its own rate, lifetime, end size
// and colours over these).
PsiEmitter MouthBubbles() {
    PsiEmitter p;
    p.rate = 60;
    p.lifetime = 0.5f;
    p.lifeMin = 0.8f, p.lifeMax = 1.5f;
    p.spread = 0.9f;
    p.speedMin = 25, p.speedMax = 60;
    p.gravityMin = -20, p.gravityMax = -50;
    p.tangentialMin = -15, p.tangentialMax = 15;
    p.sizeStart = 0.2f, p.sizeEnd = 0.5f, p.sizeVariation = 0.4f;
    const float start[4] = {1, 1, 1, 1}, end[4] = {0.5f, 0.5f, 1.0f, 0.06f};
    std::copy(start, start + 4, p.colourStart);
    std::copy(end, end + 4, p.colourEnd);
    p.colourVariation = 0.1f, p.alphaVariation = 0.2f;
    return p;
}

// Bubbling for the bubble transition: a rising burst of bloops that thins
// out over 2.2 s.
Pcm Bubbling() {
    constexpr int kRate = 22050;
    constexpr float kSeconds = 2.2f;
    Pcm mix;
    mix.rate = kRate;
    mix.samples.assign(size_t(kSeconds * kRate), 0.0f);
    std::mt19937 pick(1234);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < 70; ++i) {
        // Denser early, as the sweep starts at the bottom of the screen.
        const float at = kSeconds * 0.9f * unit(pick) * unit(pick);
        const float from = 220.0f + 260.0f * unit(pick);
        const float length = 0.025f + 0.04f * unit(pick);
        const Pcm bloop = Sweep(from, from * (2.2f + unit(pick)), length, Wave::Sine, 0.18f + 0.2f * unit(pick), kRate);
        const size_t start = size_t(at * kRate);
        for (size_t s = 0; s < bloop.samples.size() && start + s < mix.samples.size(); ++s)
            mix.samples[start + s] += bloop.samples[s];
    }
    for (float& s : mix.samples) s = std::clamp(s, -1.0f, 1.0f);
    return mix;
}

}  // namespace

bool AddParticleContent(GameFolder& game, std::string* error) {
    game.AddFile(Source::Data, "particle3.qliv", EncodeQliv(SweepBubbles()));
    game.AddFile(Source::Data, "bubbles2.qliv", EncodeQliv(LetterTrail()));
    game.AddFile(Source::Data, "bubbles4.qliv", EncodeQliv(WindowBurst()));
    game.AddFile(Source::Data, "particle4.qliv", EncodeQliv(PearlSparkles()));
    game.AddFile(Source::Data, "statistic.psi", EncodePsi(PanelSparks()));
    game.AddFile(Source::Data, "bubbles1.psi", EncodePsi(MouthBubbles()));
    game.AddPng(Source::Image, "particles.png", ParticleSheet());
    game.AddPng(Source::Image, "bubbles.png", BubblePicture());

    std::vector<uint8_t> ogg;
    if (!EncodeVorbis(Bubbling(), 0.2f, &ogg, error)) return false;
    game.AddFile(Source::Sound, "bubbles2.ogg", std::move(ogg));

    ResourceScript& main = game.Script(Source::Script, kMainScript);
    main.Include("particles.zev");
    ResourceScript& script = game.Script(Source::Script, "particles.zev");
    script.Comment("The particle effects' bubble, which windows and banners copy.");
    script.Texture({"bubblesTex", "bubbles.png"});
    AnimationDecl bubbles;
    bubbles.name = "bubbles";
    bubbles.texture = "bubblesTex";
    bubbles.w = bubbles.h = 64;
    bubbles.hotX = bubbles.hotY = 32;
    bubbles.frames = 1;
    bubbles.fps = 1;
    script.Animation(bubbles);
    return true;
}

}  // namespace contentgen
