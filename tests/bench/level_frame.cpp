// One frame of a match-3 level in the whole application, while a scripted
// player keeps dragging the board's own paths: the full first level with its
// cascades, effects and fallout, the lagoon scene with its fish, and the HUD,
// updated and drawn
//   - into the headless recorder (the engine's own CPU cost),
//   - on OpenGL offscreen (Mesa's software rasteriser; every frame ends with
//     glFinish, so the drawing itself is timed).
// Every iteration is one turn of the real frame loop, timed in CPU time of
// the whole process (the rasteriser's threads included), so that other work
// on the machine does not count. Besides the mean, it reports the median,
// the 99th percentile and the longest of the single frames (in microseconds
// of that CPU time): a frame that stalls is a hitch the player sees however
// good the mean is, and the goal is every headless frame under 1 ms.
// Run from a Release build: bench_level_frame; for the rasteriser's cost on
// one thread, LP_NUM_THREADS=0 bench_level_frame --benchmark_filter=Gl
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../support/GlTestBackend.h"
#include "engine/platform/TickCount.h"
#include "engine/resources/druxMusicMgr.h"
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

// CPU time of the whole process, in microseconds.
double ProcessMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// The lengths of single frames, from one frame's start to the next's.
class FrameTimes {
public:
    explicit FrameTimes(size_t frames) { lengths_.reserve(frames); }
    void FrameStarts() {
        const double now = ProcessMicroseconds();
        if (started_) lengths_.push_back(now - last_);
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
    double last_ = 0;
    bool started_ = false;
};

// What the scripted player needs of a backend: events at given times, and
// the end of each frame's work.
class PlayedBackend {
public:
    virtual ~PlayedBackend() = default;
    virtual void QueueEvent(uint32_t atMs, const sys::Event& e) = 0;
    // Called at the start of every frame's update.
    virtual void FrameStarts() = 0;
    // Called after every frame's drawing.
    virtual void FrameDrawn() = 0;
};

class PlayedHeadless final : public PlayedBackend {
public:
    explicit PlayedHeadless(sys::HeadlessBackend& backend) : backend_(backend) {}
    void QueueEvent(uint32_t atMs, const sys::Event& e) override { backend_.QueueEvent(atMs, e); }
    void FrameStarts() override {
        // The record is the test backend's, not the game's: no vertex
        // copies, and forgotten every frame, so that once the largest
        // frame has been seen its buffers no longer grow while timed.
        backend_.Recorder()->KeepVertices(false);
        backend_.Recorder()->ForgetRecord();
    }
    void FrameDrawn() override {}

private:
    sys::HeadlessBackend& backend_;
};

// The GL test backend takes events as they come: they are handed over once
// the clock reaches their time, and the frame after takes them.
class PlayedGl final : public PlayedBackend {
public:
    explicit PlayedGl(test::GlTestBackend& backend) : backend_(backend) {}
    void QueueEvent(uint32_t atMs, const sys::Event& e) override {
        const auto later = std::find_if(due_.begin(), due_.end(), [&](const auto& d) { return d.first > atMs; });
        due_.insert(later, {atMs, e});
    }
    void FrameStarts() override {
        while (!due_.empty() && due_.front().first <= DruxTickCount()) {
            backend_.events.push_back(due_.front().second);
            due_.pop_front();
        }
    }
    void FrameDrawn() override { glFinish(); }

private:
    test::GlTestBackend& backend_;
    std::deque<std::pair<uint32_t, sys::Event>> due_;
};

// The application opening the first level as the map does, then playing it.
class PlayingApp : public CApp {
public:
    PlayingApp(PlayedBackend& backend, benchmark::State& state)
        : backend_(backend), state_(state), times_(static_cast<size_t>(state.max_iterations)) {}

    bool Update(float dt) override {
        ++frames_;
        if (frames_ == 1) OpenFirstLevel();
        backend_.FrameStarts();
        if (frames_ == 2) Click(20, 740);  // the start banner
        const bool playing = game->state == GAMESTATE_PLAYING && game->match3->IsRunning();
        if (!measuring_ && !playing) return CApp::Update(dt) || frames_ > 600;
        if (!measuring_) measuring_ = true;
        times_.FrameStarts();
        if (!state_.KeepRunning()) return true;
        if (DruxTickCount() >= busyUntil_) {
            const std::vector<test::ScreenPoint> path = test::NextMatch3Drag(*game->match3);
            if (!path.empty()) {
                Drag(path);
                ++drags_;
            }
        }
        return CApp::Update(dt);
    }
    bool Draw() override {
        const bool quit = CApp::Draw();
        backend_.FrameDrawn();
        return quit;
    }
    bool Measured() const { return measuring_; }
    void Report() {
        times_.Report(state_);
        // The moves the player made while timed: none would mean no play.
        state_.counters["drags"] = drags_;
    }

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

    PlayedBackend& backend_;
    benchmark::State& state_;
    int frames_ = 0;
    bool measuring_ = false;
    uint32_t busyUntil_ = 0;
    int drags_ = 0;
    FrameTimes times_;
};

// Runs the application on its backend in a game folder of the generated
// content, playing the first level for the benchmark's iterations.
template <typename PlayOn>
void PlayFirstLevel(benchmark::State& state, PlayOn playOn) {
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
    playOn([&](PlayedBackend& backend) {
        PlayingApp app(backend, state);
        app.Run(nullptr, "Tavril");
        if (!app.Measured()) state.SkipWithError("the level never started");
        app.Report();
    });
    fs::current_path(previous);
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

template <typename Play>
void OnHeadless(Play play) {
    test::HeadlessPlatform platform;
    platform.backend().SetDesktopSize(1024, 768);
    PlayedHeadless backend(platform.backend());
    play(backend);
    // The application leaves its music manager to the program's end.
    delete gMusicMgr;
    gMusicMgr = nullptr;
}

template <typename Play>
void OnGl(Play play) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto* drux = static_cast<DRUX_Impl*>(AcquireDrux(1));
    auto gl = std::make_unique<test::GlTestBackend>(1024, 768);
    PlayedGl backend(*gl);
    drux->UseBackend(std::move(gl));
    play(backend);
    delete gMusicMgr;
    gMusicMgr = nullptr;
    drux->DropRef();
}

void MatchThreeLevelFrame(benchmark::State& state) {
    PlayFirstLevel(state, [](auto play) { OnHeadless(play); });
}
void GlMatchThreeLevelFrame(benchmark::State& state) {
    PlayFirstLevel(state, [](auto play) { OnGl(play); });
}

// Ten seconds of play at 60 frames a second: the level is not won sooner.
BENCHMARK(MatchThreeLevelFrame)->Iterations(600)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
// On the software rasteriser five seconds tell as much.
BENCHMARK(GlMatchThreeLevelFrame)->Iterations(300)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
