// The pictures of the match-3 board: one sheet per animation, frames of
// 64 x 64 pixels, eight to a row, every hot spot at the frame's centre.
#pragma once

#include <functional>
#include <string>

#include "tools/contentgen/Image.h"

namespace contentgen {

inline constexpr int kPieceFrame = 64;

// A sheet of frames drawn by draw(picture, frame's left, frame's top, frame
// index), eight frames to a row; its height a power of two.
Image FrameSheet(int frames, const std::function<void(Image&, int, int, int)>& draw);

// The board's own sheets and pictures, by the animation or sprite name the
// game looks up; each draws one frame at (ox, oy).
void DrawPieceFrame(const std::string& name, Image& img, int ox, int oy, int frame, int frames);
// One frame of a board animation as a picture of its own, 64 x 64: the
// pieces as the help pages show them.
Image PiecePicture(const std::string& name, int frame, int frames);
// Small pictures: the bonus marks, the gold pop-ups and the score pop-ups.
Image DrawSmallSprite(const std::string& name);

}  // namespace contentgen
