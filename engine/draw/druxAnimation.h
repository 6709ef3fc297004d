// A sprite that shows equal-sized frames of one texture in turn. Frames run
// right along the row of frame 0 while they fit, then continue on the rows
// below from x 0.
#pragma once

#include "engine/draw/FramePlayback.h"
#include "engine/draw/druxSprite.h"

class druxAnimation : public druxSprite {
public:
    // Frame 0 is (x, y, w, h). Stopped, mode PLAY_LOOP, frame 0 shown.
    druxAnimation(TextureHandle texture, int frames, float fps, float x, float y, float w, float h);
    druxAnimation(const druxAnimation&) = default;
    druxAnimation& operator=(const druxAnimation&) = default;

    void ShowFrame(int n);
    void ApplyMode(int mode);
    void StartPlaying();
    void Advance(float dt);

    int imageWidth = 0;  // the image's own width, for the frame layout
    float firstX = 0, firstY = 0;  // frame 0's origin
    FramePlayback play;

private:
    void FrameOrigin(int n, float* x, float* y) const;
};
