// What the level scenes and the level files agree on: where the match-3
// boards lie, and each level scene's scale (the number after its name in
// "aquariums.ovx"), by which the memory levels lay their shells out.
#pragma once

namespace contentgen {

// The boards' POSITIONS: the centre of cell 0. Their rows begin at row 2,
// which lies from y 84, just below the top bar; the lowest row any level
// uses, row 9, ends at y 596.
inline constexpr float kBoardX = 32.0f, kBoardY = -12.0f;

// The game draws its board (and the puzzle) at depth 350. A fish keeps to
// heights 32-400 and depths 4-600, so a fish nearer than the board is drawn
// at screen y 768 - 384 / scale x (height + depth) or lower: each scale puts
// every such fish, whole, below the lowest row of the boards its scene
// hosts. The puzzle's scene has no fish; its picture and tray fill the
// water from side to side.
inline constexpr float kLagoonScale = 1400.0f;  // boards down to y 468
inline constexpr float kReefScale = 3000.0f;    // down to 596
inline constexpr float kDeepScale = 1900.0f;    // down to 532
inline constexpr float kKelpScale = 1900.0f;    // down to 532
inline constexpr float kGrottoScale = 1100.0f;

// The height above the sea floor that puts a thing at this depth at screen
// y, in a scene of that scale.
inline float HeightAtScreenY(float y, float depth, float scale) { return (768.0f - y) * scale / 384.0f - depth; }

}  // namespace contentgen
