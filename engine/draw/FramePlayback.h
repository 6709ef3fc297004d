// Play modes and the frame stepping that frame animations and
// file-described animations share.
#pragma once

enum : int {
    PLAY_REVERSE = 1,   // start from the last frame and step backward
    PLAY_PINGPONG = 2,  // turn round at an end
    PLAY_LOOP = 4,      // go on past an end
};

struct FramePlayback {
    bool playing = false;
    float frameTime = 0.0f;  // seconds per frame
    float timer = 0.0f;
    int mode = PLAY_LOOP;
    int step = 1;
    int frameCount = 1;
    int currentFrame = 0;

    // 1 / fps; 0 fps gives an infinite frame time.
    static float FrameTimeOf(float fps) { return 1.0f / fps; }
    // A frame time of 0 or less, or one that is not finite, never steps: the
    // timer could never catch up with it, or would step on every call.
    bool Steps() const;
    // Stores the mode, sets the step and gives the first frame to show.
    int BeginMode(int newMode);
    // Adds dt; when a frame is due applies the end rule of the mode and
    // gives the frame to show in *next. At most one frame per call.
    bool Advance(float dt, int* next);
    // n modulo the frame count, a negative remainder wrapped; 0 without frames.
    int Wrap(int n) const;
};
