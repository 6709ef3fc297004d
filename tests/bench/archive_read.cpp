// Reading one 16 MiB archive entry of each method through ReadWholeFile,
// beside the bare library call on the same packed bytes (the limit): the
// reader's own work (opening, checks, reading the packed bytes, the fresh
// buffer) should cost under 10 % on top.
#include <benchmark/benchmark.h>
#include <bzlib.h>
#include <ucl/ucl.h>
#include <unistd.h>
#include <zlib.h>

#include <time.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/c_DRUX.h"
#include "tools/packer/GrfPacker.h"

namespace {

constexpr std::size_t kEntrySize = 16u << 20;

// Text-like content: words of a small vocabulary with numbers, which packs
// about as well as the game's scripts and levels.
std::vector<unsigned char> Content() {
    static const char* words[] = {"SPRITE", "fish", "{", "}", "RECT", "=", "TEXTURE", "bubble", "0", "64",
                                  "\"name\"", "FRAMES", "crab", "LOOP", "12.5", "\n"};
    std::vector<unsigned char> out;
    out.reserve(kEntrySize);
    uint32_t s = 12345;
    while (out.size() < kEntrySize) {
        s = s * 214013u + 2531011u;
        const char* w = words[(s >> 16) & 15];
        out.insert(out.end(), w, w + std::strlen(w));
        out.push_back(static_cast<unsigned char>((s >> 24) % 7 == 0 ? '\n' : ' '));
        if ((s >> 20) % 5 == 0) {
            const std::string n = std::to_string(s % 100000);
            out.insert(out.end(), n.begin(), n.end());
        }
    }
    out.resize(kEntrySize);
    return out;
}

std::string ArchiveName(int method) {
    std::string name = "m";
    name += static_cast<char>('1' + method);
    return name;
}

struct Fixture {
    std::filesystem::path folder;
    std::map<int, std::vector<unsigned char>> packed;  // by method; -1 stored
    c_DRUX* drux = nullptr;

    Fixture() {
        std::string name = "tavril-bench-";
        name += std::to_string(getpid());
        folder = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(folder);
        const std::vector<unsigned char> content = Content();
        drux = AcquireDrux(1);
        for (int method : {-1, 0, 1, 2}) {
            const GrfMethod m = method < 0 ? GRF_METHOD_ZLIB : static_cast<GrfMethod>(method);
            std::vector<unsigned char> archive;
            std::string error;
            if (!packer::BuildArchive(m, {{"entry.bin", content, method < 0}}, &archive, &error)) std::abort();
            const std::string path = (folder / ArchiveName(method)).string();
            if (!packer::WriteFile(path, archive, &error)) std::abort();
            // The packed bytes start right after the one-entry directory.
            packed[method].assign(archive.begin() + 128 + 16, archive.end());
        }
    }
    ~Fixture() {
        drux->DropRef();
        std::filesystem::remove_all(folder);
    }
    std::string Archive(int method) const { return (folder / ArchiveName(method)).string(); }
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

// The library call alone, from packed bytes in memory into a buffer that is
// already there; stored entries are a plain copy.
bool BareLibraryCall(int method, std::vector<unsigned char>& in, std::vector<unsigned char>& out) {
    switch (method) {
        case -1:
            std::memcpy(out.data(), in.data(), kEntrySize);
            return true;
        case 0: {
            uLongf n = out.size();
            return uncompress(out.data(), &n, in.data(), in.size()) == Z_OK && n == kEntrySize;
        }
        case 1: {
            ucl_uint n = static_cast<ucl_uint>(out.size());
            return ucl_nrv2b_decompress_safe_8(in.data(), static_cast<ucl_uint>(in.size()), out.data(), &n,
                                               nullptr) == UCL_E_OK &&
                   n == kEntrySize;
        }
        case 2: {
            unsigned n = static_cast<unsigned>(out.size());
            return BZ2_bzBuffToBuffDecompress(reinterpret_cast<char*>(out.data()), &n,
                                              reinterpret_cast<char*>(in.data()), static_cast<unsigned>(in.size()), 1,
                                              0) == BZ_OK &&
                   n == kEntrySize;
        }
    }
    return false;
}

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Each iteration reads the entry through ReadWholeFile and then makes the
// bare library call on the same packed bytes, so both see the same machine
// load; thread CPU time keeps other processes out of the figures. The
// reported time is ReadWholeFile's; "ratio" is library / ReadWholeFile
// (1 = no overhead; at least 0.9 is the goal).
void BM_ReadWholeFileVsLibrary(benchmark::State& state) {
    Fixture& f = Shared();
    const int method = static_cast<int>(state.range(0));
    f.drux->UnmountAllSources();
    if (!f.drux->MountSource(f.Archive(method).c_str(), false)) std::abort();
    if (method == 1 && ucl_init() != UCL_E_OK) std::abort();
    std::vector<unsigned char>& in = f.packed[method];
    std::vector<unsigned char> out(kEntrySize + 1024);
    double ours = 0, bare = 0;
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        int size = 0;
        unsigned char* data = f.drux->ReadWholeFile("entry.bin", &size);
        if (!data || size != static_cast<int>(kEntrySize)) std::abort();
        benchmark::DoNotOptimize(data);
        f.drux->FreeFileData(data);
        const double t1 = ThreadSeconds();
        if (!BareLibraryCall(method, in, out)) std::abort();
        benchmark::DoNotOptimize(out.data());
        const double t2 = ThreadSeconds();
        ours += t1 - t0;
        bare += t2 - t1;
        state.SetIterationTime(t1 - t0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = ours / n * 1e3;
    state.counters["library_ms"] = bare / n * 1e3;
    state.counters["ratio"] = ours > 0 ? bare / ours : 0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kEntrySize);
}

// -1 stored, 0 zlib, 1 UCL NRV2B, 2 bzip2.
BENCHMARK(BM_ReadWholeFileVsLibrary)->Arg(-1)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
