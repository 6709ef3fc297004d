// One frame of a match-3 level in the whole application on the headless
// backend, while a scripted player keeps dragging the board's own paths:
// the full first level with its cascades, effects and fallout, the lagoon
// scene with its fish, and the HUD, updated and drawn into the recorder.
// Every iteration is one turn of the real frame loop. Besides the mean, it
// reports the median, the 99th percentile and the longest of the single
// frames (in microseconds): a frame that stalls is a hitch the player sees
// however good the mean is, and the goal is every frame under 1 ms.
// Run from a Release build: bench_level_frame
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/TickCount.h"
#include "engine/resources/druxResMgr.h"
#include "game/PlayerFiles.h"
#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"
#include "game/cjGame.h"
#include "game/match3/cMatch3Snake.h"
#include "game/cGame.h"
#include "launch/CApp.h"
#include "launch/ScreenIds.h"
#include "support/HeadlessEngine.h"
#include "support/Match3Player.h"
#include "tools/contentgen/content/Content.h"

namespace {

using FrameClock = std::chrono::steady_clock;

// The lengths of single frames, from one frame's start to the next's.
class FrameTimes {
public:
    explicit FrameTimes(size_t frames) { lengths_.reserve(frames); }
    void FrameStarts() {
        const FrameClock::time_point now = FrameClock::now();
        if (started_) lengths_.push_back(std::chrono::duration<double, std::micro>(now - last_).count());
        last_ = now;
        started_ = true;
    }
    // The median, the 99th percentile (nearest rank) and the longest frame.
    void Report(benchmark::State& state) {
        if (lengths_.empty()) return;
        std::sort(lengths_.begin(), lengths_.end());
        const auto percentile = [&](size_t percent) { return lengths_[(lengths_.size() * percent + 99) / 100 - 1]; };
        state.counters["median_us"] = percentile(50);
        state.counters["p99_us"] = percentile(99);
        state.counters["max_us"] = lengths_.back();
    }

private:
    std::vector<double> lengths_;
    FrameClock::time_point last_;
    bool started_ = false;
};

// The application opening the first level as the map does, then playing it.
class PlayingApp : public CApp {
public:
    PlayingApp(sys::HeadlessBackend& backend, benchmark::State& state)
        : backend_(backend), state_(state), times_(static_cast<size_t>(state.max_iterations)) {}

    bool Update(float dt) override {
        ++frames_;
        if (frames_ == 1) {
            // The record is the test backend's, not the game's: no vertex
            // copies, and forgotten every frame, so that once the largest
            // frame has been seen its buffers no longer grow while timed.
            backend_.Recorder()->KeepVertices(false);
            OpenFirstLevel();
        }
        backend_.Recorder()->ForgetRecord();
        if (frames_ == 2) Click(20, 740);  // the start banner
        const bool playing = game->state == GAMESTATE_PLAYING && game->match3->IsRunning();
        if (!measuring_ && !playing) return CApp::Update(dt) || frames_ > 600;
        if (!measuring_) measuring_ = true;
        times_.FrameStarts();
        if (!state_.KeepRunning()) return true;
        if (DruxTickCount() >= busyUntil_) {
            const std::vector<test::ScreenPoint> path = test::NextMatch3Drag(*game->match3);
            if (!path.empty()) Drag(path);
        }
        return CApp::Update(dt);
    }
    bool Measured() const { return measuring_; }
    void Report() { times_.Report(state_); }

private:
    void OpenFirstLevel() {
        // Every declared resource, as the loading screen loads them before
        // the player reaches any level.
        while (gResMgr && gResMgr->PreloadNext(-1)) {
        }
        ProfileDefaults();
        std::strcpy(gProfile.playerName, "Bench");
        gSave.currentSlot = 0;
        gProfile.currentLevel = 0;
        game->SelectGame(GAME_KIND_MATH3, "01", "level01");
        ActivateScreen(SCREEN_GAME, true);
        DeactivateScreen(SCREEN_LOGO);
    }
    void Click(int x, int y) {
        const uint32_t t = DruxTickCount();
        backend_.QueueEvent(t + 1, test::MouseMove(x, y));
        backend_.QueueEvent(t + 1, test::ButtonDown(1, x, y));
        backend_.QueueEvent(t + 40, test::ButtonUp(1, x, y));
    }
    void Drag(const std::vector<test::ScreenPoint>& points) {
        uint32_t t = DruxTickCount() + 1;
        backend_.QueueEvent(t, test::MouseMove(int(points.front().x), int(points.front().y)));
        backend_.QueueEvent(t, test::ButtonDown(1, int(points.front().x), int(points.front().y)));
        for (size_t i = 1; i < points.size(); ++i) {
            t += 34;
            backend_.QueueEvent(t, test::MouseMove(int(points[i].x), int(points[i].y)));
        }
        t += 34;
        backend_.QueueEvent(t, test::ButtonUp(1, int(points.back().x), int(points.back().y)));
        busyUntil_ = t + 50;
    }

    sys::HeadlessBackend& backend_;
    benchmark::State& state_;
    int frames_ = 0;
    bool measuring_ = false;
    uint32_t busyUntil_ = 0;
    FrameTimes times_;
};

void MatchThreeLevelFrame(benchmark::State& state) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "tavril-bench-XXXXXX").string();
    const fs::path root = ::mkdtemp(pattern.data());
    contentgen::GameFolder content;
    std::string error;
    if (!contentgen::BuildGameContent(content, &error) || !content.Write(root, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const fs::path previous = fs::current_path();
    fs::current_path(root);
    setenv("XDG_DATA_HOME", (root / "appdata").c_str(), 1);
    {
        test::HeadlessPlatform platform;
        platform.backend().SetDesktopSize(1024, 768);
        PlayingApp app(platform.backend(), state);
        app.Run(nullptr, "Tavril");
        if (!app.Measured()) state.SkipWithError("the level never started");
        app.Report();
    }
    fs::current_path(previous);
    std::error_code ignored;
    fs::remove_all(root, ignored);
}
// Ten seconds of play at 60 frames a second: the level is not won sooner.
BENCHMARK(MatchThreeLevelFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
