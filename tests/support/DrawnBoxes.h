// Where a piece of drawing code puts visible pixels: one box per quad or
// triangle it hands the headless renderer, on the logical screen. A quad's
// box is shrunk to the texels of its picture that show (a sprite's frame is
// mostly clear around the figure); a model's triangles are taken whole,
// through their world transform.
//
//   test::DrawnBoxes boxes(drux(), backend());
//   const test::BoxList crab = boxes.Of([&] { crabObj.Draw(); });
//   if (crab.Meets(board)) ...
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

class DRUX_Impl;
struct GpuTexture;
namespace sys {
class HeadlessBackend;
}

namespace test {

struct ScreenBox {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // x2, y2 beyond the last pixel

    bool Empty() const { return !(x1 < x2 && y1 < y2); }
    // Share some area (touching edges do not).
    bool Meets(const ScreenBox& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
    ScreenBox Joined(const ScreenBox& o) const;
    std::string Text() const;  // "x 10-20, y 30-40"
};

struct BoxList {
    std::vector<ScreenBox> boxes;
    std::vector<const GpuTexture*> textures;  // each box's, null for a model's or a plain colour's

    bool Meets(const ScreenBox& b) const;
    // The first box that meets b, for messages.
    const ScreenBox* FirstMeeting(const ScreenBox& b) const;
    ScreenBox Bounds() const;
    // The boxes of what was drawn with any other texture.
    BoxList Without(const GpuTexture* texture) const;
};

class DrawnBoxes {
public:
    // Texels whose alpha (with the vertex colour's alpha) is below this show
    // too little to hide anything.
    static constexpr int kVisibleAlpha = 32;

    DrawnBoxes(DRUX_Impl& drux, sys::HeadlessBackend& backend) : drux_(drux), backend_(backend) {}

    BoxList Of(const std::function<void()>& draw);

private:
    using TexelRect = std::tuple<const GpuTexture*, int, int, int, int, int>;  // texture, x0, y0, x1, y1, alpha
    // The visible texels of the rectangle, or an empty box; cached, since
    // the same frames are drawn again and again.
    ScreenBox VisibleTexels(const GpuTexture* texture, int x0, int y0, int x1, int y1, int minAlpha);

    DRUX_Impl& drux_;
    sys::HeadlessBackend& backend_;
    std::map<TexelRect, ScreenBox> cache_;
};

}  // namespace test
