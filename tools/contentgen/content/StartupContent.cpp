// What the application's start-up and its frame need: the cursor animation,
// the two side pieces drawn over the bars of wide screens, and the menu and
// credits music the music manager plays by name.
#include <cmath>

#include "tools/contentgen/Audio.h"
#include "tools/contentgen/content/Content.h"

namespace contentgen {

namespace {

constexpr int kCursorFrame = 32;
constexpr int kCursorFrames = 8;

// An arrow pointer whose fill pulses from gold to aqua and
// back over the frames so the animation is plain to see.
Image CursorSheet() {
    // Four frames per row: the second row exercises the frame layout's wrap.
    Image sheet(kCursorFrame * 4, kCursorFrame * 2, 0);
    for (int f = 0; f < kCursorFrames; ++f) {
        const int ox = (f % 4) * kCursorFrame, oy = (f / 4) * kCursorFrame;
        const float t = 0.5f - 0.5f * std::cos(float(f) / kCursorFrames * 6.2831853f);
        const uint32_t fill = LerpArgb(0xFFFFD23C, 0xFF3CE6FF, t);
        // Tip at (2, 3): with its 1.5-pixel outline the arrow stays inside its
        // own cell, so smooth filtering never shows a neighbour's edge.
        auto arrow = [&](float grow, uint32_t colour) {
            sheet.FillTriangle(ox + 2 - grow, oy + 3 - grow * 2, ox + 2 - grow, oy + 25 + grow, ox + 18 + grow * 2,
                               oy + 19 + grow, colour);
            sheet.FillTriangle(ox + 8 - grow, oy + 18, ox + 12 + grow, oy + 16, ox + 18 + grow, oy + 28 + grow,
                               colour);
            sheet.FillTriangle(ox + 8 - grow, oy + 18, ox + 18 + grow, oy + 28 + grow, ox + 14 - grow,
                               oy + 29 + grow, colour);
        };
        arrow(1.5f, 0xFF10202C);
        arrow(0.0f, fill);
        sheet.FillCircle(ox + 6.0f, oy + 11.0f, 1.6f, 0xC0FFFFFF);
    }
    return sheet;
}

// The left side piece: deep water with kelp fronds and bubbles, a golden rim
// on its inner (right) edge. The right piece is the same picture mirrored.
Image SidePiece(int w, int h) {
    Image img(w, h, 0);
    img.VerticalGradient(0, 0, w, h, 0xFF0B3A5E, 0xFF041828);
    for (int frond = 0; frond < 5; ++frond) {
        const float baseX = 20.0f + frond * 34.0f;
        const uint32_t green = LerpArgb(0xFF1E7A3C, 0xFF3FAF5A, frond / 4.0f);
        for (int y = h - 1; y > h / 3 + frond * 40; y -= 2) {
            const float sway = 10.0f * std::sin(y * 0.02f + frond);
            img.FillCircle(baseX + sway, float(y), 6.0f - 3.0f * float(h - y) / float(h), green);
        }
    }
    for (int b = 0; b < 14; ++b) {
        const float bx = 30.0f + float((b * 53) % (w - 60)), by = 40.0f + float((b * 131) % (h - 80));
        img.Ring(bx, by, 4.0f + float(b % 4) * 2.0f, 1.5f, 0xB0CFEFFF);
    }
    img.FillRect(w - 10, 0, 10, h, 0xFFC8962E);
    img.FillRect(w - 10, 0, 3, h, 0xFFF2D27A);
    return img;
}

bool AddMusic(GameFolder& game, ResourceScript& script, const std::string& name, unsigned seed, float bpm,
              const std::vector<int>& chords, std::string* error) {
    const Pcm tune = ComposeLoop(seed, 8, bpm, chords, 22050);
    std::vector<uint8_t> ogg;
    if (!EncodeVorbis(tune, 0.1f, &ogg, error)) return false;
    game.AddFile(Source::Sound, name + ".ogg", std::move(ogg));
    script.Music({name, name + ".ogg"});
    return true;
}

}  // namespace

bool AddStartupContent(GameFolder& game, std::string* error) {
    ResourceScript& main = game.Script(Source::Script, kMainScript);
    main.Include("gui.zev");
    main.Include("music.zev");
    main.Include("texts.zev");

    ResourceScript& gui = game.Script(Source::Script, "gui.zev");
    gui.Comment("The pointer and the side pieces of wide screens.");
    game.AddPng(Source::Image, "cursor.png", CursorSheet());
    gui.Texture({"cursorTex", "cursor.png"});
    AnimationDecl cursor;
    cursor.name = "mainCursor";
    cursor.texture = "cursorTex";
    cursor.w = cursor.h = kCursorFrame;
    cursor.hotX = 2;  // the arrow's tip
    cursor.hotY = 3;
    cursor.frames = kCursorFrames;
    cursor.fps = 12;
    cursor.mode = {"LOOP"};
    gui.Animation(cursor);

    constexpr int kEarW = 192, kEarH = 768;
    game.AddPng(Source::Image, "side_piece.png", SidePiece(kEarW, kEarH));
    gui.Texture({"sidePieceTex", "side_piece.png"});
    SpriteDecl left;
    left.name = "guiLeftEar";
    left.texture = "sidePieceTex";
    left.w = kEarW;
    left.h = kEarH;
    left.hotX = kEarW;  // drawn at (0, 0): it lies left of the logical screen
    gui.Sprite(left);
    SpriteDecl right = left;
    right.name = "guiRightEar";
    right.hotX = 0;  // drawn at (1024, 0): right of the logical screen
    right.flipX = true;
    gui.Sprite(right);

    ResourceScript& music = game.Script(Source::Script, "music.zev");
    music.Comment("Music tracks, started and stopped by name.");
    if (!AddMusic(game, music, "menu", 7, 96.0f, {57, 53, 48, 55}, error)) return false;
    if (!AddMusic(game, music, "about", 21, 84.0f, {50, 55, 57, 53}, error)) return false;

    ResourceScript& texts = game.Script(Source::Lang, "texts.zev");
    texts.Comment("English texts, looked up by key.");
    return true;
}

}  // namespace contentgen
