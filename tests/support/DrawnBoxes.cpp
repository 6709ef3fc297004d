/*
 * Turns recorded draw calls into the screen boxes where something can be seen. Of() runs the
 * drawing, skips quads and triangles that are too faint, and trims a textured quad to the part of
 * its texture that is opaque enough. VisibleTexels finds that part and keeps it in cache_, so an
 * area once scanned is answered without reading the texels again. The outcome is a BoxList, whose
 * boxes and textures run in parallel and can be searched for overlaps or joined into one bound.
 */
#include "DrawnBoxes.h"

#include <algorithm>
#include <cmath>

#include "DrawnQuads.h"
#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/DrawRecords.h"
#include "engine/platform/render/Matrix4.h"
#include "engine/platform/sys/headless/HeadlessBackend.h"
#include "engine/platform/sys/headless/RecordingDevice.h"

namespace test {

ScreenBox ScreenBox::Joined(const ScreenBox& o) const {
    // An empty box counts as nothing, not as a point at its coordinates. Bounds relies on this
    // when it starts from a default box; otherwise the result would stretch to the origin.
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(x1, o.x1), std::min(y1, o.y1), std::max(x2, o.x2), std::max(y2, o.y2)};
}

std::string ScreenBox::Text() const {
    // Rounds outwards so that the text covers the whole box: 10.2 to 19.5 reads as 10-20.
    return "x " + std::to_string(int(std::floor(x1))) + "-" + std::to_string(int(std::ceil(x2))) + ", y " +
           std::to_string(int(std::floor(y1))) + "-" + std::to_string(int(std::ceil(y2)));
}

bool BoxList::Meets(const ScreenBox& b) const { return FirstMeeting(b) != nullptr; }

const ScreenBox* BoxList::FirstMeeting(const ScreenBox& b) const {
    for (const ScreenBox& own : boxes)
        if (own.Meets(b)) return &own;
    // A hit is returned as a pointer into boxes, so it is valid only while that list is unchanged.
    return nullptr;
}

ScreenBox BoxList::Bounds() const {
    ScreenBox all;
    for (const ScreenBox& b : boxes) all = all.Joined(b);
    return all;
}

// Boxes of triangles and untextured quads are listed with a null texture, so passing null removes
// those.
BoxList BoxList::Without(const GpuTexture* texture) const {
    BoxList out;
    for (size_t i = 0; i < boxes.size(); ++i)
        if (textures[i] != texture) {
            out.boxes.push_back(boxes[i]);
            out.textures.push_back(textures[i]);
        }
    return out;
}

namespace {

struct Point {
    float x, y;
};

// Starts from the first point, so n must be at least 1.
ScreenBox BoundsOf(const Point* p, int n) {
    ScreenBox b{p[0].x, p[0].y, p[0].x, p[0].y};
    for (int i = 1; i < n; ++i) {
        b.x1 = std::min(b.x1, p[i].x), b.y1 = std::min(b.y1, p[i].y);
        b.x2 = std::max(b.x2, p[i].x), b.y2 = std::max(b.y2, p[i].y);
    }
    return b;
}

int AlphaOf(uint32_t argb) { return int(argb >> 24); }

// The screen point of (u, v) on a quad that maps its texture rectangle
// onto a parallelogram, from three of its corners; false when they do not
// span the texture (a quad of one texel row seen edge on).
bool AffineOf(const VertexRecord* v, float m[6]) {
    // Three corners fix the mapping: corner 0 is the origin, and corners 1 and 3 are its
    // neighbours. Corner 2 follows from the parallelogram.
    const VertexRecord &a = v[0], &b = v[1], &c = v[3];
    const float det = (b.u - a.u) * (c.v - a.v) - (c.u - a.u) * (b.v - a.v);
    if (std::fabs(det) < 1e-12f) return false;
    // x = m0 + m1 (u - a.u) + m2 (v - a.v), y likewise with m3..m5.
    for (int axis = 0; axis < 2; ++axis) {
        const float pa = axis ? a.y : a.x, pb = axis ? b.y : b.x, pc = axis ? c.y : c.x;
        // Solves two linear equations for the screen distance per unit of u and of v. If u runs
        // from 0 to 0.5 while x goes from 100 to 140, the slope in u is 40 / 0.5 = 80.
        const float du = ((pb - pa) * (c.v - a.v) - (pc - pa) * (b.v - a.v)) / det;
        const float dv = ((pc - pa) * (b.u - a.u) - (pb - pa) * (c.u - a.u)) / det;
        m[axis * 3 + 0] = pa, m[axis * 3 + 1] = du, m[axis * 3 + 2] = dv;
    }
    return true;
}

}  // namespace

