/*
 * A small software canvas of 0xAARRGGBB pixels with straight, not premultiplied, alpha. The shape
 * methods work out a coverage for each pixel and hand it to Blend, which composites over what is
 * there, while Set and the methods built on it replace pixels outright. Both ignore coordinates
 * outside the image, so shapes may hang over its edges. The encoders reorder the pixels into bytes
 * and let the stb writer append its output to a vector, with PNG data deflated by zlib.
 */
#include "tools/contentgen/Image.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// zlib's deflate instead of the writer's own, which is several times slower
// on the large pictures of the scenes.
unsigned char* ZlibCompress(unsigned char* data, int length, int* outLength, int /*quality*/) {
    // compressBound gives the worst-case size, so incompressible data still fits.
    uLongf size = compressBound(uLong(length));
    // Ownership passes to the stb writer, which releases the buffer with free; memory from new
    // would not match.
    auto* out = static_cast<unsigned char*>(std::malloc(size));
    if (!out || compress2(out, &size, data, uLong(length), 6) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    *outLength = int(size);
    return out;
}

}  // namespace

// The engine may compile the stb writer too; keeping ours static avoids a
// clash when both end up in one test program.
#define STBIW_ZLIB_COMPRESS ZlibCompress
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace contentgen {

// Clamping keeps an out-of-range value from spilling into the next channel: 300 becomes 255.
uint32_t Argb(int a, int r, int g, int b) {
    auto c = [](int v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
    return c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

// Interpolates each channel on its own, alpha included. A t outside 0..1 extrapolates and is then
// clamped by Argb.
uint32_t LerpArgb(uint32_t a, uint32_t b, float t) {
    auto ch = [&](int shift) {
        const float x = static_cast<float>((a >> shift) & 255), y = static_cast<float>((b >> shift) & 255);
        return static_cast<int>(std::lround(x + (y - x) * t));
    };
    return Argb(ch(24), ch(16), ch(8), ch(0));
}

// Sides below 1 become 1, so the pixel buffer is never empty.
Image::Image(int w, int h, uint32_t fill) : w_(std::max(w, 1)), h_(std::max(h, 1)), px_(size_t(w_) * h_, fill) {}

uint32_t Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
    return px_[size_t(y) * w_ + x];
}

void Image::Set(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[size_t(y) * w_ + x] = argb;
}

void Image::Blend(int x, int y, uint32_t argb, float coverage) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || coverage <= 0.0f) return;
    uint32_t& d = px_[size_t(y) * w_ + x];
    const float sa = ((argb >> 24) & 255) / 255.0f * std::min(coverage, 1.0f);
    const float da = ((d >> 24) & 255) / 255.0f;
    const float oa = sa + da * (1.0f - sa);
    if (oa <= 0.0f) {
        d = 0;
        return;
    }
    // Dividing by the resulting alpha turns the weighted sum back into a straight colour; the
    // early return above keeps that divisor from being zero.
    auto ch = [&](int shift) {
        const float s = ((argb >> shift) & 255), t = ((d >> shift) & 255);
        return static_cast<int>(std::lround((s * sa + t * da * (1.0f - sa)) / oa));
    };
    d = Argb(static_cast<int>(std::lround(oa * 255.0f)), ch(16), ch(8), ch(0));
}

void Image::FillRect(int x, int y, int w, int h, uint32_t argb) {
    for (int j = std::max(y, 0); j < std::min(y + h, h_); ++j)
        for (int i = std::max(x, 0); i < std::min(x + w, w_); ++i) Blend(i, j, argb);
}

// The side bars run between the top and bottom ones, so a translucent colour is not blended twice
// in the corners.
void Image::FrameRect(int x, int y, int w, int h, int t, uint32_t argb) {
    FillRect(x, y, w, t, argb);
    FillRect(x, y + h - t, w, t, argb);
    FillRect(x, y + t, t, h - 2 * t, argb);
    FillRect(x + w - t, y + t, t, h - 2 * t, argb);
}

void Image::VerticalGradient(int x, int y, int w, int h, uint32_t top, uint32_t bottom) {
    for (int j = 0; j < h; ++j) {
        // Dividing by h - 1 makes the last row exactly the bottom colour; a single row takes the
        // top colour instead of dividing by zero.
        const uint32_t c = LerpArgb(top, bottom, h > 1 ? float(j) / float(h - 1) : 0.0f);
        for (int i = 0; i < w; ++i) Set(x + i, y + j, c);
    }
}

