// The audio update runs on every pass of the frame loop (several per
// frame): with full tables and streams playing between refills it must
// cost next to nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "SoundEncoding.h"
#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/sys/headless/HeadlessBackend.h"

namespace {

// Closing audio in the destructor body matters: drux is a member, so it is destroyed only after
// the body has run, and audio closes while the engine still exists.
struct LoopbackAudio {
    LoopbackAudio() {
        // Set before Open() so that OpenAL Soft finds it when it picks a driver; the final 1
        // replaces a value already in the environment.
        setenv("ALSOFT_DRIVERS", "null", 1);
        auto backend = sys::CreateHeadlessBackend();
        backend->SetAudioOutput(sys::AudioOutput::Loopback);
        drux.UseBackend(std::move(backend));
        drux.Audio().Open();
    }
    ~LoopbackAudio() { drux.Audio().Close(); }
    DRUX_Impl drux;
};

// Music is started by numbers counted from 1, so playingStreams = 4 opens every slot but starts
// only 1 to 4, and 0 starts none.
void FillTables(AudioSystem& audio, int playingStreams) {
    const audiotest::Bytes wav = audiotest::EncodeWav(audiotest::Tone(4410, 1, 0.5f), 1, 16);
    const audiotest::Bytes ogg = audiotest::EncodeOgg(audiotest::Tone(44100, 2, 0.5f), 2);
    for (int i = 0; i < AudioSystem::kMaxSounds; ++i) audio.LoadSound(wav);
    for (int i = 1; i <= AudioSystem::kMaxMusic; ++i) {
        audio.OpenMusic(ogg);
        if (i <= playingStreams) audio.StartMusic(i, true, 0.0f);
    }
}

void BM_UpdateFullTablesNothingPlaying(benchmark::State& state) {
    LoopbackAudio audio;
    FillTables(audio.drux.Audio(), 0);
    for (auto _ : state) audio.drux.Audio().Update(0.001f);
}
BENCHMARK(BM_UpdateFullTablesNothingPlaying);

void BM_UpdateStreamsBetweenRefills(benchmark::State& state) {
    LoopbackAudio audio;
    // Encoding and loading happen before the loop, so they stay out of the measured time.
    FillTables(audio.drux.Audio(), static_cast<int>(state.range(0)));
    for (auto _ : state) audio.drux.Audio().Update(0.001f);
}
BENCHMARK(BM_UpdateStreamsBetweenRefills)->Arg(1)->Arg(4)->Arg(31);

}  // namespace
