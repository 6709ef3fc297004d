// Decoding a 1024 x 1024 picture, PNG (RGBA) and JPEG (colour, quality 90):
//   Ours     the engine's decoder (header checks, budget, checksums to the
//            end of the file, errors caught), to 32-bit texels;
//   Bare     the library called the plain way on the same bytes, to the same
//            texels: the limit (goal: Bare time / Ours time >= 0.9);
//   OldStb   the image library the engine used before, for the record;
//   Texture  the whole texture load on the headless device (decode, then
//            the copy the device keeps).
// On a shared machine compare the minimum of repetitions, which load can
// only raise: bench_picture_decode --benchmark_repetitions=10 (Release build),
// or count instructions (see the decoders below).
#include <benchmark/benchmark.h>

#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>

#include "OldStbImageDecode.h"
#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/render/DecodeImage.h"
#include "engine/platform/sys/headless/HeadlessBackend.h"
#include "support/PictureEncoding.h"

namespace {

constexpr int kSize = 1024;

// Something like a painted scene: soft gradients, a few discs, fine grain.
uint32_t Scene(int x, int y) {
    const float fx = static_cast<float>(x) / kSize, fy = static_cast<float>(y) / kSize;
    float r = 40 + 120 * fy, g = 90 + 100 * fx * fy, b = 160 + 80 * std::sin(fx * 6.0f);
    for (int i = 0; i < 6; ++i) {
        const float cx = 0.15f + 0.14f * static_cast<float>(i), cy = 0.5f + 0.3f * std::sin(static_cast<float>(i));
        const float d = std::hypot(fx - cx, fy - cy);
        if (d < 0.08f) {
            r = 230 - 400 * d;
            g = 180 - 200 * d;
            b = 60;
        }
    }
    const uint32_t grain = (static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(y) * 40503u) >> 29;
    auto c = [&](float v) { return static_cast<uint32_t>(std::fmin(255.0f, std::fmax(0.0f, v + static_cast<float>(grain)))); };
    const uint32_t a = static_cast<uint32_t>(255 - (x + y) * 64 / (2 * kSize));
    return a << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

const test::PictureBytes& Png() {
    static const test::PictureBytes png = [] {
        std::vector<uint32_t> argb(static_cast<size_t>(kSize) * kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) argb[static_cast<size_t>(y) * kSize + x] = Scene(x, y);
        return test::EncodeRgbaPng(kSize, kSize, argb);
    }();
    return png;
}

const test::PictureBytes& Jpeg() {
    static const test::PictureBytes jpeg = [] {
        std::vector<uint8_t> rgb;
        rgb.reserve(static_cast<size_t>(kSize) * kSize * 3);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const uint32_t c = Scene(x, y);
                rgb.insert(rgb.end(), {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c)});
            }
        test::JpegLayout layout;
        layout.width = layout.height = kSize;
        layout.quality = 90;
        return test::EncodeJpeg(layout, rgb);
    }();
    return jpeg;
}

void Report(benchmark::State& state, const test::PictureBytes& bytes) {
    state.SetItemsProcessed(state.iterations() * kSize * kSize);
    state.counters["file_kb"] = static_cast<double>(bytes.size()) / 1024.0;
}

// The three decoders side by side, each to 0xAARRGGBB texels. Not inlined,
// so that an instruction count (valgrind --tool=callgrind
// --toggle-collect=<name>) can take each alone, whatever the machine's load.
[[gnu::noinline]] bool OursDecode(const test::PictureBytes& bytes, std::vector<uint32_t>* texels) {
    ImageData image;
    if (!DecodePngOrJpeg(bytes.data(), bytes.size(), 16384, &image)) return false;
    *texels = std::move(image.texels);
    return true;
}

[[gnu::noinline]] bool OldStbPathDecode(const test::PictureBytes& bytes, std::vector<uint32_t>* texels) {
    int w = 0, h = 0;
    return OldStbDecode(bytes.data(), bytes.size(), 16384, &w, &h, texels);
}

// The library's own one-call reader, to B, G, R, A bytes.
[[gnu::noinline]] bool BarePngDecode(const test::PictureBytes& bytes, std::vector<uint32_t>* texels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
    image.format = PNG_FORMAT_BGRA;
    texels->assign(PNG_IMAGE_SIZE(image) / 4, 0);
    return png_image_finish_read(&image, nullptr, texels->data(), 0, nullptr) != 0;
}

// The plain decompression loop, to B, G, R, A bytes (the library's default
// error handler, which exits on an error, as a bare call has it).
[[gnu::noinline]] bool BareJpegDecode(const test::PictureBytes& bytes, std::vector<uint32_t>* texels) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    texels->assign(static_cast<size_t>(info.output_width) * info.output_height, 0);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(&(*texels)[static_cast<size_t>(info.output_scanline) * info.output_width]);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

using Decoder = bool (*)(const test::PictureBytes&, std::vector<uint32_t>*);

void Decode(benchmark::State& state, const test::PictureBytes& bytes, Decoder decode) {
    for (auto _ : state) {
        std::vector<uint32_t> texels;
        if (!decode(bytes, &texels)) state.SkipWithError("not decoded");
        benchmark::DoNotOptimize(texels.data());
    }
    Report(state, bytes);
}

void Texture(benchmark::State& state, const test::PictureBytes& bytes) {
    DRUX_Impl* drux = static_cast<DRUX_Impl*>(AcquireDrux(1));
    auto backend = sys::CreateHeadlessBackend();
    sys::HeadlessBackend* headless = backend.get();
    drux->UseBackend(std::move(backend));
    drux->ChangeState(DRUX_STATE_FULLSCREEN, 0);
    if (!drux->OpenPlatform()) {
        state.SkipWithError("the platform did not open");
        drux->DropRef();
        return;
    }
    for (auto _ : state) {
        const TextureHandle t = drux->LoadImageTexture(bytes.data(), static_cast<int>(bytes.size()), false);
        if (!t) state.SkipWithError("not loaded");
        drux->ReleaseTexture(t);
        headless->Recorder()->ForgetRecord();
    }
    drux->ClosePlatform();
    drux->DropRef();
    Report(state, bytes);
}

void BM_PngOurs(benchmark::State& state) { Decode(state, Png(), OursDecode); }
void BM_PngBare(benchmark::State& state) { Decode(state, Png(), BarePngDecode); }
void BM_PngOldStb(benchmark::State& state) { Decode(state, Png(), OldStbPathDecode); }
void BM_PngTexture(benchmark::State& state) { Texture(state, Png()); }
void BM_JpegOurs(benchmark::State& state) { Decode(state, Jpeg(), OursDecode); }
void BM_JpegBare(benchmark::State& state) { Decode(state, Jpeg(), BareJpegDecode); }
void BM_JpegOldStb(benchmark::State& state) { Decode(state, Jpeg(), OldStbPathDecode); }
void BM_JpegTexture(benchmark::State& state) { Texture(state, Jpeg()); }

}  // namespace

namespace {

double Minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

}  // namespace

BENCHMARK(BM_PngOurs)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BM_PngBare)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BM_PngOldStb)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BM_PngTexture)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BM_JpegOurs)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BM_JpegBare)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BM_JpegOldStb)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BM_JpegTexture)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Minimum);
