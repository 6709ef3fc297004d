// The figures and scenery of the story comics, drawn flat and bold like a
// children's picture book: the heroine, the old crab, fish, the moray eel
// and the octopus, the reef with its corals, kelp and pearls, the sea
// surface, the sunken ship, and the caption boxes and speech balloons.
// Sizes are in pixels at scale 1; figures face right unless mirrored.
#pragma once

#include <cstdint>
#include <string>

#include "tools/contentgen/BitmapFontFile.h"
#include "tools/contentgen/Image.h"

namespace contentgen {

// Backgrounds filling the whole picture.
void SeaBackdrop(Image& img, uint32_t top, uint32_t bottom, float floorY, uint32_t sand);
void SkyAndSea(Image& img, float horizon, bool storm);
void LightRays(Image& img, int count, uint32_t argb);

// Scenery standing on the sea floor at (x, baseY).
void Coral(Image& img, float x, float baseY, float height, uint32_t argb, int seed);
void Kelp(Image& img, float x, float baseY, float height, uint32_t argb, float phase);
void Rock(Image& img, float cx, float baseY, float rx, float ry, uint32_t argb);
void Shipwreck(Image& img, float cx, float baseY, float scale);
void CottageOnPier(Image& img, float x, float waterY, float scale);
void Waves(Image& img, float y, float amplitude, uint32_t argb, float phase);
void StormCloud(Image& img, float cx, float cy, float scale);
void Lightning(Image& img, float x, float y0, float y1);
void BubbleTrail(Image& img, float x, float y, int count, float scale, int seed);

// Things to find and to play with.
void Pearl(Image& img, float cx, float cy, float r, bool glowing);
void Shell(Image& img, float cx, float cy, float r, uint32_t argb);
void Starfish(Image& img, float cx, float cy, float r, uint32_t argb);
void Anchor(Image& img, float cx, float cy, float scale);
void Bottle(Image& img, float cx, float cy, float scale, float tilt);
void Key(Image& img, float cx, float cy, float scale);
// A little board of the game's own pieces on their tray, cols x rows cells
// of cell pixels from (x, y).
void PieceBoard(Image& img, float x, float y, int cols, int rows, float cell, int seed);
void PuzzlePiece(Image& img, float cx, float cy, float size, uint32_t argb);
void Magnifier(Image& img, float cx, float cy, float r);

// Figures. mood: 0 happy, 1 worried, 2 cross.
enum class Pose { Standing, Swimming, Waving };
void Heroine(Image& img, float cx, float cy, float scale, Pose pose, bool facingLeft);
void Crab(Image& img, float cx, float cy, float scale, int mood);
void Fish(Image& img, float cx, float cy, float scale, uint32_t body, bool facingLeft, int mood);
void Eel(Image& img, float headX, float headY, float scale, bool facingLeft, int mood);
void Octopus(Image& img, float cx, float cy, float scale, uint32_t body, int mood);

// A face's eyes and mouth at the head's centre, for any figure.
void Face(Image& img, float cx, float cy, float size, int mood, bool facingLeft);

// The captions: a box sized to a text as the game draws it (font, scale,
// line spacing) with its first line's top centred at (x, y); a speech
// balloon adds a tail to (tailX, tailY).
struct CaptionFont {
    const RasterFont* font;
    float scale;
    float lineSpacing;
};
void CaptionBox(Image& img, const CaptionFont& f, const std::string& text, float x, float y);
void SpeechBalloon(Image& img, const CaptionFont& f, const std::string& text, float x, float y, float tailX,
                   float tailY);

// A text with line feeds as the value of a script's TEXT entry, whose line
// breaks are written "\n".
std::string TextValue(const std::string& lines);

// The white gutters and ink lines between a page's panels.
void PanelFrame(Image& img, int x, int y, int w, int h);

}  // namespace contentgen
