/*
 * Works out on the CPU how much a drawing hides. Of records the draws through RecordedDraws,
 * carries each alpha-blended quad's corners to the screen, and uses InverseOf to find the texture
 * point under each pixel centre. The opacities then build up in an OpacityMap, which callers read
 * with At.
 */
#include "DrawnOpacity.h"

#include <algorithm>
#include <cmath>

#include "DrawnQuads.h"
#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/DrawRecords.h"
#include "engine/platform/render/Matrix4.h"
#include "engine/platform/sys/headless/HeadlessBackend.h"
#include "engine/platform/sys/headless/RecordingDevice.h"

namespace test {

// The right and bottom edges are exclusive: with left 10 and width 5, x = 14 is the last column
// and 15 gives 0.
float OpacityMap::At(int x, int y) const {
    if (x < left || y < top || x >= left + width || y >= top + height) return 0.0f;
    return opacity[size_t(y - top) * size_t(width) + size_t(x - left)];
}

namespace {

struct Corner {
    float x, y, u, v;
};

// The texture point under a screen point of a quad that maps its texture
// rectangle onto a parallelogram, from three of its corners: u = a0 + a1 dx
// + a2 dy and v likewise with a3..a5. False when the corners span no area.
bool InverseOf(const Corner& a, const Corner& b, const Corner& c, float m[6]) {
    // Twice the triangle's signed area. Its sign cancels in the divisions below, so mirrored quads
    // work too.
    const float det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (std::fabs(det) < 1e-6f) return false;
    for (int axis = 0; axis < 2; ++axis) {
        const float ta = axis ? a.v : a.u, tb = axis ? b.v : b.u, tc = axis ? c.v : c.u;
        m[axis * 3 + 0] = ta;
        m[axis * 3 + 1] = ((tb - ta) * (c.y - a.y) - (tc - ta) * (b.y - a.y)) / det;
        m[axis * 3 + 2] = ((tc - ta) * (b.x - a.x) - (tb - ta) * (c.x - a.x)) / det;
    }
    return true;
}

}  // namespace

OpacityMap DrawnOpacity::Of(const ScreenBox& area, const std::function<void()>& draw) {
    OpacityMap map;
    map.left = int(std::floor(area.x1));
    map.top = int(std::floor(area.y1));
    // Rounds outwards: x from 10.2 to 12.5 gives left 10 and width 3. The floor of 0 keeps an
    // inverted area from becoming a huge size_t.
    map.width = std::max(0, int(std::ceil(area.x2)) - map.left);
    map.height = std::max(0, int(std::ceil(area.y2)) - map.top);
    map.opacity.assign(size_t(map.width) * size_t(map.height), 0.0f);
    const sys::RecordingDevice* recorder = backend_.Recorder();
    for (const auto& d : RecordedDraws(drux_, backend_, draw)) {
        if (d.kind != DRUX_PRIM_QUADS || !(d.blend & DRUX_BLENDBIT_ALPHABLEND)) continue;
        const GpuTexture* texture = IsNoTexture(d.texture) ? nullptr : d.texture;
        // Null both for a plain colour and for a picture without kept texels; the next test tells
        // them apart.
        const std::vector<uint32_t>* texels = texture && recorder ? recorder->Texels(texture) : nullptr;
        // A picture whose texels are not kept cannot be said to hide anything.
        if (texture && (!texels || texture->width <= 0 || texture->height <= 0)) continue;
        const Matrix4 toScreen = MatrixMultiply(d.world, d.view);
        for (size_t i = 0; i + 4 <= d.vertices.size(); i += 4) {
            const VertexRecord* v = &d.vertices[i];
            Corner c[4];
            float alpha = 1.0f, u1 = v[0].u, u2 = v[0].u, w1 = v[0].v, w2 = v[0].v;
            float x1 = 1e9f, y1 = 1e9f, x2 = -1e9f, y2 = -1e9f;
            for (int k = 0; k < 4; ++k) {
                const Vec4 s = TransformPoint(toScreen, v[k].x, v[k].y, v[k].z);
                c[k] = {s.x, s.y, v[k].u, v[k].v};
                // The faintest corner stands for the whole quad, so a fading quad is never counted
                // as hiding more than it does.
                alpha = std::min(alpha, float(v[k].colour >> 24) / 255.0f);
                u1 = std::min(u1, v[k].u), u2 = std::max(u2, v[k].u);
                w1 = std::min(w1, v[k].v), w2 = std::max(w2, v[k].v);
                x1 = std::min(x1, s.x), x2 = std::max(x2, s.x);
                y1 = std::min(y1, s.y), y2 = std::max(y2, s.y);
            }
            float m[6];
            // Corners 0, 1 and 3 fix the mapping; corner 2 follows from them in a parallelogram.
            if (alpha <= 0.0f || !InverseOf(c[0], c[1], c[3], m)) continue;
            // Clipping to the map keeps the opacity index in range, and a quad wholly outside
            // leaves the loops empty.
            const int px1 = std::max(map.left, int(std::floor(x1)));
            const int px2 = std::min(map.left + map.width, int(std::ceil(x2)));
            const int py1 = std::max(map.top, int(std::floor(y1)));
            const int py2 = std::min(map.top + map.height, int(std::ceil(y2)));
            for (int py = py1; py < py2; ++py)
                for (int px = px1; px < px2; ++px) {
                    const float dx = float(px) + 0.5f - c[0].x, dy = float(py) + 0.5f - c[0].y;
                    const float u = m[0] + m[1] * dx + m[2] * dy, w = m[3] + m[4] * dx + m[5] * dy;
                    // The pixel range is only the bounding box, so this drops the pixels a rotated
                    // quad does not cover.
                    if (u < u1 || u >= u2 || w < w1 || w >= w2) continue;
                    float a = alpha;
                    if (texture) {
                        const int tx = std::clamp(int(u * float(texture->width)), 0, texture->width - 1);
                        const int ty = std::clamp(int(w * float(texture->height)), 0, texture->height - 1);
                        a *= float((*texels)[size_t(ty) * size_t(texture->width) + size_t(tx)] >> 24) / 255.0f;
                    }
                    float& o = map.opacity[size_t(py - map.top) * size_t(map.width) + size_t(px - map.left)];
                    // Each layer hides a share of what still shows: two layers of 0.5 give 0.5,
                    // then 0.75, and the sum stays within 1.
                    o += a * (1.0f - o);
                }
        }
    }
    return map;
}

}  // namespace test
