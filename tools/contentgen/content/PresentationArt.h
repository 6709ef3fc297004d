// Drawing and declaring helpers shared by the level presentation's content
// (the HUD, banners, panels and help pages; the effects and the fallout):
// pictures declared as a texture of their own, animations as a row of
// frames, glows, rays and cut-outs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/contentgen/GameFolder.h"

namespace contentgen::art {

constexpr uint32_t kNavy = 0xFF0B213D;
constexpr uint32_t kDeep = 0xFF123A63;
constexpr uint32_t kSea = 0xFF2A78B4;
constexpr uint32_t kGold = 0xFFE2B24C;
constexpr uint32_t kGoldDark = 0xFF8A5A1A;
constexpr uint32_t kGoldLight = 0xFFFFE9A8;

// The corner tabs of the level's and the map's bars (Menu at the left edge,
// Pause or Play at the right): each answers over its own width, so it ends
// before the round buttons that stand below the bar's ends from x 62 and up
// to x 964.
constexpr int kCornerTabW = 58, kCornerTabH = 72;
// A corner tab without its icon: a half pill against the screen's left or
// right edge, its far end off the picture.
Image CornerTab(bool right, bool lit);

std::string SerifBold();

// "<name lower-cased>.png" in the image source, a texture "<name>Tex" and a
// sprite of the whole picture with the given hot spot.
void AddPicture(GameFolder& game, ResourceScript& script, const std::string& name, const Image& img, float hotX,
                float hotY);
// The frames side by side in one picture, declared as an animation; the
// declaration's name, hot spot, frame rate and mode are the caller's. With
// perRow, the frames go on in rows of that many below one another, as the
// engine steps through a sheet, so a long animation keeps a narrow picture.
void AddFrames(GameFolder& game, ResourceScript& script, AnimationDecl decl, const std::vector<Image>& frames,
               int perRow = 0);

// A soft round glow of the colour, opaque in the middle and fading out at
// the edge with the given power (1 linear, 2 softer).
Image RadialGlow(int size, uint32_t colour, float power);
// Rays from the centre, bright at the middle and fading outward.
Image Rays(int size, int rays, uint32_t colour);
// Makes the pixels inside a circle or a rounded rectangle transparent.
void CutCircle(Image& img, float cx, float cy, float r);
void CutRounded(Image& img, float x, float y, float w, float h, float r);
// A four-pointed sparkle centred at (cx, cy).
void Sparkle(Image& img, float cx, float cy, float r, uint32_t colour);

}  // namespace contentgen::art
