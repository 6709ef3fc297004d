// Tokenizer throughput on a 1 MiB resource script.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/resources/druxTokenizer.h"

namespace {

std::string Script() {
    std::string s;
    for (int i = 0; s.size() < (1u << 20); ++i) {
        const std::string n = std::to_string(i);
        s += "TEXTURE \"tex" + n + "\" { FILENAME = \"image\\\\tex" + n + ".png\" MIPMAP = true }\n";
        s += "SPRITE spr" + n + " { TEXTURE = tex" + n + " RECT = 0,0,64,64 HOTSPOT = 32,32 COLOR = FF80FF00 }\n";
        s += "// animation of the fish " + n + "\n";
        s += "ANIMATION ani" + n + " { TEXTURE = tex" + n + " FRAMES = 8 FPS = 12.5 MODE = PINGPONG }\n";
    }
    // The loop stops only after passing 1 MiB, so the text is cut to exactly that size, possibly
    // in the middle of a statement. The newline put over the last byte ends whatever line the cut
    // left open.
    s.resize(1u << 20);
    s.back() = '\n';
    return s;
}

void BM_TokenizeScript(benchmark::State& state) {
    const std::string script = Script();
    std::vector<char> buffer(script.begin(), script.end());
    int64_t tokens = 0;
    for (auto _ : state) {
        druxTokenizer t;
        t.Init("bench", buffer.data(), static_cast<int>(buffer.size()));
        while (t.NextToken() != TOK_END) ++tokens;
        benchmark::DoNotOptimize(t.kind);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(buffer.size()));
    // The token count runs on over all iterations, and kIsRate divides that total by the elapsed
    // time. The closing TOK_END of each pass is not counted.
    state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_TokenizeScript)->Unit(benchmark::kMillisecond);

}  // namespace
