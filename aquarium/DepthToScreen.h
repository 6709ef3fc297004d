// Where a point of the scene lands on the screen. Scenery and animals are
// placed by x, a height above the sea floor and a depth (larger = farther
// back); the scene's scale says how far back the floor reaches.
#pragma once

// The current scene's scale; 1100 until a scene file block sets it.
extern float gAquariumScale;

// Screen y of (height, depth); with depthScale, also the scale objects draw
// at there: 1.2 at depth 0, 0.6 at depth 768.
float DepthToScreen(float height, float depth, float* depthScale = nullptr);

// Depths read from files stay above -767, so the depth scale stays finite
// and positive (at -768 it would divide by zero).
float DepthFromFile(float depth);

// The scene's sort key of a depth: NaN sorts as +infinity (farthest back),
// so the order stays consistent whatever a file held.
float DepthSortKey(float depth);
