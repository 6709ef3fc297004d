// Any bytes as a resource script, a font or a ZOT file, with one picture
// beside it, on the headless device: the pictures such files name are
// really decoded, and fonts and animations are drawn in a frame.
//
// Input: one byte choosing the reader, the file, the picture, and the
// picture's length in the last two bytes (little-endian). The file is
// written as fuzz.zev, fuzz.fnt and fuzz.zot and the picture under every
// name the seeds use, each run, so no run depends on what the last one
// left.
//
// The system's picture decoders are not instrumented: this target tests our
// readers and the texture path around them; the decoders' own safety comes
// from their maintainers.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "FuzzDevice.h"
#include "FuzzFiles.h"
#include "engine/draw/druxAnimZOT.h"
#include "engine/draw/druxBitmapFont.h"
#include "engine/resources/druxResMgr.h"

namespace {

void ReadScript() {
    druxResMgr mgr("fuzz.zev");
    for (int i = 0; i < mgr.Count(); ++i) mgr.LoadEntry(i);
    while (mgr.PreloadNext(-1)) {
    }
    mgr.ReleaseGroup(-1, true);
}

void DrawFont(c_DRUX& drux) {
    druxBitmapFont font("fuzz.fnt");
    char text[256];
    for (int b = 1; b < 256; ++b) text[b - 1] = static_cast<char>(b % 64 == 0 ? '\n' : b);
    text[255] = '\0';
    if (!drux.BeginDraw(nullptr)) return;
    for (int align = 0; align < 3; ++align) font.DrawString(10.0f, 20.0f, align, text);
    drux.EndDraw();
}

void PlayZot(c_DRUX& drux) {
    druxAnimZOT zot("fuzz.zot");
    if (!drux.BeginDraw(nullptr)) return;
    for (int mode = 0; mode < 8; ++mode) {
        zot.ApplyMode(mode);
        zot.StartPlaying();
        for (int i = 0; i < 6; ++i) {
            zot.Advance(0.1f);
            zot.DrawAt(100.0f, 100.0f);
        }
    }
    drux.EndDraw();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3 || size > (1u << 18)) return 0;
    fuzz::HeadlessDevice& device = fuzz::HeadlessDevice::Get();
    const fuzz::ScratchSource& scratch = fuzz::ScratchSource::Get();
    const size_t pictureSize = std::min<size_t>(data[size - 2] | static_cast<size_t>(data[size - 1]) << 8, size - 3);
    const uint8_t* file = data + 1;
    const size_t fileSize = size - 3 - pictureSize;
    const uint8_t* picture = file + fileSize;
    for (const char* name : {"fuzz.zev", "fuzz.fnt", "fuzz.zot"})
        if (!scratch.Write(name, file, fileSize)) return 0;
    for (const char* name : {"fuzz.png", "a.png", "fuzz_0.png", "fuzz_1.png", "fuzz_2.png", "fuzz_3.png"})
        if (!scratch.Write(name, picture, pictureSize)) return 0;

    switch (data[0] % 3) {
        case 0: ReadScript(); break;
        case 1: DrawFont(device.Drux()); break;
        default: PlayZot(device.Drux()); break;
    }
    if (device.Recorder().LiveTextures() != 0) __builtin_trap();
    device.ForgetRun();
    return 0;
}
