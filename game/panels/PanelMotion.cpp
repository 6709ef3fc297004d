/*
 * Steps scale, height and speed together, all by the same amount d.
 */
#include "game/panels/PanelMotion.h"

#include <algorithm>

void PanelMotion::Restart() {
    x = 512.0f;
    y = 100.0f;
    xScale = yScale = 0.0f;
    angle = 0.0f;
    speed = 4.0f;
}

bool PanelMotion::Grow(float dt) {
    const float d = dt * speed;
    xScale = std::min(1.0f, xScale + d);
    yScale += d;
    y += 270.0f * d;
    // Speed loses what the scale gains, so it is about 3 at full size.
    speed -= d;
    if (!(yScale > 1.0f)) return false;
    xScale = yScale = 1.0f;
    return true;
}

bool PanelMotion::Shrink(float dt) {
    const float d = dt * speed;
    xScale = std::max(0.0f, xScale - d);
    yScale -= d;
    // The centre keeps dropping, from about 370 to about 640.
    y += 270.0f * d;
    speed += d;
    return yScale < 0.0f;
}
