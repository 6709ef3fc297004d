// Any bytes as a ZOT file: the animation is built, played in every mode,
// flipped and drawn; picture and frame indexes from the file must never
// reach past what was read.
#include <cstddef>
#include <cstdint>

#include "FuzzFiles.h"
#include "engine/draw/druxAnimZOT.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    if (!fuzz::ScratchSource::Get().Write("fuzz.zot", data, size)) return 0;
    druxAnimZOT zot("fuzz.zot");
    for (int n : {-7, -1, 0, 1, 2, 3, 1000000, -2147483647}) zot.ShowFrame(n);
    for (int mode = 0; mode < 8; ++mode) {
        zot.ApplyMode(mode);
        zot.StartPlaying();
        for (int i = 0; i < 20; ++i) zot.Advance(0.05f);
    }
    zot.ApplyFlip(true, true, true);
    zot.ShowFrame(1);
    zot.DrawAt(100.0f, 100.0f);
    return 0;
}
