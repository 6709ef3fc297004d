// One frame of a generated aquarium scene: its update and its drawing into
// the headless recorder (the CPU the scene costs us, drawing included, with
// no GPU work). The scenes are run for ten seconds first, so the bubble
// springs have their bursts out. The goal for the busiest game frame is
// 1 ms of our own CPU.
// Run from a Release build: bench_aquarium_scene
#include <benchmark/benchmark.h>

#include <memory>

#include "../support/GameContent.h"
#include "aquarium/cAquarium.h"
#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/sys/headless/HeadlessBackend.h"

namespace {

const char* const kScenes[] = {"mainmenu", "map", "lagoon", "reef", "deep", "kelp"};

void SceneFrame(benchmark::State& state) {
    auto* drux = static_cast<DRUX_Impl*>(AcquireDrux(1));
    auto headless = sys::CreateHeadlessBackend();
    sys::HeadlessBackend* backend = headless.get();
    drux->UseBackend(std::move(headless));
    drux->ChangeState(DRUX_STATE_FULLSCREEN, 0);
    if (!drux->OpenPlatform()) {
        state.SkipWithError("no headless platform");
        drux->DropRef();
        return;
    }
    backend->Recorder()->KeepVertices(false);
    {
        test::GameContent content;
        if (!content.ok) state.SkipWithError(content.error.c_str());
        cAquarium scene;
        scene.LoadAquarium(kScenes[state.range(0)]);
        state.SetLabel(kScenes[state.range(0)]);
        auto frame = [&] {
            backend->AdvanceClock(16);
            scene.Update(0.016f);
            drux->BeginDraw(nullptr);
            scene.Draw();
            drux->EndDraw();
            backend->Recorder()->ForgetRecord();
        };
        for (int i = 0; i < 625; ++i) frame();
        for (auto _ : state) frame();
        state.counters["objects"] = double(scene.objects.Count());
    }
    drux->ClosePlatform();
    drux->DropRef();
}

BENCHMARK(SceneFrame)->DenseRange(0, int(std::size(kScenes)) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
