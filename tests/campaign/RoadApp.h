// The whole application on the headless backend, driven from outside: after
// each frame's update a driver looks at the screens and queues what a player
// would do next; it ends the run by answering true.
#pragma once

#include <functional>

#include "engine/platform/TickCount.h"
#include "engine/platform/sys/headless/RecordingDevice.h"
#include "launch/CApp.h"
#include "support/HeadlessEngine.h"

namespace test {

class RoadApp : public CApp {
public:
    explicit RoadApp(sys::HeadlessBackend& backend) : backend_(backend) {}

    bool Update(float dt) override {
        const bool quit = CApp::Update(dt);
        ++frames;
        const bool done = driver && driver(*this);
        return quit || done || frames >= frameLimit;
    }
    bool Draw() override {
        // The recorder keeps every frame's drawing until told: only the
        // frame being drawn is kept.
        if (backend_.Recorder()) backend_.Recorder()->ForgetRecord();
        return CApp::Draw();
    }
    // A press seen in the next frame and its release a few frames later.
    void Click(float x, float y) {
        const uint32_t t = DruxTickCount();
        backend_.QueueEvent(t + 1, MouseMove(int(x), int(y)));
        backend_.QueueEvent(t + 1, ButtonDown(1, int(x), int(y)));
        backend_.QueueEvent(t + 40, ButtonUp(1, int(x), int(y)));
    }
    void Key(int vk, int character = 0) {
        const uint32_t t = DruxTickCount();
        backend_.QueueEvent(t + 1, KeyDown(vk, character));
        backend_.QueueEvent(t + 40, KeyUp(vk, character));
    }

    std::function<bool(RoadApp&)> driver;
    int frames = 0;
    int frameLimit = 60 * 60;

private:
    sys::HeadlessBackend& backend_;
};

}  // namespace test
