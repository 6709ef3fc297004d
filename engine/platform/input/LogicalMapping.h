// The mapping between window client coordinates and the 1024 x 768 logical
// screen, which is scaled onto the back buffer with its 4:3 shape kept: bars
// at the sides of wider back buffers, at the top and bottom of narrower ones.
#pragma once

class LogicalMapping {
public:
    LogicalMapping() = default;
    LogicalMapping(int backBufferWidth, int backBufferHeight);

    // Both results are truncated toward zero; neither is clamped.
    void ToLogical(float windowX, float windowY, float* x, float* y) const;
    void ToWindow(float x, float y, float* windowX, float* windowY) const;

private:
    bool identity_ = true;
    bool sideBars_ = true;
    float offset_ = 0.0f;  // ox with side bars, oy with top and bottom bars
    float scale_ = 1.0f;   // s with side bars, g with top and bottom bars
};
