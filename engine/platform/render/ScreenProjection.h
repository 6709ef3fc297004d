// The projections the renderer draws with. The logical screen is 1024 x 768,
// origin top left, y down, scaled uniformly onto a back buffer (or target) of
// W x H with its 4:3 shape kept: bars at the sides of wider ones, at the top
// and bottom of narrower ones. Depth 0..1000 maps onto 0..1 whatever the
// scale, so deep 3-D objects are never cut by the far plane on tall screens.
//
// No half-pixel shift: pixel centres sit at +0.5 here, so a 1:1 sprite maps
// each texel onto one pixel and stays sharp under linear filtering.
#pragma once

#include "engine/platform/render/Matrix4.h"
#include "engine/platform/sys/System.h"

struct Letterbox {
    bool sideBars;  // 4:3 or wider: bars at the sides (possibly empty)
    float scale;    // logical pixel -> back-buffer pixels
    float offset;   // width of a side bar, or height of the top bar
};

Letterbox ComputeLetterbox(int w, int h);
Matrix4 LetterboxProjection(int w, int h);
// The top and bottom bars of a back buffer narrower than 4:3, in whole
// pixels; none for wider ones. Returns how many rectangles it wrote.
int TopBottomBars(int w, int h, GpuRect out[2]);
// One logical unit per pixel over the rectangle (x, y, w, h) of the target.
Matrix4 PixelProjection(int x, int y, int w, int h);
// translation (-x, -y) x scaling (hscale, vscale) x rotation by -rotation x
// translation (x + dx, y + dy); the identity when vscale is 0.
Matrix4 ViewTransform(float x, float y, float dx, float dy, float rotation, float hscale, float vscale);
