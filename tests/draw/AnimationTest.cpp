// Frame animations: the row-wrapping frame layout, the play modes and
// their end rules, one step per Advance, and bad frame times.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/draw/druxAnimation.h"

namespace {

// An animation as if its texture were imageWidth pixels wide.
druxAnimation Make(int frames, float fps, float x0, float y0, float w, float h, int imageWidth) {
    // The texture handle is empty, so it gives no width to lay frames out on. The width is set by
    // hand, and ShowFrame(0) must come after it so that the source rectangle is worked out with
    // the new width.
    druxAnimation a(TextureHandle{}, frames, fps, x0, y0, w, h);
    a.imageWidth = imageWidth;
    a.ShowFrame(0);
    return a;
}

// The text begins with the frame on show before the first Advance, then gains one number for each
// Advance that leaves the animation playing. The loop ends early at a stop, so "0 1 2 stopped"
// took three advances: two steps and the one that stopped.
std::string Played(druxAnimation& a, int advances, float dt) {
    std::string out = std::to_string(a.play.currentFrame);
    for (int i = 0; i < advances && a.play.playing; ++i) {
        a.Advance(dt);
        if (a.play.playing) out += " " + std::to_string(a.play.currentFrame);  // a stop shows no new frame
    }
    return out + (a.play.playing ? " playing" : " stopped");
}

TEST(Animation, FrameLayoutWrapsOntoRowsBelow) {
    druxAnimation a = Make(20, 10, 512, 100, 64, 32, 640);
    // On an image 640 wide the first row starts at 512 and has room for (640 - 512) / 64 = 2
    // frames. Rows below start at x 0 and hold 10, so frame 12 opens the third row and frame 19
    // lies at 7 * 64 = 448. Numbers outside 0 to 19 wrap round: -1 shows frame 19 and 20 shows
    // frame 0.
    const struct {
        int frame;
        float x, y;
    } cases[] = {{0, 512, 100}, {1, 576, 100}, {2, 0, 132}, {11, 576, 132}, {12, 0, 164}, {19, 448, 164},
                 {-1, 448, 164}, {20, 512, 100}};
    for (const auto& c : cases) {
        a.ShowFrame(c.frame);
        EXPECT_EQ(a.srcX, c.x) << "frame " << c.frame;
        EXPECT_EQ(a.srcY, c.y) << "frame " << c.frame;
        EXPECT_EQ(a.w, 64.0f);
    }
}

TEST(Animation, LayoutWithoutRoomKeepsFrameZero) {
    // A missing texture (width 0), one narrower than a frame, and a frame
    // narrower than a pixel: nothing to wrap onto, and no division by zero.
    const struct {
        int imageWidth;
        float w;
    } cases[] = {{0, 32}, {16, 32}, {64, 0.5f}, {64, 0}};
    for (const auto& c : cases) {
        druxAnimation a = Make(4, 10, 8, 4, c.w, 16, c.imageWidth);
        for (int n = 1; n < 4; ++n) {
            a.ShowFrame(n);
            // For a frame narrower than a pixel the position is left open; it just has to be a
            // finite number.
            if (c.w >= 1) {
                EXPECT_EQ(a.srcX, 8.0f) << "image " << c.imageWidth << " frame " << n;
                EXPECT_EQ(a.srcY, 4.0f) << "image " << c.imageWidth << " frame " << n;
            }
            EXPECT_TRUE(std::isfinite(a.srcX) && std::isfinite(a.srcY));
        }
    }
}

TEST(Animation, ModesAndTheirEnds) {
    const struct {
        int mode;
        const char* played;  // 8 advances of one frame time each from StartPlaying
    } cases[] = {
        {0, "0 1 2 stopped"},
        {PLAY_REVERSE, "2 1 0 stopped"},
        {PLAY_PINGPONG, "0 1 2 1 0 stopped"},
        {PLAY_REVERSE | PLAY_PINGPONG, "2 1 0 1 2 stopped"},
        {PLAY_LOOP, "0 1 2 0 1 2 0 1 2 playing"},
        {PLAY_LOOP | PLAY_REVERSE, "2 1 0 2 1 0 2 1 0 playing"},
        {PLAY_LOOP | PLAY_PINGPONG, "0 1 2 1 0 1 2 1 0 playing"},
        {PLAY_LOOP | PLAY_PINGPONG | PLAY_REVERSE, "2 1 0 1 2 1 0 1 2 playing"},
    };
    for (const auto& c : cases) {
        druxAnimation a = Make(3, 10, 0, 0, 8, 8, 64);
        a.ApplyMode(c.mode);
        EXPECT_FALSE(a.play.playing) << "ApplyMode does not start";
        // StartPlaying picks the first frame from the mode, so ApplyMode has to come before it:
        // the reverse modes start at frame 2 instead of 0.
        a.StartPlaying();
        EXPECT_EQ(Played(a, 8, 0.1f), c.played) << "mode " << c.mode;
    }
}

TEST(Animation, OneFrameStepPerAdvance) {
    druxAnimation a = Make(10, 10, 0, 0, 8, 8, 80);
    a.ApplyMode(PLAY_LOOP);
    a.StartPlaying();
    // 0.35 s is three and a half frame times, yet one frame is stepped and the rest of the time is
    // dropped. The two halves of 0.05 s that follow therefore add up to exactly one more step.
    a.Advance(0.35f);
    EXPECT_EQ(a.play.currentFrame, 1);
    EXPECT_EQ(a.play.timer, 0.0f) << "showing a frame restarts the timer";
    a.Advance(0.05f);
    EXPECT_EQ(a.play.currentFrame, 1);
    a.Advance(0.05f);
    EXPECT_EQ(a.play.currentFrame, 2);
}

TEST(Animation, AStopUsesUpTheTimer) {
    druxAnimation a = Make(2, 10, 0, 0, 8, 8, 64);
    a.ApplyMode(0);
    a.StartPlaying();
    a.Advance(0.1f);
    // A stop shows no new frame, so the timer is not set back to 0 as it is by a step. Whole frame
    // times are taken off instead: 0.35 - 3 * 0.1 = 0.05, with a tolerance for float rounding.
    a.Advance(0.35f);  // past the last frame: stops
    ASSERT_FALSE(a.play.playing);
    EXPECT_EQ(a.play.currentFrame, 1);
    EXPECT_NEAR(a.play.timer, 0.05f, 1e-5f) << "the time beyond whole frame times is all that is left";
}

TEST(Animation, BadFrameTimesNeverStep) {
    const float fpsValues[] = {0.0f, -5.0f, std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::quiet_NaN(), 1e-45f};
    for (float fps : fpsValues) {
        druxAnimation a = Make(3, fps, 0, 0, 8, 8, 64);
        a.ApplyMode(PLAY_LOOP);
        a.StartPlaying();
        // 1e30 s is far beyond any usable frame time, and five of them still fit in a float, so a
        // step would show at once if a bad rate let one through.
        for (int i = 0; i < 5; ++i) a.Advance(1e30f);
        // 1e-45 fps is a frame time of infinity: it never comes either.
        EXPECT_EQ(a.play.currentFrame, 0) << "fps " << fps;
    }
}

TEST(Animation, FrameCountBelowOneIsOne) {
    for (int frames : {0, -3}) {
        druxAnimation a = Make(frames, 10, 0, 0, 8, 8, 64);
        EXPECT_EQ(a.play.frameCount, 1);
        // With one frame, 5 wraps to frame 0. A count kept at 1 or more also gives the wrapping
        // something to divide by.
        a.ShowFrame(5);
        EXPECT_EQ(a.play.currentFrame, 0);
    }
}

TEST(Animation, CopiesKeepTheirOwnState) {
    druxAnimation a = Make(4, 10, 0, 0, 8, 8, 64);
    a.ApplyMode(PLAY_LOOP);
    a.StartPlaying();
    a.Advance(0.1f);
    druxAnimation copy(a);
    EXPECT_EQ(copy.play.currentFrame, 1);
    // The copy took over the playing state along with the frame, so it goes on without
    // StartPlaying. Two steps take it from frame 1 to 3, at 3 * 8 = 24, while the first animation
    // stays at 8.
    copy.Advance(0.1f);
    copy.Advance(0.1f);
    EXPECT_EQ(copy.play.currentFrame, 3);
    EXPECT_EQ(a.play.currentFrame, 1);
    EXPECT_EQ(copy.srcX, 24.0f);
    EXPECT_EQ(a.srcX, 8.0f);
}

}  // namespace
