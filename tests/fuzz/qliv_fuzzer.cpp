// Any bytes as a QLIV effect file: the effect is built, started, moved and
// run through enough frames to emit, age and kill particles in every spawn
// shape and motion mode, and drawn. The scratch folder holds a mask, a path
// picture and a spline file under the names the seeds give ("mask.dds",
// "path.dds", "path.spl"), so that the fuzzer reaches that code as well.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "HeadlessFuzzPlatform.h"
#include "engine/draw/druxAnimation.h"
#include "engine/draw/druxParticleEffect.h"

namespace {

void PutWord(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// A 4 x 4 picture of 32-bit pixels (an uncompressed DDS, simple to write
// by hand): a path from the magenta start over black to a red end, on
// clear pixels. It serves as mask too.
std::vector<uint8_t> Picture() {
    std::vector<uint8_t> dds(128 + 16 * 4, 0);
    dds[0] = 'D', dds[1] = 'D', dds[2] = 'S', dds[3] = ' ';
    PutWord(dds, 4, 124);
    PutWord(dds, 12, 4);           // height
    PutWord(dds, 16, 4);           // width
    PutWord(dds, 80, 0x41);        // RGB with alpha
    PutWord(dds, 88, 32);          // bits
    PutWord(dds, 92, 0x00FF0000);  // red, green, blue, alpha masks
    PutWord(dds, 96, 0x0000FF00);
    PutWord(dds, 100, 0x000000FF);
    PutWord(dds, 104, 0xFF000000);
    const uint32_t row[4] = {0xFFFF00FF, 0xFF000000, 0xFF000000, 0xFFFF0000};
    for (int x = 0; x < 4; ++x) PutWord(dds, 128 + 4 * (4 + size_t(x)), row[x]);
    return dds;
}

void WriteSideFiles(const fuzz::ScratchSource& files) {
    const std::vector<uint8_t> picture = Picture();
    files.Write("mask.dds", picture.data(), picture.size());
    files.Write("path.dds", picture.data(), picture.size());
    // 24 samples, open, origin (10, 20), three points.
    const uint8_t spline[] = {24, 0, 0, 0, 0, 0, 0, 0x20, 0x41, 0, 0, 0xA0, 0x41, 15, 0, 0, 0, 25, 0, 0, 0,
                              115, 0, 0, 0, 25, 0, 0, 0, 215, 0, 0, 0, 80, 0, 0, 0};
    files.Write("path.spl", spline, sizeof spline);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    fuzz::HeadlessFuzzPlatform& platform = fuzz::HeadlessFuzzPlatform::Get();
    static const bool sideFiles = (WriteSideFiles(platform.Files()), true);
    (void)sideFiles;
    if (!platform.Files().Write("fuzz.qliv", data, size)) return 0;
    platform.Api().SeedRandom(1);

    static const TextureHandle texture = platform.Api().CreateBlankTexture(64, 64);
    static druxAnimation picture(texture, 2, 10.0f, 0, 0, 64, 64);
    druxParticleEffect effect("fuzz.qliv", &picture);
    effect.SetGraphFirstValue(GRAPH_SHAPE_A, 40.0f);
    effect.StartEmittingAt(512.0f, 384.0f);
    for (int frame = 0; frame < 40; ++frame) {
        effect.SetEmitterPosition(512.0f + frame, 384.0f - 2.0f * frame, frame % 7 == 3);
        effect.Advance(frame % 5 == 0 ? 0.1f : 0.016f);
        if (frame % 8 == 0) platform.Frame([&] { effect.Draw(); });
        if (frame == 25) effect.StopEmitting(false);
    }
    effect.StopEmitting(true);
    effect.Advance(0.016f);
    return 0;
}
