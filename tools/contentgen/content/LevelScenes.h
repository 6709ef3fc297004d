// What the level scenes and the level files agree on: where the match-3
// boards lie, and each level scene's scale (the number after its name in
// "aquariums.ovx"), by which the memory levels lay their shells out.
#pragma once

namespace contentgen {

// The boards' POSITIONS: the centre of cell 0. A board's rows begin at
// row 2; one that reaches below row 7 lies a row higher (from y 84, just
// below the top bar), so that its lowest row ends at y 532, or 596 for
// row 9, and the fish swim beneath it. The others stay lower: the tutorial
// balloons that open over their top rows stay below the top bar.
inline constexpr float kBoardX = 32.0f, kBoardY = 52.0f, kTallBoardY = -12.0f;
inline constexpr int kLowestLowRow = 7;

// The game draws its board (and the puzzle) at depth 350. A fish keeps to
// heights 32-400 and depths 4-600, so a fish nearer than the board is drawn
// at screen y 768 - 384 / scale x (height + depth) or lower: each scale puts
// every such fish, whole, below the lowest row of the boards its scene
// hosts. The puzzle's scene has no fish; its picture and tray fill the
// water from side to side.
inline constexpr float kLagoonScale = 1800.0f;  // boards down to y 532
inline constexpr float kReefScale = 3000.0f;    // down to 596
inline constexpr float kDeepScale = 1900.0f;    // down to 532
inline constexpr float kKelpScale = 1900.0f;    // down to 532
inline constexpr float kGrottoScale = 1100.0f;

// The height above the sea floor that puts a thing at this depth at screen
// y, in a scene of that scale.
inline float HeightAtScreenY(float y, float depth, float scale) { return (768.0f - y) * scale / 384.0f - depth; }

}  // namespace contentgen