ScreenBox DrawnBoxes::VisibleTexels(const GpuTexture* texture, int x0, int y0, int x1, int y1, int minAlpha) {
    // The alpha limit is part of the key, as the same area drawn fainter has a smaller visible
    // part.
    const TexelRect key{texture, x0, y0, x1, y1, minAlpha};
    if (const auto found = cache_.find(key); found != cache_.end()) return found->second;
    const std::vector<uint32_t>* texels = backend_.Recorder()->Texels(texture);
    ScreenBox box;
    if (!texels) {
        box = {float(x0), float(y0), float(x1), float(y1)};  // nothing to look at: all of it
    } else {
        // Starts inside out, so if no texel passes, left stays at or beyond right and the box
        // remains empty. The right and bottom edges are exclusive.
        int left = x1, top = y1, right = x0, bottom = y0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (AlphaOf((*texels)[size_t(y) * size_t(texture->width) + size_t(x)]) >= minAlpha) {
                    left = std::min(left, x), right = std::max(right, x + 1);
                    top = std::min(top, y), bottom = std::max(bottom, y + 1);
                }
        if (left < right) box = {float(left), float(top), float(right), float(bottom)};
    }
    cache_.emplace(key, box);
    return box;
}

BoxList DrawnBoxes::Of(const std::function<void()>& draw) {
    BoxList out;
    for (const auto& d : RecordedDraws(drux_, backend_, draw)) {
        // The primitive kind doubles as its number of vertices, which is why it also serves as the
        // step through the list.
        const size_t per = size_t(d.kind);
        if (per != DRUX_PRIM_QUADS && per != DRUX_PRIM_TRIANGLES) continue;
        const Matrix4 toScreen = MatrixMultiply(d.world, d.view);
        for (size_t i = 0; i + per <= d.vertices.size(); i += per) {
            const VertexRecord* v = &d.vertices[i];
            int alpha = 0;
            Point p[4];
            for (size_t c = 0; c < per; ++c) {
                // The most opaque corner decides, so a quad that fades out on one side still
                // counts.
                alpha = std::max(alpha, AlphaOf(v[c].colour));
                const Vec4 s = TransformPoint(toScreen, v[c].x, v[c].y, v[c].z);
                p[c] = {s.x, s.y};
            }
            if (alpha < kVisibleAlpha) continue;
            const ScreenBox whole = BoundsOf(p, int(per));
            const GpuTexture* texture = d.texture;
            float m[6];
            const GpuTexture* own = per == DRUX_PRIM_TRIANGLES || IsNoTexture(d.texture) ? nullptr : texture;
            // The mapping gives untransformed vertex positions, so a quad moved by a world or view
            // matrix keeps its whole box.
            if (!own || texture->width <= 0 || texture->height <= 0 ||
                !(d.world == MatrixIdentity() && d.view == MatrixIdentity()) || !AffineOf(v, m)) {
                out.boxes.push_back(whole);
                out.textures.push_back(own);
                continue;
            }
            float u1 = v[0].u, u2 = v[0].u, w1 = v[0].v, w2 = v[0].v;
            for (int c = 1; c < 4; ++c) {
                u1 = std::min(u1, v[c].u), u2 = std::max(u2, v[c].u);
                w1 = std::min(w1, v[c].v), w2 = std::max(w2, v[c].v);
            }
            const float tw = float(texture->width), th = float(texture->height);
            // The small margin absorbs float error: an edge meant for texel 10 but computed as
            // 9.9999 must not pull in column 9.
            const int x0 = std::clamp(int(std::floor(u1 * tw + 0.01f)), 0, texture->width);
            const int x1 = std::clamp(int(std::ceil(u2 * tw - 0.01f)), 0, texture->width);
            const int y0 = std::clamp(int(std::floor(w1 * th + 0.01f)), 0, texture->height);
            const int y1 = std::clamp(int(std::ceil(w2 * th - 0.01f)), 0, texture->height);
            // The least texel alpha that stays visible after scaling by the vertex alpha, rounded
            // up. At vertex alpha 255 it is kVisibleAlpha itself; a limit of 16 at alpha 128 would
            // need 4080 / 128, so 32.
            const int minAlpha = (kVisibleAlpha * 255 + alpha - 1) / alpha;
            const ScreenBox t = VisibleTexels(texture, x0, y0, std::max(x1, x0 + 1), std::max(y1, y0 + 1), minAlpha);
            if (t.Empty()) continue;
            Point corners[4];
            const float us[2] = {t.x1 / tw, t.x2 / tw}, vs[2] = {t.y1 / th, t.y2 / th};
            for (int c = 0; c < 4; ++c) {
                // Bit 0 of c picks the side in u and bit 1 the side in v, which covers all four
                // corners.
                const float du = us[c & 1] - v[0].u, dv = vs[c >> 1] - v[0].v;
                corners[c] = {m[0] + m[1] * du + m[2] * dv, m[3] + m[4] * du + m[5] * dv};
            }
            // A texel rectangle wider than the quad's own (a row quad one
            // texel high) stays within the quad.
            ScreenBox b = BoundsOf(corners, 4);
            b = {std::max(b.x1, whole.x1), std::max(b.y1, whole.y1), std::min(b.x2, whole.x2), std::min(b.y2, whole.y2)};
            if (!b.Empty()) {
                out.boxes.push_back(b);
                out.textures.push_back(own);
            }
        }
    }
    return out;
}

}  // namespace test
