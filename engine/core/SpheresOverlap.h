#pragma once

// True when the spheres touch or overlap.
bool SpheresOverlap(float x1, float y1, float z1, float r1, float x2, float y2, float z2, float r2);
