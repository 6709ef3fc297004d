// Posing, skinning and drawing the generated fish on the headless backend
// (the model's own CPU cost; the recorder keeps no vertices):
//   BM_Pose        SetTime alone: posing every joint,
//   BM_OneFish     SetTime + Draw of one fish; ns per triangle,
//   BM_ThirtyFish  a frame of 30 fish, each drawn as the aquarium draws
//                  them (flush, world transform, depth test, Draw, flush),
//                  against the 1 ms goal for the busiest game frame.
// Run from a Release build: bench_kux_model
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/druxTransform.h"
#include "engine/draw/kuxModel.h"
#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/render/Device3D.h"
#include "engine/platform/sys/headless/HeadlessBackend.h"
#include "tools/contentgen/content/Content.h"

namespace {

constexpr float kPi = 3.14159265f;

// The headless platform with the generated fish in a scratch folder.
class FishPond {
public:
    FishPond() {
        drux_ = static_cast<DRUX_Impl*>(AcquireDrux(1));
        auto headless = sys::CreateHeadlessBackend();
        headless_ = headless.get();
        drux_->UseBackend(std::move(headless));
        drux_->ChangeState(DRUX_STATE_FULLSCREEN, 0);
        drux_->ChangeState(DRUX_STATE_DEPTHBUFFER, 1);
        ok_ = drux_->OpenPlatform();
        if (ok_) headless_->Recorder()->KeepVertices(false);
        char pattern[] = "/tmp/tavril-bench-XXXXXX";
        if (const char* dir = ::mkdtemp(pattern)) folder_ = dir;
        contentgen::GameFolder game;
        contentgen::AddFishContent(game);
        for (const char* name : {"fish1.kux", "fish2.kux"})
            Write(name, *game.File(contentgen::Source::Data, name));
        for (const char* name : {"fish1.png", "fish2.png"})
            Write(name, *game.File(contentgen::Source::Image, name));
        drux_->MountSource(folder_.c_str(), false);
    }
    ~FishPond() {
        if (drux_->HasWindow()) drux_->ClosePlatform();
        drux_->UnmountAllSources();
        drux_->DropRef();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    bool Ok() const { return ok_; }
    c_DRUX& Api() { return *drux_; }
    void EndOfFrame() { headless_->Recorder()->ForgetRecord(); }

private:
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(folder_ + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    DRUX_Impl* drux_;
    sys::HeadlessBackend* headless_ = nullptr;
    std::string folder_;
    bool ok_ = false;
};

// Loads the fish, or ends the benchmark with an error.
bool Ready(benchmark::State& state, const FishPond& pond, kuxModel& fish, const char* name) {
    if (pond.Ok() && fish.Load(name)) return true;
    state.SkipWithError("no fish");
    return false;
}

// The time of the tail beat, stepped on by a little over a third of a frame.
float NextFrame(float time) { return time > 28.0f ? 0.0f : time + 0.37f; }

void BM_Pose(benchmark::State& state) {
    FishPond pond;
    kuxModel fish;
    if (!Ready(state, pond, fish, "fish1.kux")) return;
    float time = 0.0f;
    for (auto _ : state) {
        fish.SetTime(time);
        time = NextFrame(time);
    }
    state.counters["joints"] = double(fish.Joints().size());
}

void BM_OneFish(benchmark::State& state) {
    FishPond pond;
    kuxModel fish;
    if (!Ready(state, pond, fish, "fish1.kux")) return;
    c_DRUX& api = pond.Api();
    api.BeginDraw(nullptr);
    float time = 0.0f;
    for (auto _ : state) {
        fish.Draw(time);
        time = NextFrame(time);
    }
    api.EndDraw();
    const double triangles = double(fish.Triangles().size());
    state.counters["triangles"] = triangles;
    state.counters["per_triangle"] =
        benchmark::Counter(triangles * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ThirtyFish(benchmark::State& state) {
    constexpr int kFish = 30;
    FishPond pond;
    std::vector<std::unique_ptr<kuxModel>> fish;
    for (int i = 0; i < kFish; ++i) {
        fish.push_back(std::make_unique<kuxModel>());
        if (!Ready(state, pond, *fish.back(), i % 3 ? "fish2.kux" : "fish1.kux")) return;
    }
    c_DRUX& api = pond.Api();
    Device3D* device = nullptr;
    float time = 0.0f;
    double triangles = 0.0;
    for (const auto& f : fish) triangles += double(f->Triangles().size());
    for (auto _ : state) {
        api.BeginDraw(nullptr);
        device = api.Direct3DDevice();
        for (int i = 0; i < kFish; ++i) {
            druxTransform t;
            t.SetRotation(0.1f * float(i), 0.1f * std::sin(time), kPi);
            t.SetScale(2.0f, 2.0f, 2.0f);
            t.SetTranslation(30.0f * float(i), 300.0f, 100.0f + 10.0f * float(i));
            api.SetViewTransform(0, 0, 0, 0, 0, 0, 0);
            device->SetTransform(DEVICE_TRANSFORM_WORLD, t.UpdateWorld());
            api.EnableDepthTest(true);
            fish[size_t(i)]->Draw(std::fmod(time + float(i), 29.0f));
            api.SetViewTransform(0, 0, 0, 0, 0, 0, 0);
            device->SetTransform(DEVICE_TRANSFORM_WORLD, MatrixIdentity());
            api.EnableDepthTest(false);
        }
        api.EndDraw();
        pond.EndOfFrame();
        time = NextFrame(time);
    }
    state.counters["triangles"] = triangles;
    state.counters["per_triangle"] =
        benchmark::Counter(triangles * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_Pose)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneFish)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThirtyFish)->Unit(benchmark::kMicrosecond);
