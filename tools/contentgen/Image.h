// An RGBA picture drawn in code, and its PNG encoding. Shapes are simple and
// flat on purpose: a player must tell things apart at a glance.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace contentgen {

// Colours are 0xAARRGGBB, as everywhere in the engine.
class Image {
public:
    Image(int w, int h, uint32_t fill = 0);

    int Width() const { return w_; }
    int Height() const { return h_; }
    uint32_t At(int x, int y) const;
    void Set(int x, int y, uint32_t argb);
    // Source-over blend of argb onto one pixel; outside the picture is ignored.
    void Blend(int x, int y, uint32_t argb, float coverage = 1.0f);

    void FillRect(int x, int y, int w, int h, uint32_t argb);
    void FrameRect(int x, int y, int w, int h, int thickness, uint32_t argb);
    void VerticalGradient(int x, int y, int w, int h, uint32_t top, uint32_t bottom);
    // Anti-aliased disc and ring (edges blended over one pixel).
    void FillCircle(float cx, float cy, float r, uint32_t argb);
    void Ring(float cx, float cy, float r, float thickness, uint32_t argb);
    void FillTriangle(float x0, float y0, float x1, float y1, float x2, float y2, uint32_t argb);
    // Copies src (no blending) with its top-left at (x, y).
    void Paste(const Image& src, int x, int y);
    // Blends src over the picture with its top-left at (x, y).
    void Draw(const Image& src, int x, int y);

    // PNG bytes of the picture (8-bit RGBA).
    std::vector<uint8_t> EncodePng() const;
    // Baseline JPEG bytes of the picture's colours (alpha dropped), quality
    // 1-100.
    std::vector<uint8_t> EncodeJpeg(int quality) const;

private:
    int w_, h_;
    std::vector<uint32_t> px_;
};

// The picture shrunk to w x h (each pixel the average of the ones it
// covers, weighted by their opacity).
Image Shrunk(const Image& src, int w, int h);

uint32_t Argb(int a, int r, int g, int b);
uint32_t LerpArgb(uint32_t a, uint32_t b, float t);

}  // namespace contentgen
