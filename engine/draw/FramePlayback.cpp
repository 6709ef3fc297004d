#include "engine/draw/FramePlayback.h"

#include <cmath>

bool FramePlayback::Steps() const { return frameTime > 0.0f && std::isfinite(frameTime); }

int FramePlayback::BeginMode(int newMode) {
    mode = newMode;
    if (mode & PLAY_REVERSE) {
        step = -1;
        return frameCount - 1;
    }
    step = 1;
    return 0;
}

int FramePlayback::Wrap(int n) const {
    if (frameCount < 1) return 0;
    int m = n % frameCount;
    if (m < 0) m += frameCount;
    return m;
}

bool FramePlayback::Advance(float dt, int* next) {
    if (!playing || !Steps()) return false;
    timer += dt;
    // One `if`, not a loop: showing a frame restarts the timer, so a loop
    // would step once anyway, and could never end on a bad frame time.
    if (!(timer >= frameTime)) return false;
    timer -= frameTime;
    const int ahead = currentFrame + step;
    const int m = mode & 7;
    if (ahead >= frameCount) {
        if (m == 0 || m == 3) playing = false;
        else if (m == 2 || m == 6 || m == 7) step = -step;
    } else if (ahead < 0) {
        if (m == 1 || m == 2) playing = false;
        else if (m == 3 || m == 6 || m == 7) step = -step;
    }
    if (!playing) {
        // The stepping loop this `if` replaces went on after a stop only to
        // use up the timer: leave what a loop would have left, less than one
        // frame time, for a user that sets playing again.
        timer = std::fmod(timer, frameTime);
        return false;
    }
    *next = currentFrame + step;
    return true;
}
