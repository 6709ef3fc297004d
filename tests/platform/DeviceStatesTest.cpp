// Platform states once the window and its drawing device exist.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/InputEventRecord.h"
#include "support/HeadlessEngine.h"

namespace {

// Fixture with a 1920 x 1080 desktop and a count of device resets. The platform is not opened
// here, because the tests first set the states that have to be in place before the device exists.
class DeviceStates : public HeadlessEngine {
protected:
    void SetUp() override {
        backend().SetDesktopSize(1920, 1080);
        test::LoopHandlers handlers;
        handlers.deviceReset = [this] {
            ++resets;
            return true;
        };
        test::InstallHandlers(drux(), handlers);
    }
    // A running total over the test, so expected values below add up from step to step.
    int resets = 0;
};

TEST_F(DeviceStates, BackBufferStatesAreFixedOnceTheDeviceExists) {
    drux().ChangeState(DRUX_STATE_FULLSCREEN, false);
    ASSERT_TRUE(drux().OpenPlatform());
    // Each value tried differs from the one in force, so a change that got through would show.
    const struct {
        int id;
        DruxStateValue tried, kept;
    } cases[] = {{DRUX_STATE_WIDTH, 800, 1024},
                 {DRUX_STATE_HEIGHT, 600, 768},
                 {DRUX_STATE_COLORBITS, 16, 32},
                 {DRUX_STATE_DEPTHBUFFER, 1, 0}};
    for (const auto& c : cases) {
        drux().ChangeState(c.id, c.tried);
        EXPECT_EQ(drux().QueryState(c.id), c.kept) << c.id;
    }
}

TEST_F(DeviceStates, VerticalSyncChangesResetTheDeviceOtherRatesDoNot) {
    drux().ChangeState(DRUX_STATE_FRAMERATE, 60);
    ASSERT_TRUE(drux().OpenPlatform());
    EXPECT_EQ(backend().SwapInterval(), 0);
    const struct {
        int rate, resets, swapInterval;
    } steps[] = {{30, 0, 0}, {-1, 1, 1}, {-1, 1, 1}, {60, 2, 0}, {0, 2, 0}};
    for (const auto& s : steps) {
        drux().ChangeState(DRUX_STATE_FRAMERATE, s.rate);
        EXPECT_EQ(resets, s.resets) << "rate " << s.rate;
        EXPECT_EQ(backend().SwapInterval(), s.swapInterval) << "rate " << s.rate;
    }
}

TEST_F(DeviceStates, FullScreenSwitchResetsTheDeviceAndTheInputMapping) {
    drux().ChangeState(DRUX_STATE_FULLSCREEN, false);
    ASSERT_TRUE(drux().OpenPlatform());
    EXPECT_FALSE(backend().Fullscreen());

    drux().ChangeState(DRUX_STATE_FULLSCREEN, true);
    EXPECT_TRUE(backend().Fullscreen());
    EXPECT_EQ(drux().QueryState(DRUX_STATE_FULLSCREEN), 1);
    EXPECT_EQ(resets, 1);
    drux().ChangeState(DRUX_STATE_FULLSCREEN, true);
    EXPECT_EQ(resets, 1) << "no change, no reset";

    // On the 1920 x 1080 desktop the logical screen has bars at the sides.
    const std::pair<int, int> points[] = {{240, 0}, {1680, 1079}, {100, 500}, {960, 540}};
    std::vector<std::pair<float, float>> seen;
    for (const auto& p : points) {
        backend().QueueEventNow(test::MouseMove(p.first, p.second));
        // One frame for each point, so that its event is read in the frame it arrives in.
        test::RunFrames(drux(), 1, [&] {
            InputEventRecord r;
            if (drux().NextInputEvent(&r)) seen.emplace_back(r.x, r.y);
            return false;
        });
    }
    // The 1024 x 768 screen is scaled by 1080 / 768 = 1.40625 to 1440 x 1080, which leaves bars of
    // 240 at each side. So 1680 gives 1440 / 1.40625 = 1024, held to 1023; 100 lies in the left
    // bar and is held to 0; and y 500 gives 355.6, cut to 355.
    EXPECT_EQ(seen, (std::vector<std::pair<float, float>>{{0, 0}, {1023, 767}, {0, 355}, {512, 384}}));

    drux().ChangeState(DRUX_STATE_FULLSCREEN, false);
    EXPECT_FALSE(backend().Fullscreen());
    EXPECT_EQ(resets, 2);
}

TEST_F(DeviceStates, NoSwitchWithAParentWindowOrWhileAFrameIsOpen) {
    drux().ChangeState(DRUX_STATE_PARENTWINDOW, 1);
    ASSERT_TRUE(drux().OpenPlatform());
    drux().ChangeState(DRUX_STATE_FULLSCREEN, false);
    EXPECT_EQ(drux().QueryState(DRUX_STATE_FULLSCREEN), 1);
    // Closed and reopened without the parent window, so that the open frame is the one thing left
    // to block the switch below.
    drux().ClosePlatform();

    drux().ChangeState(DRUX_STATE_PARENTWINDOW, 0);
    ASSERT_TRUE(drux().OpenPlatform());
    ASSERT_TRUE(drux().BeginDraw(nullptr));
    // Either change would need a device reset or new pacing in the middle of a frame; both are
    // dropped, not put off until EndDraw.
    drux().ChangeState(DRUX_STATE_FULLSCREEN, false);
    drux().ChangeState(DRUX_STATE_FRAMERATE, 25);
    drux().EndDraw();
    EXPECT_EQ(drux().QueryState(DRUX_STATE_FULLSCREEN), 1);
    EXPECT_NE(drux().QueryState(DRUX_STATE_FRAMERATE), 25);
    EXPECT_EQ(resets, 0);
}

TEST_F(DeviceStates, AMinimisedWindowKeepsTheLastMapping) {
    ASSERT_TRUE(drux().OpenPlatform());
    // Both events arrive in the same frame, the size first. Scaling by a size of 0 x 0 would give
    // no usable position, so the mouse must still map as on the full 1920 x 1080 screen: 1680,
    // 1079 to 1023, 767.
    sys::Event none = test::WindowEvent(sys::Event::Kind::SizeChanged);  // 0 x 0
    backend().QueueEventNow(none);
    backend().QueueEventNow(test::MouseMove(1680, 1079));
    InputEventRecord r;
    bool got = false;
    test::RunFrames(drux(), 1, [&] {
        got = drux().NextInputEvent(&r);
        return false;
    });
    ASSERT_TRUE(got);
    EXPECT_EQ(r.x, 1023);
    EXPECT_EQ(r.y, 767);
}

TEST_F(DeviceStates, ExposeRedrawsAWindowOutsideTheFrame) {
    int draws = 0;
    test::LoopHandlers handlers;
    handlers.draw = [&] {
        ++draws;
        return false;
    };
    // Replaces the fixture's handlers, so resets are not counted in this test.
    test::InstallHandlers(drux(), handlers);
    drux().ChangeState(DRUX_STATE_FULLSCREEN, false);
    ASSERT_TRUE(drux().OpenPlatform());
    backend().QueueEventNow(test::WindowEvent(sys::Event::Kind::Expose));
    backend().QueueEventNow(test::WindowEvent(sys::Event::Kind::Expose));
    test::RunFrames(drux(), 1);  // the frame that ends the loop is not drawn
    // The single frame of the loop draws nothing, so both draws come from the two expose events.
    EXPECT_EQ(draws, 2);
}

}  // namespace
