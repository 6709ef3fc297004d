// Lookups by name, which some callers make every frame, among 2,000
// declared entries; and measuring text, which centred and right-aligned
// text does on every draw.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/draw/druxBitmapFont.h"
#include "engine/platform/c_DRUX.h"
#include "engine/resources/druxResMgr.h"

namespace {

struct Scratch {
    Scratch() : drux(AcquireDrux(1)) {
        char pattern[] = "/tmp/tavril-bench-XXXXXX";
        root = ::mkdtemp(pattern);
        drux->MountSource(root.c_str(), false);
        std::ofstream script(root + "/many.zev");
        for (int i = 0; i < 2000; ++i) script << "TEXT \"key" << i << "\" \"value " << i << "\"\n";
    }
    ~Scratch() {
        drux->UnmountAllSources();
        std::filesystem::remove_all(root);
        drux->DropRef();
    }
    c_DRUX* drux;
    std::string root;
};

void TextByNameAmong2000(benchmark::State& state) {
    Scratch scratch;
    druxResMgr mgr("many.zev");
    int i = 0;
    for (auto _ : state) {
        const std::string key = "key" + std::to_string(i++ % 2000);
        benchmark::DoNotOptimize(mgr.TextByName(key.c_str()));
    }
}
BENCHMARK(TextByNameAmong2000);

void TextWidthOfALine(benchmark::State& state) {
    Scratch scratch;
    druxBitmapFont font("missing.fnt");  // no glyphs: measures the walk itself
    const char* line = "The quick brown fox jumps over the lazy dog, twice over.";
    for (auto _ : state) benchmark::DoNotOptimize(font.TextWidth(line, true));
}
BENCHMARK(TextWidthOfALine);

}  // namespace
