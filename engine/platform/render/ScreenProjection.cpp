/*
 * Fits a logical screen of 1024 by 768 units into the back buffer without distorting it.
 * ComputeLetterbox picks the scale and bar offset; LetterboxProjection makes a matrix of them and
 * TopBottomBars the rectangles left over, so picture and bars agree. PixelProjection and
 * ViewTransform do not use the letterbox.
 */
#include "engine/platform/render/ScreenProjection.h"

namespace {

constexpr float kLogicalWidth = 1024.0f;
constexpr float kLogicalHeight = 768.0f;
constexpr float kAspect = 1.3333334f;
constexpr float kFar = 1000.0f;

}  // namespace

Letterbox ComputeLetterbox(int w, int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float ox = (fw - fh * kAspect) * 0.5f;
    // 1920 by 1080 gives scale 1.40625 and side bars of about 240 pixels. 1280 by 1024 makes ox
    // negative, so the width decides: scale 1.25, bars of 32.
    if (ox >= 0.0f) return {true, fh / kLogicalHeight, ox};
    return {false, fw / kLogicalWidth, (fh - fw * 0.75f) * 0.5f};
}

Matrix4 LetterboxProjection(int w, int h) {
    const Letterbox box = ComputeLetterbox(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // z keeps its scale of 1: depth stays z / 1000 on every back buffer.
    const Matrix4 toPixels = MatrixMultiply(MatrixScaling(box.scale, -box.scale, 1.0f), MatrixTranslation(0.0f, fh, 0.0f));
    const Matrix4 ortho = box.sideBars ? MatrixOrthoOffCenterLH(-box.offset, fw - box.offset, 0.0f, fh, 0.0f, kFar)
                                       : MatrixOrthoOffCenterLH(0.0f, fw, box.offset, fh + box.offset, 0.0f, kFar);
    return MatrixMultiply(toPixels, ortho);
}

int TopBottomBars(int w, int h, GpuRect out[2]) {
    const Letterbox box = ComputeLetterbox(w, h);
    if (box.sideBars) return 0;
    const int top = static_cast<int>(box.offset);
    // For 1280 by 1024 this is 32 + 960 = 992, leaving 32 rows below.
    const int bottom = static_cast<int>(box.offset + kLogicalHeight * box.scale);
    out[0] = {0, 0, w, top};
    out[1] = {0, bottom, w, h - bottom};
    return 2;
}

Matrix4 PixelProjection(int x, int y, int w, int h) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // Negating y, in the scale and in the bounds alike, puts row y at the top edge.
    return MatrixMultiply(MatrixScaling(1.0f, -1.0f, 1.0f),
                          MatrixOrthoOffCenterLH(fx, fx + static_cast<float>(w), -(fy + static_cast<float>(h)), -fy, 0.0f, 1.0f));
}

Matrix4 ViewTransform(float x, float y, float dx, float dy, float rotation, float hscale, float vscale) {
    if (vscale == 0.0f) return MatrixIdentity();
    // Scaling and rotation turn about (x, y), which itself ends at (x + dx, y + dy).
    Matrix4 m = MatrixMultiply(MatrixTranslation(-x, -y, 0.0f), MatrixScaling(hscale, vscale, 1.0f));
    m = MatrixMultiply(m, MatrixRotationZ(-rotation));
    return MatrixMultiply(m, MatrixTranslation(x + dx, y + dy, 0.0f));
}
