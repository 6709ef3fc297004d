// A point in screen pixels (y down) with the heading convention the scene
// objects steer by.
#pragma once

struct Point2 {
    float x = 0.0f, y = 0.0f;

    // Degrees, counter-clockwise on the screen: 90 left, 180 down, 270 right,
    // straight up 360 (never 0); -1 for the point itself.
    float HeadingTo(float tx, float ty) const;
    float DistanceTo(float tx, float ty) const;
    // Moves step pixels toward the target, landing exactly on it when the
    // step reaches it.
    void StepToward(float step, float tx, float ty);
};