void Image::FillCircle(float cx, float cy, float r, uint32_t argb) {
    const int x0 = int(std::floor(cx - r - 1)), x1 = int(std::ceil(cx + r + 1));
    const int y0 = int(std::floor(cy - r - 1)), y1 = int(std::ceil(cy + r + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Measured from the pixel's centre: coverage is 1 from half a pixel inside the edge,
            // 0.5 on it and 0 from half a pixel outside, which smooths the rim.
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            Blend(x, y, argb, std::clamp(r - d + 0.5f, 0.0f, 1.0f));
        }
}

// The thickness t is taken inwards from r: r 10 and t 3 cover the band from 7 to 10. The smaller
// of the two edge coverages wins, so both rims are smoothed.
void Image::Ring(float cx, float cy, float r, float t, uint32_t argb) {
    const int x0 = int(std::floor(cx - r - 1)), x1 = int(std::ceil(cx + r + 1));
    const int y0 = int(std::floor(cy - r - 1)), y1 = int(std::ceil(cy + r + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            const float outer = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
            const float inner = std::clamp(d - (r - t) + 0.5f, 0.0f, 1.0f);
            Blend(x, y, argb, std::min(outer, inner));
        }
}

void Image::FillTriangle(float x0, float y0, float x1, float y1, float x2, float y2, uint32_t argb) {
    // Twice the signed area. Its sign tells the winding, so corners may come in either order; zero
    // means they lie on one line and nothing is drawn.
    const float area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
    if (area == 0.0f) return;
    const int minX = int(std::floor(std::min({x0, x1, x2}))), maxX = int(std::ceil(std::max({x0, x1, x2})));
    const int minY = int(std::floor(std::min({y0, y1, y2}))), maxY = int(std::ceil(std::max({y0, y1, y2})));
    // 4 x 4 samples per pixel give smooth enough edges for small pictures.
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const float px = x + (sx + 0.5f) / 4.0f, py = y + (sy + 0.5f) / 4.0f;
                    const float e0 = (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0);
                    const float e1 = (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1);
                    const float e2 = (x0 - x2) * (py - y2) - (y0 - y2) * (px - x2);
                    // Samples exactly on an edge count as inside, so two triangles sharing an edge
                    // both claim them. With 8 of 16 samples inside, the pixel is blended at half
                    // coverage.
                    if ((area > 0 && e0 >= 0 && e1 >= 0 && e2 >= 0) || (area < 0 && e0 <= 0 && e1 <= 0 && e2 <= 0))
                        ++inside;
                }
            Blend(x, y, argb, inside / 16.0f);
        }
}

// Copies transparent pixels too, erasing what lay beneath; Draw blends instead and lets it show
// through.
void Image::Paste(const Image& src, int x, int y) {
    for (int j = 0; j < src.h_; ++j)
        for (int i = 0; i < src.w_; ++i) Set(x + i, y + j, src.At(i, j));
}

void Image::Draw(const Image& src, int x, int y) {
    for (int j = 0; j < src.h_; ++j)
        for (int i = 0; i < src.w_; ++i) Blend(x + i, y + j, src.At(i, j));
}

// Averages the block of source pixels under each target pixel, weighting colour by alpha so that
// invisible pixels do not tint the edges: opaque red beside transparent black gives alpha 127 and
// still full red.
Image Shrunk(const Image& src, int w, int h) {
    Image out(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Integer bounds tile the source without gaps: 10 columns shrunk to 3 split as 0-3,
            // 3-6 and 6-10, ends excluded. The block is at least one pixel wide, so enlarging
            // repeats pixels instead of dividing by zero.
            const int x0 = x * src.Width() / w, x1 = std::max(x0 + 1, (x + 1) * src.Width() / w);
            const int y0 = y * src.Height() / h, y1 = std::max(y0 + 1, (y + 1) * src.Height() / h);
            float sum[4] = {};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const uint32_t p = src.At(sx, sy);
                    const float a = float(p >> 24);
                    sum[0] += a;
                    for (int c = 0; c < 3; ++c) sum[c + 1] += a * float(p >> (16 - 8 * c) & 0xFF);
                }
            const float n = float((x1 - x0) * (y1 - y0));
            // Nothing visible in the block: the pixel keeps its initial transparent zero, and the
            // division by the alpha sum is avoided.
            if (sum[0] <= 0.0f) continue;
            out.Set(x, y, Argb(int(sum[0] / n), int(sum[1] / sum[0]), int(sum[2] / sum[0]), int(sum[3] / sum[0])));
        }
    return out;
}

std::vector<uint8_t> Image::EncodePng() const {
    std::vector<uint8_t> rgba(px_.size() * 4);
    for (size_t i = 0; i < px_.size(); ++i) {
        rgba[i * 4 + 0] = uint8_t(px_[i] >> 16);
        rgba[i * 4 + 1] = uint8_t(px_[i] >> 8);
        rgba[i * 4 + 2] = uint8_t(px_[i]);
        rgba[i * 4 + 3] = uint8_t(px_[i] >> 24);
    }
    std::vector<uint8_t> out;
    // No filter on any row: the game decodes its pictures while it starts and
    // loads, and undoing a Paeth filter row by row cost it more than inflating;
    // pictures of flat shapes and smooth edges also pack smaller unfiltered.
    stbi_write_force_png_filter = 0;
    // The callback may run more than once, so it appends. If compression fails it is not called
    // and the result is empty.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* o = static_cast<std::vector<uint8_t>*>(ctx);
            o->insert(o->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, w_, h_, 4, rgba.data(), w_ * 4);
    return out;
}

// JPEG has no alpha, so it is dropped rather than blended: a transparent pixel shows whatever
// colour it stores.
std::vector<uint8_t> Image::EncodeJpeg(int quality) const {
    std::vector<uint8_t> rgb(px_.size() * 3);
    for (size_t i = 0; i < px_.size(); ++i) {
        rgb[i * 3 + 0] = uint8_t(px_[i] >> 16);
        rgb[i * 3 + 1] = uint8_t(px_[i] >> 8);
        rgb[i * 3 + 2] = uint8_t(px_[i]);
    }
    std::vector<uint8_t> out;
    // The clamp also keeps quality 0 from reaching the stb writer, which takes 0 as a request for
    // its default; here it means the lowest.
    stbi_write_jpg_to_func(
        [](void* ctx, void* data, int size) {
            auto* o = static_cast<std::vector<uint8_t>*>(ctx);
            o->insert(o->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, w_, h_, 3, rgb.data(), std::clamp(quality, 1, 100));
    return out;
}

}  // namespace contentgen
