/*
 * Shows equal-sized frames of one texture by computing each frame's rectangle from its number.
 * ShowFrame wraps the number, FrameOrigin lays it out, and ApplyMode and Advance feed it the
 * numbers that play chooses.
 */
#include "engine/draw/druxAnimation.h"

#include "engine/core/TruncateToInt.h"

druxAnimation::druxAnimation(TextureHandle texture, int frames, float fps, float x, float y, float w_, float h_)
    : druxSprite(texture, x, y, w_, h_), firstX(x), firstY(y) {
    imageWidth = (!IsNoTexture(texture) && platform) ? platform->TextureWidth(texture, true) : 0;
    // At least one frame, so ShowFrame needs no check for an empty animation.
    play.frameCount = frames < 1 ? 1 : frames;
    play.frameTime = FramePlayback::FrameTimeOf(fps);
    ShowFrame(0);
}

void druxAnimation::FrameOrigin(int n, float* x, float* y) const {
    *x = firstX;
    *y = firstY;
    if (n == 0) return;
    const float fx = firstX + float(n) * w;
    if (fx <= float(imageWidth) - w) {
        *x = fx;
        return;
    }
    const int frameW = TruncateToInt(w);
    const int perRow = frameW >= 1 ? imageWidth / frameW : 0;
    // A missing texture, or one narrower than a frame, has no rows to wrap
    // onto: frame 0's rectangle stays.
    if (perRow < 1) return;
    // With firstX 64, w 32 and a width of 160, the first row holds (160 - 64) / 32 = 3 frames and
    // a full row 5: frame 3 opens the second row, frame 8 the third.
    const long long firstRow = TruncateToInt(double(imageWidth) - double(firstX)) / frameW;
    const long long m = n - firstRow;
    // A fractional w is truncated in frameW, which can count more frames in the first row than
    // fit; such a frame keeps frame 0's rectangle.
    if (m < 0) return;
    *x = float(m % perRow) * w;
    *y = firstY + float(m / perRow + 1) * h;
}

void druxAnimation::ShowFrame(int n) {
    n = play.Wrap(n);
    float x, y;
    FrameOrigin(n, &x, &y);
    SetSourceRect(x, y, w, h, false);
    play.currentFrame = n;
    play.timer = 0.0f;
}

void druxAnimation::ApplyMode(int mode) { ShowFrame(play.BeginMode(mode)); }

void druxAnimation::StartPlaying() {
    play.playing = true;
    ApplyMode(play.mode);
}

void druxAnimation::Advance(float dt) {
    int next;
    if (play.Advance(dt, &next)) ShowFrame(next);
}
