// Where each credits line stands as the roll moves up the screen: lines
// 40 pixels apart and headlines 75 below what precedes them, starting at
// y 700 less the roll's scroll; each fades in over the 255 pixels above
// y 700 and out over the 255 below the top, and its size ripples slowly
// down the roll.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/druxArray.h"
#include "frontend/AboutLine.h"

struct RollPlacement {
    float y;          // the text's top
    uint32_t colour;  // 0xAARRGGBB
    float scale;      // of the font
};

inline constexpr float kRollSpeed = 40.0f;       // pixels per second
inline constexpr uint32_t kHeadlineRgb = 0x7FDFAF;
inline constexpr uint32_t kLineRgb = 0xFFFFFF;
// The font's scale, and how far it ripples either way.
inline constexpr float kRollScale = 0.9f, kRollRipple = 0.008f;

// Fills out with one placement per line (out is reused, so a frame
// allocates nothing once it has grown). True when the whole roll has left
// the top, and it starts again from the bottom; never with no lines.
bool PlaceCreditsRoll(const druxArray<AboutLine>& lines, float scroll, float pulse, std::vector<RollPlacement>& out);
