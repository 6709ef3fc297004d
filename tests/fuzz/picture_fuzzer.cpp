// Any bytes as a picture through the texture loading path on the headless
// device: PNG, JPEG and DDS, padded to powers of two, with and without mip
// levels, compressed DDS kept or decoded (the choice follows the input's
// length), locked and released. A texture that loads must have the sizes
// the picture budget allows.
//
// The system's PNG and JPEG libraries are not instrumented: this target
// tests our code around them (header checks, budget, error handling,
// padding and upload); the decoders' own safety comes from their
// maintainers.
#include <cstddef>
#include <cstdint>

#include "FuzzDevice.h"
#include "engine/platform/DRUX_TEX.h"
#include "engine/platform/render/PictureBudget.h"

namespace {

void CheckAndRelease(c_DRUX& drux, TextureHandle t) {
    const int w = drux.TextureWidth(t, true), h = drux.TextureHeight(t, true);
    const int surfaceW = drux.TextureWidth(t, false), surfaceH = drux.TextureHeight(t, false);
    if (w <= 0 || h <= 0 || w > static_cast<int>(kMaxPictureSide) || h > static_cast<int>(kMaxPictureSide) ||
        surfaceW < w || surfaceH < h || (surfaceW & (surfaceW - 1)) || (surfaceH & (surfaceH - 1)))
        __builtin_trap();
    if (const uint32_t* p = drux.LockTexturePixels(t, true, 0, 0, 0, 0)) {
        // The padding right of and below the picture is transparent black.
        if ((surfaceW > w && p[w] != 0) || (surfaceH > h && p[static_cast<size_t>(h) * surfaceW] != 0))
            __builtin_trap();
        drux.UnlockTexturePixels(t);
    }
    drux.ReleaseTexture(t);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Size 0 would make the data a file name.
    if (size == 0 || size > (1u << 20)) return 0;
    fuzz::HeadlessDevice& device = fuzz::HeadlessDevice::Get();
    c_DRUX& drux = device.Drux();
    device.Recorder().SetSupportsCompressed(size % 2 == 0);
    for (bool mipmaps : {false, true}) {
        if (TextureHandle t = drux.LoadImageTexture(data, static_cast<int>(size), mipmaps)) CheckAndRelease(drux, t);
    }
    if (DRUX_TEX* object = drux.LoadTexObject(data, static_cast<int>(size), false)) {
        if (object->Width(true) > static_cast<int>(kMaxPictureSide)) __builtin_trap();
        drux.ReleaseTexObject(object);
    }
    if (device.Recorder().LiveTextures() != 0) __builtin_trap();
    device.ForgetRun();
    return 0;
}
