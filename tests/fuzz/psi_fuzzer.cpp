// Any bytes as a ".psi" particle system: whatever the 128 bytes say (rates,
// lives of 0, NaNs), the system emits, moves and draws its particles within
// its 500 and never reads past the file.
#include <cstddef>
#include <cstdint>

#include "HeadlessFuzzPlatform.h"
#include "engine/draw/druxPsiSystem.h"
#include "engine/draw/druxSprite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    fuzz::HeadlessFuzzPlatform& platform = fuzz::HeadlessFuzzPlatform::Get();
    if (!platform.Files().Write("fuzz.psi", data, size)) return 0;
    platform.Api().SeedRandom(1);

    static druxSprite sprite(platform.Api().CreateBlankTexture(32, 32), 0, 0, 32, 32);
    druxPsiSystem psi("fuzz.psi", &sprite);
    psi.StartEmittingAt(300.0f, 200.0f);
    for (int frame = 0; frame < 30; ++frame) {
        psi.SetEmitterPosition(300.0f + 3.0f * frame, 200.0f, frame % 9 == 4);
        psi.Advance(frame % 4 == 0 ? 0.1f : 0.016f);
        if (frame % 6 == 0) platform.Frame([&] { psi.Draw(); });
    }
    psi.StopEmitting(false);
    psi.Advance(0.5f);
    psi.StopEmitting(true);
    return 0;
}
