// Runs the platform on the headless backend inside a test: a virtual
// millisecond clock, scripted input, recorded GPU work and silent audio.
//
//   TEST_F(HeadlessEngine, Something) {
//       backend().QueueEvent(1100, test::KeyDown(65, 'a'));
//       ASSERT_TRUE(drux().OpenPlatform());
//       int frames = test::RunFrames(drux(), 10, [&] { ...; return false; });
//   }
//
// To run a whole application: construct it inside the test, call its Run,
// and end the run with backend().QueueCloseAt(ms).
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/sys/headless/HeadlessBackend.h"

namespace test {

// Takes a platform reference and gives the instance a fresh headless
// backend; closes the platform and drops the reference at the end.
class HeadlessPlatform {
public:
    HeadlessPlatform();
    ~HeadlessPlatform();
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    DRUX_Impl& drux() { return *drux_; }
    sys::HeadlessBackend& backend() { return *backend_; }

private:
    DRUX_Impl* drux_;
    sys::HeadlessBackend* backend_;
};

// The platform calls plain function pointers; these route them to
// std::function so tests can hand in lambdas. An empty function leaves
// that callback unset.
struct LoopHandlers {
    std::function<bool()> frame, draw, close, activate, deactivate, deviceReset;
};
void InstallHandlers(c_DRUX& drux, LoopHandlers handlers);

// Runs the frame loop until `frames` frames have run (or onFrame returns
// true, or the loop ends otherwise); onFrame runs inside each frame. Returns
// the number of frames run. Replaces the frame callback only.
int RunFrames(c_DRUX& drux, int frames, std::function<bool()> onFrame = {});

// Builders for scripted events (window client coordinates).
sys::Event KeyDown(int vk, int character = 0, bool repeat = false);
sys::Event KeyUp(int vk, int character = 0);
sys::Event MouseMove(int x, int y);
sys::Event ButtonDown(int button, int x, int y, bool doubleClick = false);
sys::Event ButtonUp(int button, int x, int y);
sys::Event Wheel(int notches, int x, int y);
sys::Event WindowEvent(sys::Event::Kind kind);

}  // namespace test

// Fixture: one headless platform per test.
class HeadlessEngine : public ::testing::Test {
protected:
    DRUX_Impl& drux() { return platform_.drux(); }
    sys::HeadlessBackend& backend() { return platform_.backend(); }

private:
    test::HeadlessPlatform platform_;
};
