/*
 * Reduces the back buffer size to one scale and one bar offset in the constructor; ToLogical and
 * ToWindow then apply them in opposite directions.
 */
#include "engine/platform/input/LogicalMapping.h"

#include <cmath>

LogicalMapping::LogicalMapping(int backBufferWidth, int backBufferHeight) {
    identity_ = backBufferWidth == 1024 && backBufferHeight == 768;
    if (identity_) return;
    const float w = static_cast<float>(backBufferWidth);
    const float h = static_cast<float>(backBufferHeight);
    // For 1920 x 1080 this is (1920 - 1440) / 2 = 240 with scale 1.40625. For 1280 x 1024 it is
    // negative, so the scale becomes 1.25 and the bars (1024 - 960) / 2 = 32 high.
    const float ox = (w - h * 1.3333334f) * 0.5f;
    sideBars_ = ox >= 0.0f;
    if (sideBars_) {
        offset_ = ox;
        scale_ = h / 768.0f;
    } else {
        scale_ = w / 1024.0f;
        offset_ = (h - w * 0.75f) * 0.5f;
    }
}

// Points on the bars fall outside the logical screen: window x 100 with offset 240 and scale
// 1.40625 gives -99.
void LogicalMapping::ToLogical(float windowX, float windowY, float* x, float* y) const {
    if (identity_) {
        *x = std::trunc(windowX);
        *y = std::trunc(windowY);
    } else if (sideBars_) {
        *x = std::trunc((windowX - offset_) / scale_);
        *y = std::trunc(windowY / scale_);
    } else {
        *x = std::trunc(windowX / scale_);
        *y = std::trunc((windowY - offset_) / scale_);
    }
}

void LogicalMapping::ToWindow(float x, float y, float* windowX, float* windowY) const {
    if (identity_) {
        *windowX = std::trunc(x);
        *windowY = std::trunc(y);
    } else if (sideBars_) {
        *windowX = std::trunc(x * scale_ + offset_);
        *windowY = std::trunc(y * scale_);
    } else {
        *windowX = std::trunc(x * scale_);
        *windowY = std::trunc(y * scale_ + offset_);
    }
}
