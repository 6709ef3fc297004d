// The board's effects and what falls out of the board into the scene: the
// bomb's rings and glow, the lightning's bolt and spark, the five hidden
// pearls, and the sounds of the strike, the found pearl, the chest and the
// key. The pictures of the board's own pop-ups and shine come with the
// level play content.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/contentgen/Audio.h"
#include "tools/contentgen/Shapes.h"
#include "tools/contentgen/content/Content.h"
#include "tools/contentgen/content/PresentationArt.h"

namespace contentgen {

namespace {

using namespace art;

Image BombWave() {
    Image img(128, 128, 0);
    for (int i = 0; i < 6; ++i) img.Ring(64, 64, 58.0f - i * 1.5f, 2.0f, Argb(200 - i * 30, 255, 255, 255));
    img.Ring(64, 64, 50, 6, 0x50FFFFFF);
    return img;
}

// A jagged bolt down the middle of a tall thin frame; each frame strikes
// another way. Its top is the struck point, its bottom the start.
Image BoltFrame(unsigned seed) {
    constexpr int w = 32, h = 256;
    Image img(w, h, 0);
    unsigned s = seed * 2654435761u + 1;
    auto next = [&s] {
        s = s * 214013u + 2531011u;
        return float(s >> 16 & 0x7FFF) / 32767.0f;
    };
    float x = w / 2.0f;
    for (int y = 0; y < h; y += 16) {
        const float nx = std::clamp(w / 2.0f + (next() - 0.5f) * 20.0f, 5.0f, w - 5.0f);
        ThickLine(img, x, float(y), nx, float(y + 16), 7, 0x5080C8FF);
        ThickLine(img, x, float(y), nx, float(y + 16), 2.5f, 0xFFFFFFFF);
        x = nx;
    }
    return img;
}

Image SparkFrame(int frame) {
    Image img(48, 48, 0);
    const Image glow = RadialGlow(48, 0xFFB0E0FF, 1.6f);
    img.Paste(glow, 0, 0);
    Sparkle(img, 24, 24, 14.0f + 4.0f * float(frame % 2), 0xFFFFFFFF);
    return img;
}

Image Pearl(uint32_t body, uint32_t shade) {
    Image img(48, 48, 0);
    img.FillCircle(24, 24, 19, shade);
    img.FillCircle(23, 23, 17, body);
    img.FillCircle(17, 17, 7, 0x70FFFFFF);
    img.FillCircle(15, 15, 3, 0xE0FFFFFF);
    img.Ring(24, 24, 18.5f, 1.2f, 0x60FFFFFF);
    return img;
}

// One-shot streams.
bool AddStream(GameFolder& game, const std::string& name, const Pcm& pcm, std::string* error) {
    std::vector<uint8_t> ogg;
    if (!EncodeVorbis(pcm, 0.3f, &ogg, error)) return false;
    game.AddFile(Source::Sound, name, std::move(ogg));
    return true;
}

Pcm Thunder() {
    Pcm crack = Sweep(1800.0f, 60.0f, 0.7f, Wave::Noise, 0.5f, 22050);
    const Pcm rumble = Sweep(90.0f, 40.0f, 0.7f, Wave::Triangle, 0.35f, 22050);
    for (size_t i = 0; i < crack.samples.size() && i < rumble.samples.size(); ++i) crack.samples[i] += rumble.samples[i];
    return crack;
}

Pcm Notes(std::vector<Note> notes, float seconds) { return Render(notes, seconds, 22050, 1); }

}  // namespace

bool AddEffectContent(GameFolder& game, std::string* error) {
    game.Script(Source::Script, kMainScript).Include("effects.zev");
    ResourceScript& fx = game.Script(Source::Script, "effects.zev");
    fx.Comment("The board's effects and the treasures it sends into the scene.");

    AddPicture(game, fx, "bombwave", BombWave(), 64, 64);
    AddPicture(game, fx, "bombglow", RadialGlow(128, 0xFFFFFFFF, 1.8f), 64, 64);

    AnimationDecl bolt;
    bolt.name = "lightning";
    bolt.hotX = 16;  // the bolt hangs from the struck point toward the start
    bolt.hotY = 0;
    bolt.fps = 20;
    bolt.mode = {"LOOP"};
    AddFrames(game, fx, bolt, {BoltFrame(1), BoltFrame(2), BoltFrame(3), BoltFrame(4)});

    AnimationDecl spark;
    spark.name = "aniLihting";
    spark.hotX = spark.hotY = 24;
    spark.fps = 20;
    spark.mode = {"LOOP"};
    AddFrames(game, fx, spark, {SparkFrame(0), SparkFrame(1), SparkFrame(2), SparkFrame(3)});


    // The big bubble a shell chip rises in: the particle effects' bubble
    // picture, declared as a sprite too (the animation of that name is the
    // particles').
    SpriteDecl bubble;
    bubble.name = "bubbles";
    bubble.texture = "bubblesTex";
    bubble.w = bubble.h = 64;
    bubble.hotX = bubble.hotY = 32;
    fx.Sprite(bubble);

    const std::pair<uint32_t, uint32_t> pearls[] = {
        {0xFFF8F4FF, 0xFFB8B0CC}, {0xFFFFD8E8, 0xFFC08098}, {0xFFFFE8A8, 0xFFC09A40},
        {0xFFCCE8FF, 0xFF6A98C8}, {0xFF50505E, 0xFF1E1E28}};
    for (int i = 0; i < 5; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "HiddenPearl%d", i + 1);
        AddPicture(game, fx, name, Pearl(pearls[i].first, pearls[i].second), 24, 24);
    }

    if (!AddStream(game, "molnia.ogg", Thunder(), error)) return false;
    // A found pearl: a bright rising bell.
    if (!AddStream(game, "0.ogg",
                   Notes({{0.0f, 0.5f, MidiToHz(84), 0.3f}, {0.08f, 0.6f, MidiToHz(91), 0.25f},
                          {0.16f, 0.8f, MidiToHz(96), 0.2f}},
                         1.1f),
                   error))
        return false;
    // The chest springs open: a creak and a pop.
    Pcm open = Sweep(220.0f, 520.0f, 0.35f, Wave::Square, 0.12f, 22050);
    const Pcm pop = Sweep(900.0f, 200.0f, 0.12f, Wave::Sine, 0.4f, 22050);
    open.samples.insert(open.samples.end(), pop.samples.begin(), pop.samples.end());
    if (!AddStream(game, "6.ogg", open, error)) return false;
    // A key: a jingle of high notes.
    if (!AddStream(game, "7.ogg",
                   Notes({{0.0f, 0.15f, MidiToHz(100), 0.2f, Wave::Triangle},
                          {0.07f, 0.15f, MidiToHz(103), 0.2f, Wave::Triangle},
                          {0.14f, 0.3f, MidiToHz(98), 0.2f, Wave::Triangle}},
                         0.6f),
                   error))
        return false;
    return true;
}

}  // namespace contentgen
