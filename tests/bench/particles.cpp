// One particle effect holding 10,000 live particles (the most an effect
// has), stepped and drawn once a frame: births and deaths every frame, every
// particle following its size, colour, alpha and speed over its life. The
// goal is 1 ms a frame (100 ns a particle) for update plus draw,
//   - into the headless recorder (the engine's own CPU cost),
//   - on OpenGL offscreen (Mesa's software rasteriser; every frame ends with
//     glFinish, so the drawing itself is timed).
// Run from a Release build: bench_particles
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "../support/GlTestBackend.h"
#include "engine/draw/druxAnimation.h"
#include "engine/draw/druxParticleEffect.h"
#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/sys/headless/HeadlessBackend.h"
#include "tools/contentgen/Image.h"
#include "tools/contentgen/ParticleFiles.h"

namespace {

constexpr int kParticles = 10000;
constexpr float kFrame = 0.016f;
// The platform seeds its generator from the clock; a fixed seed makes every
// run, on either backend, step and draw the same particles.
constexpr unsigned kSeed = 1;
// The first lives are born together and die together, so for the first
// seconds the count dips below the limit about once a life; by ten seconds
// births and deaths balance.
constexpr int kWarmUpFrames = 600;

// Rising bubbles as the sample content makes them, at the limit: about one
// second of life at 20,000 births a second keeps the area full.
contentgen::QlivEffect FullEffect() {
    contentgen::QlivEffect e;
    e.duration = -1.0f;
    e.maxParticles = kParticles;
    e.spawn = 1;
    e.Constant(1, 0.9).Constant(2, 1.1);
    e.Points(3, {{0, 0}, {70, 1}}, true);
    e.Constant(4, -30).Constant(5, -90).Constant(10, -25).Constant(11, 25);
    e.Points(13, {{0.12, 0}, {0.42, 0.4}, {0.5, 1}}, true).Constant(14, 1).Constant(15, 0.6);
    e.Points(18, {{0xCFEFFF, 0}, {0xFFFFFF, 1}}, true);
    e.Points(19, {{0, 0}, {230, 0.1}, {200, 0.7}, {0, 1}}, true);
    e.Constant(21, 20000).Constant(23, 0.5).Constant(24, 80).Constant(25, 200);
    e.Constant(26, 1024).Constant(27, 600);
    return e;
}

class Platform {
public:
    explicit Platform(bool gl) {
        char pattern[] = "/tmp/tavril-bench-XXXXXX";
        root_ = ::mkdtemp(pattern);
        drux_ = static_cast<DRUX_Impl*>(AcquireDrux(1));
        if (gl) {
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            drux_->UseBackend(std::make_unique<test::GlTestBackend>(1024, 768));
        } else {
            auto headless = sys::CreateHeadlessBackend();
            headless_ = headless.get();
            drux_->UseBackend(std::move(headless));
        }
        drux_->ChangeState(DRUX_STATE_FULLSCREEN, 0);
        ok_ = drux_->OpenPlatform();
        if (!ok_) return;
        drux_->SeedRandom(kSeed);
        if (headless_) headless_->Recorder()->KeepVertices(false);
        drux_->MountSource(root_.c_str(), false);
        Save("full.qliv", contentgen::EncodeQliv(FullEffect()));
        contentgen::Image bubble(64, 64, 0);
        bubble.FillCircle(32, 32, 29, 0x40BFE6FF);
        bubble.Ring(32, 32, 28.5f, 3.0f, 0xD8E6F8FF);
        Save("bubble.png", bubble.EncodePng());
        texture_ = drux_->LoadImageTexture("bubble.png", 0, false);
    }
    ~Platform() {
        if (texture_) drux_->ReleaseTexture(texture_);
        drux_->UnmountAllSources();
        if (drux_->HasWindow()) drux_->ClosePlatform();
        drux_->DropRef();
        std::filesystem::remove_all(root_);
    }
    bool Ok() const { return ok_ && texture_; }
    c_DRUX& Api() { return *drux_; }
    TextureHandle Texture() const { return texture_; }
    void EndOfFrame() {
        if (headless_)
            headless_->Recorder()->ForgetRecord();
        else
            glFinish();
    }

private:
    void Save(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(root_ + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    std::string root_;
    DRUX_Impl* drux_;
    sys::HeadlessBackend* headless_ = nullptr;
    TextureHandle texture_ = nullptr;
    bool ok_ = false;
};

void StepAndDraw(benchmark::State& state, bool gl) {
    Platform platform(gl);
    if (!platform.Ok()) {
        state.SkipWithError("the platform did not open");
        return;
    }
    druxAnimation picture(platform.Texture(), 1, 1.0f, 0, 0, 64, 64);
    picture.hotX = picture.hotY = 32;
    auto effect = std::make_unique<druxParticleEffect>("full.qliv", &picture);
    effect->StartEmittingAt(512, 500);
    for (int i = 0; i < kWarmUpFrames; ++i) effect->Advance(kFrame);
    c_DRUX& api = platform.Api();
    int64_t particles = 0;
    for (auto _ : state) {
        effect->Advance(kFrame);
        api.BeginDraw(nullptr);
        api.ClearTarget(0xFF000000);
        effect->Draw();
        api.EndDraw();
        platform.EndOfFrame();
        particles += effect->LiveCount();
    }
    if (effect->LiveCount() != kParticles) state.SkipWithError("the effect did not hold 10,000 particles");
    state.SetItemsProcessed(particles);
    state.counters["live"] = effect->LiveCount();
}

void BM_HeadlessParticles(benchmark::State& state) { StepAndDraw(state, false); }
void BM_GlParticles(benchmark::State& state) { StepAndDraw(state, true); }

}  // namespace

BENCHMARK(BM_HeadlessParticles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlParticles)->Unit(benchmark::kMicrosecond)->UseRealTime();
