/*
 * Checks the main loop on a headless backend whose clock is simulated, so frame times come out
 * exact to the millisecond. A test opens the platform, queues events for now or for a later clock
 * time, and lets test::RunFrames run a number of frames with a callback that records what each
 * frame sees. Returning false from that callback keeps the loop going. The clock runs on through a
 * test, so times are compared as differences or from a start taken beforehand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/HeadlessEngine.h"

namespace {

using Kind = sys::Event::Kind;

class FrameLoop : public HeadlessEngine {
protected:
    // Returns nothing because ASSERT_TRUE needs a void function; a failure leaves this helper, not
    // the calling test.
    void Open(int frameRate) {
        drux().ChangeState(DRUX_STATE_FRAMERATE, frameRate);
        ASSERT_TRUE(drux().OpenPlatform());
    }

    // Runs `frames` frames and gives each frame's clock reading.
    std::vector<uint32_t> FrameTimes(int frames) {
        std::vector<uint32_t> times;
        test::RunFrames(drux(), frames, [&] {
            times.push_back(backend().Ticks());
            return false;
        });
        return times;
    }
};

TEST_F(FrameLoop, PacesFramesByTheFrameDelay) {
    const struct {
        int rate;
        uint32_t stepMs;
        // The delay is 1000 / rate in whole milliseconds: 16 for 60 and 33 for 30. At rate 0 the
        // loop still waits for the clock to move by 1 ms.
        float delta;
    } cases[] = {{60, 16, 0.016f}, {30, 33, 0.033f}, {0, 1, 0.001f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        drux().ChangeState(DRUX_STATE_FRAMERATE, c.rate);
        // The first case opens the window; the later ones change the rate while it is open.
        if (!drux().HasWindow()) {
            ASSERT_TRUE(drux().OpenPlatform());
        }
        const std::vector<uint32_t> times = FrameTimes(5);
        ASSERT_EQ(times.size(), 5u);
        for (size_t i = 1; i < times.size(); ++i) EXPECT_EQ(times[i] - times[i - 1], c.stepMs);
        EXPECT_FLOAT_EQ(drux().FrameSeconds(), c.delta);
    }
}

TEST_F(FrameLoop, AStallAdvancesTheGameByOneOrdinaryFrame) {
    const struct {
        int rate;
        uint32_t stallMs;
        float delta;
    } cases[] = {{60, 500, 0.016f}, {0, 500, 0.01f}, {60, 200, 0.2f}, {60, 201, 0.016f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        drux().ChangeState(DRUX_STATE_FRAMERATE, c.rate);
        if (!drux().HasWindow()) {
            ASSERT_TRUE(drux().OpenPlatform());
        }
        std::vector<float> deltas;
        test::RunFrames(drux(), 2, [&] {
            deltas.push_back(drux().FrameSeconds());
            // The stall happens inside a frame, so it shows in the delta of the following one.
            // This is why the second entry is checked.
            backend().AdvanceClock(c.stallMs);
            return false;
        });
        ASSERT_EQ(deltas.size(), 2u);
        EXPECT_FLOAT_EQ(deltas[1], c.delta);
    }
}

TEST_F(FrameLoop, CountsFramesPerSecondWithoutTheFrameThatClosesTheSecond) {
    Open(60);
    float elapsed = 0.0f;
    test::RunFrames(drux(), 63, [&] {
        elapsed += drux().FrameSeconds();
        return false;
    });
    // Frames every 16 ms: frame 63 is the first past 1000 ms and is not counted.
    EXPECT_EQ(drux().FramesPerSecond(), 62);
    // The elapsed time, unlike the frame count, includes frame 63.
    EXPECT_FLOAT_EQ(drux().ElapsedSeconds(), elapsed);
    EXPECT_NEAR(drux().ElapsedSeconds(), 63 * 0.016f, 1e-4);
}

TEST_F(FrameLoop, KeepsPacingAcrossTheClockWrap) {
    // 16 ms before the 32-bit clock wraps to 0, and set before the platform opens so that the loop
    // starts from it. Unsigned subtraction still gives 16 across the wrap, for example 0 -
    // 0xFFFFFFF0.
    backend().SetClock(0xFFFFFFF0u);
    Open(60);
    const std::vector<uint32_t> times = FrameTimes(4);
    ASSERT_EQ(times.size(), 4u);
    for (size_t i = 1; i < times.size(); ++i) EXPECT_EQ(times[i] - times[i - 1], 16u);
    EXPECT_FLOAT_EQ(drux().FrameSeconds(), 0.016f);
}

TEST_F(FrameLoop, FrameThenDrawThenTheFrameClearsTheInput) {
    Open(60);
    std::vector<char> calls;
    test::LoopHandlers handlers;
    handlers.draw = [&] {
        calls.push_back('d');
        return false;
    };
    test::InstallHandlers(drux(), handlers);
    backend().QueueEventNow(test::KeyDown('K', 'k'));
    bool sawKeyInFrame = false;
    test::RunFrames(drux(), 3, [&] {
        calls.push_back('f');
        // Looks in the first frame alone, where the list holds just its own 'f'.
        if (calls.size() == 1) sawKeyInFrame = drux().KeyWentDown('K') && drux().LastKey() == 'K';
        return false;
    });
    EXPECT_TRUE(sawKeyInFrame);
    // The key was never released; what is gone is the input of the frame, cleared once that frame
    // is over.
    EXPECT_FALSE(drux().KeyWentDown('K'));
    EXPECT_EQ(drux().LastKey(), 0);
    // The frame that ends the loop is not drawn.
    EXPECT_EQ(calls, (std::vector<char>{'f', 'd', 'f', 'd', 'f'}));
}

// The loop refuses to start and returns false, first without a window and then, with one open,
// without a frame callback.
TEST_F(FrameLoop, NeedsAWindowAndAFrameCallback) {
    EXPECT_FALSE(drux().RunMainLoop()) << "no window";
    ASSERT_TRUE(drux().OpenPlatform());
    EXPECT_FALSE(drux().RunMainLoop()) << "no frame callback";
}

TEST_F(FrameLoop, AnInactiveWindowRunsNoFramesUnlessRunningInTheBackground) {
    Open(60);
    int activations = 0, deactivations = 0;
    test::LoopHandlers handlers;
    handlers.activate = [&] {
        ++activations;
        return false;
    };
    handlers.deactivate = [&] {
        ++deactivations;
        return false;
    };
    test::InstallHandlers(drux(), handlers);
    const uint32_t start = backend().Ticks();
    backend().QueueEvent(start + 100, test::WindowEvent(Kind::FocusLost));
    backend().QueueEvent(start + 600, test::WindowEvent(Kind::FocusGained));
    backend().QueueEvent(start + 700, test::WindowEvent(Kind::Minimized));
    backend().QueueEvent(start + 900, test::WindowEvent(Kind::Restored));
    std::vector<uint32_t> times;
    // 30 frames are 480 ms of running time. About 200 ms of it fits around the two pauses, so the
    // run goes on past the last event at 900.
    test::RunFrames(drux(), 30, [&] {
        times.push_back(backend().Ticks() - start);
        return false;
    });
    EXPECT_EQ(activations, 2);
    EXPECT_EQ(deactivations, 2);
    for (uint32_t t : times) {
        EXPECT_FALSE(t > 100 && t < 600) << "frame while unfocused at " << t;
        EXPECT_FALSE(t > 700 && t < 900) << "frame while minimised at " << t;
    }

    // The window still becomes inactive, but frames keep their 16 ms pace.
    drux().ChangeState(DRUX_STATE_RUNINBACKGROUND, true);
    backend().QueueEventNow(test::WindowEvent(Kind::FocusLost));
    const uint32_t lost = backend().Ticks();
    times.clear();
    test::RunFrames(drux(), 3, [&] {
        times.push_back(backend().Ticks() - lost);
        return false;
    });
    EXPECT_FALSE(drux().Active());
    EXPECT_EQ(times, (std::vector<uint32_t>{16, 32, 48}));
}

TEST_F(FrameLoop, AGrantedCloseEndsTheLoopAndHidesTheWindow) {
    Open(60);
    int asked = 0;
    bool grant = false;
    test::LoopHandlers handlers;
    handlers.close = [&] {
        // The answer decides: false refuses the close and the loop goes on, true ends it.
        ++asked;
        return grant;
    };
    test::InstallHandlers(drux(), handlers);
    const uint32_t start = backend().Ticks();
    backend().QueueCloseAt(start + 50);
    // Alt+F4 arriving as keys asks too; refused, it leaves no event behind.
    backend().QueueEvent(start + 60, test::KeyDown(18));
    backend().QueueEvent(start + 60, test::KeyDown(115));
    int events = 0;
    // Eight frames of 16 ms reach 128 ms, past the close at 50 and the keys at 60.
    test::RunFrames(drux(), 8, [&] {
        if (drux().KeyWentDown(115)) ++events;
        return false;
    });
    // Once for the close request and once for Alt+F4.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(backend().Visible());

    grant = true;
    // Due at 20 ms, between the first frame at 16 and the second at 32, so the loop ends within
    // two frames of the 1000 allowed.
    backend().QueueCloseAt(backend().Ticks() + 20);
    const int frames = test::RunFrames(drux(), 1000);
    EXPECT_LE(frames, 2);
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(backend().Visible());
    EXPECT_FALSE(drux().Active());
    EXPECT_FALSE(drux().RunMainLoop()) << "the loop does not run again after the close";
}

TEST_F(FrameLoop, AltEnterProducesNoEvent) {
    Open(60);
    backend().QueueEventNow(test::KeyDown(18));
    backend().QueueEventNow(test::KeyDown(13, 13));
    std::vector<int> pressed;
    test::RunFrames(drux(), 2, [&] {
        for (int key : {13, 18})
            if (drux().KeyWentDown(key)) pressed.push_back(key);
        return false;
    });
    // Alt alone is reported as a key; the Enter pressed while it is down is swallowed.
    EXPECT_EQ(pressed, std::vector<int>{18});
}

TEST_F(FrameLoop, TheSystemCursorIsHiddenOnlyWhileActiveInsideAndAsked) {
    Open(60);
    drux().ChangeState(DRUX_STATE_RUNINBACKGROUND, true);  // frames go on while unfocused
    std::vector<bool> visible;
    const uint32_t t = backend().Ticks();
    backend().QueueEvent(t + 20, test::WindowEvent(Kind::MouseLeave));
    backend().QueueEvent(t + 40, test::WindowEvent(Kind::MouseEnter));
    backend().QueueEvent(t + 60, test::WindowEvent(Kind::FocusLost));
    backend().QueueEvent(t + 80, test::WindowEvent(Kind::FocusGained));
    test::RunFrames(drux(), 6, [&] {
        visible.push_back(backend().CursorVisible());
        return false;
    });
    // Frames fall at 16, 32, 48, 64, 80 and 96 ms. The pointer is outside at 32 and the focus is
    // lost at 64, which shows the cursor. The focus returns at 80 and is handled before that
    // frame, so the cursor is hidden there again.
    EXPECT_EQ(visible, (std::vector<bool>{false, true, false, true, false, false}));
    drux().ChangeState(DRUX_STATE_HIDECURSOR, false);
    // The state takes effect at once, without another frame.
    EXPECT_TRUE(backend().CursorVisible());
}

}  // namespace
