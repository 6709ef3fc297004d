// The whole application on the headless backend, driven from outside: after
// each frame's update a driver looks at the screens and queues what a player
// would do next; it ends the run by answering true.
#pragma once

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/TickCount.h"
#include "engine/platform/sys/headless/RecordingDevice.h"
#include "launch/CApp.h"
#include "support/HeadlessEngine.h"
#include "support/Match3Player.h"
#include "support/ScriptedPlayer.h"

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

    // The player's hands. Events arrive from the next frame on; a press and
    // its release are frames apart, as a person's are.
    void Click(float x, float y) {
        const uint32_t t = DruxTickCount() + 1;
        backend_.QueueEvent(t, MouseMove(int(x), int(y)));
        backend_.QueueEvent(t, ButtonDown(1, int(x), int(y)));
        backend_.QueueEvent(t + 40, ButtonUp(1, int(x), int(y)));
    }
    // Pressed on the first point, moved through the others, released on the last.
    void Drag(const std::vector<ScreenPoint>& points) {
        if (points.empty()) return;
        uint32_t t = DruxTickCount() + 1;
        backend_.QueueEvent(t, MouseMove(int(points.front().x), int(points.front().y)));
        backend_.QueueEvent(t, ButtonDown(1, int(points.front().x), int(points.front().y)));
        for (size_t i = 1; i < points.size(); ++i) {
            t += 34;
            backend_.QueueEvent(t, MouseMove(int(points[i].x), int(points[i].y)));
        }
        t += 34;
        backend_.QueueEvent(t, ButtonUp(1, int(points.back().x), int(points.back().y)));
        Wait(t + 50 - DruxTickCount());
    }
    // A move of the mini-games' scripted player.
    void Perform(const PlayerMove& m) {
        const uint32_t t = DruxTickCount() + 1;
        const int x = int(m.x), y = int(m.y);
        switch (m.kind) {
            case PlayerMove::kClick: Click(m.x, m.y); break;
            case PlayerMove::kDrag: {
                // In eight steps, as a hand moves.
                std::vector<ScreenPoint> points;
                for (int i = 0; i <= 8; ++i)
                    points.push_back({m.x + (m.toX - m.x) * float(i) / 8.0f, m.y + (m.toY - m.y) * float(i) / 8.0f});
                Drag(points);
                break;
            }
            case PlayerMove::kWheel:
                backend_.QueueEvent(t, MouseMove(x, y));
                backend_.QueueEvent(t, Wheel(m.notches, x, y));
                Wait(40);
                break;
            case PlayerMove::kWait: break;
        }
    }
    void Type(const std::string& text) {
        uint32_t t = DruxTickCount() + 1;
        for (const char c : text) {
            const int vk = std::toupper(static_cast<unsigned char>(c));
            backend_.QueueEvent(t, KeyDown(vk, static_cast<unsigned char>(c)));
            backend_.QueueEvent(t + 30, KeyUp(vk, static_cast<unsigned char>(c)));
            t += 60;
        }
    }
    // Nothing more for a while (milliseconds of the game's clock).
    void Wait(uint32_t ms) { busyUntil_ = DruxTickCount() + ms; }
    // Events still queued, or a wait not yet over.
    bool InputPending() const { return backend_.PendingEvents() > 0 || DruxTickCount() < busyUntil_; }

    std::function<bool(RoadApp&)> driver;
    int frames = 0;
    int frameLimit = 60 * 60;

private:
    sys::HeadlessBackend& backend_;
    uint32_t busyUntil_ = 0;
};

}  // namespace test
