// Pictures of the picture puzzle, the hidden-object game and the memory
// game, drawn in code: two puzzle pictures, the puzzle's frame pieces, the
// sail the hidden-object list is written on, the hidden items, and the
// small oyster with its opening lid.
#pragma once

#include <string>
#include <vector>

#include "tools/contentgen/Image.h"

namespace contentgen::minigame {

inline constexpr int kPictureW = 755, kPictureH = 423;

// An island in the sun and a coral reef, each 755 x 423.
Image IslandPicture();
Image ReefPicture();
// The picture as the puzzle shows it under its pieces: faded, with the
// pieces' outlines where each belongs.
Image GhostPicture(const Image& picture, const std::vector<int>& columns, const std::vector<int>& rows);
// The finished picture: the pieces' seams gone, a sheen over it.
Image FinishedPicture(const Image& picture);
// A piece of the picture with a thin edge of its own.
Image CutPiece(const Image& picture, int x, int y, int w, int h);

// The frame round the picture and the tray.
Image FrameBorder();      // 32 x 12, a gold bar
Image FrameCorner();      // 24 x 24, the top-left corner
Image TrayBackground();   // 64 x 64
Image ScrollArrow();      // 30 x 60, pointing left

// The list's panel: a sail of 272 x 440 whose luff slants with the lines.
Image Sail();

// The hidden items, about 64 pixels each, hot spot at the middle.
struct HiddenItemArt {
    const char* sprite;  // also the picture's name
    Image (*draw)();
};
const std::vector<HiddenItemArt>& HiddenItems();

// The memory game's oyster: the lower shell (its rim at the hot spot's
// height), its shadow, and the lid: eight frames from shut to open, then
// the open lid held. The shell shows its item in full from the lid's
// eighth frame on and plays the lid at the same pace every time, so the
// held frames are what keeps the items of a pair that does not match in
// sight long enough to be remembered before both shells close.
inline constexpr int kShellW = 112, kShellH = 70;
inline constexpr int kLidOpeningFrames = 8, kLidFrames = 32;
Image ShellBody();
Image ShellShadow();
std::vector<Image> ShellLid();

}  // namespace contentgen::minigame
