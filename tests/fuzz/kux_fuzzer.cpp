// Any bytes after the magic as a KUX model: it is loaded, posed and drawn
// into an open frame on the headless backend at times before, between and
// after its keys. Counts, indexes and names from the file must never reach
// past what was read.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzFiles.h"
#include "engine/draw/kuxModel.h"
#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/sys/headless/HeadlessBackend.h"

namespace {

// The platform open on the headless backend, once per run, so that drawing
// writes real batches (of which the recorder keeps no copies).
sys::RecordingDevice* OpenHeadless() {
    static sys::RecordingDevice* recorder = [] {
        fuzz::ScratchSource::Get();
        auto* drux = static_cast<DRUX_Impl*>(AcquireDrux(1));
        auto backend = sys::CreateHeadlessBackend();
        sys::HeadlessBackend* headless = backend.get();
        drux->UseBackend(std::move(backend));
        if (!drux->OpenPlatform()) return static_cast<sys::RecordingDevice*>(nullptr);
        headless->Recorder()->KeepVertices(false);
        return headless->Recorder();
    }();
    return recorder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 17)) return 0;
    sys::RecordingDevice* recorder = OpenHeadless();
    if (!recorder) return 0;
    // A wrong magic only shows the message box; put the magic in front so
    // the rest is what the fuzzer varies. An input that brings its own is
    // kept.
    std::vector<uint8_t> file;
    if (size < 4 || data[0] != 'K' || data[1] != 'U' || data[2] != 'X' || data[3] != 1) file.assign({'K', 'U', 'X', 1});
    file.insert(file.end(), data, data + size);
    if (!fuzz::ScratchSource::Get().Write("fuzz.kux", file.data(), file.size())) return 0;
    c_DRUX* drux = AcquireDrux(1);
    {
        kuxModel model;
        model.Load("fuzz.kux");
        drux->BeginDraw(nullptr);
        for (float t : {-1.0f, 0.0f, 0.5f, 3.0f, 17.25f, 29.0f, 1e6f}) model.Draw(t);
        drux->EndDraw();
        (void)model.SkinVertex(0);
    }
    drux->DropRef();
    recorder->ForgetRecord();
    return 0;
}
