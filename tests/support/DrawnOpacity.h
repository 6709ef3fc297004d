// How much of what lies behind a piece of drawing code it hides: over each
// pixel of a screen rectangle, the opacity its quads build up as the
// renderer blends them, each quad's texel alpha times its colour's alpha.
// What is drawn adding light (without the alpha blend) hides nothing.
//
//   test::DrawnOpacity opacity(drux(), backend());
//   const test::OpacityMap board = opacity.Of(area, [&] { board.Draw(); });
//   if (board.At(x, y) < 0.95f) ...  // the scene shows through at (x, y)
#pragma once

#include <functional>
#include <vector>

#include "support/DrawnBoxes.h"

class DRUX_Impl;
namespace sys {
class HeadlessBackend;
}

namespace test {

struct OpacityMap {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<float> opacity;  // row by row, 0 (nothing hides the pixel) to 1

    // 0 outside the map.
    float At(int x, int y) const;
};

class DrawnOpacity {
public:
    DrawnOpacity(DRUX_Impl& drux, sys::HeadlessBackend& backend) : drux_(drux), backend_(backend) {}

    // The whole pixels the area covers, sampled at their centres.
    OpacityMap Of(const ScreenBox& area, const std::function<void()>& draw);

private:
    DRUX_Impl& drux_;
    sys::HeadlessBackend& backend_;
};

}  // namespace test
