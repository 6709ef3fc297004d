// Drawing helpers and the parts of the aquarium scene's content, shared by
// the files that make them.
#pragma once

#include <cstdint>
#include <string>

#include "tools/contentgen/Audio.h"
#include "tools/contentgen/GameFolder.h"

namespace contentgen {

// Anti-aliased filled ellipse.
void FillEllipse(Image& img, float cx, float cy, float rx, float ry, uint32_t argb);
// A limb: discs along a segment, the radius going from r0 to r1.
void Capsule(Image& img, float x0, float y0, float x1, float y1, float r0, float r1, uint32_t argb);
// A soft dark blot fading out to its rim, for shadows on the sea floor.
void SoftEllipse(Image& img, float cx, float cy, float rx, float ry, uint32_t argb);

// Equal frames of an animation placed on a sheet: frame i of one that
// starts at row r lies at ((i % perRow) * w, (r + i / perRow) * h).
struct FrameGrid {
    int w, h, perRow;
    int X(int frame) const { return (frame % perRow) * w; }
    int Y(int row, int frame) const { return (row + frame / perRow) * h; }
};

// The crab as the board shows it, standing: its puppet's parts put
// together in one picture of 240 x 112, its feet at (120, 104).
Image CrabPicture();
// The crab's parts and its sounds.
bool AddCrabContent(GameFolder& game, ResourceScript& script, std::string* error);
// The heroine's four poses and her sounds.
bool AddHeroineContent(GameFolder& game, ResourceScript& script, std::string* error);
// A short synthesised sound as an Ogg Vorbis one-shot stream.
bool AddOneShot(GameFolder& game, const std::string& fileName, const Pcm& pcm, std::string* error);

}  // namespace contentgen
