/*
 * Paints ellipses, tapered limbs and soft shadows into an Image, and encodes a sound to Ogg Vorbis
 * before handing it to the game folder.
 */
#include "tools/contentgen/content/AquariumArt.h"

#include <algorithm>
#include <cmath>

namespace contentgen {

void FillEllipse(Image& img, float cx, float cy, float rx, float ry, uint32_t argb) {
    if (rx <= 0 || ry <= 0) return;
    const int x0 = int(std::floor(cx - rx - 1)), x1 = int(std::ceil(cx + rx + 1));
    const int y0 = int(std::floor(cy - ry - 1)), y1 = int(std::ceil(cy + ry + 1));
    // The distances below are measured in radii; the shorter radius turns them back into pixels.
    const float r = std::min(rx, ry);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            // Distance to the rim in pixels, roughly, for a one-pixel edge.
            const float d = (std::sqrt(dx * dx + dy * dy) - 1.0f) * r;
            img.Blend(x, y, argb, std::clamp(0.5f - d, 0.0f, 1.0f));
        }
}

void Capsule(Image& img, float x0, float y0, float x1, float y1, float r0, float r1, uint32_t argb) {
    const float length = std::hypot(x1 - x0, y1 - y0);
    // Discs sit less than two pixels apart, and at least two are drawn, so a limb of zero length
    // still shows.
    const int steps = std::max(1, int(length));
    // Discs of one colour blended over one another would darken the
    // overlaps of translucent limbs; the parts drawn with this are opaque.
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        img.FillCircle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r0 + (r1 - r0) * t, argb);
    }
}

void SoftEllipse(Image& img, float cx, float cy, float rx, float ry, uint32_t argb) {
    const float alpha = float(argb >> 24);
    for (int y = int(cy - ry); y <= int(cy + ry); ++y)
        for (int x = int(cx - rx); x <= int(cx + rx); ++x) {
            const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d >= 1.0f) continue;
            // Alpha falls with the square of the distance: 160 at the centre becomes 160 * 0.75 =
            // 120 halfway out.
            const float a = alpha * (1.0f - d * d);
            img.Set(x, y, uint32_t(a) << 24 | (argb & 0x00FFFFFFu));
        }
}

bool AddOneShot(GameFolder& game, const std::string& fileName, const Pcm& pcm, std::string* error) {
    std::vector<uint8_t> ogg;
    // A failed encode returns before AddFile, so the game folder gets no entry and error is
    // whatever the encoder put there.
    if (!EncodeVorbis(pcm, 0.1f, &ogg, error)) return false;
    game.AddFile(Source::Sound, fileName, std::move(ogg));
    return true;
}

}  // namespace contentgen
