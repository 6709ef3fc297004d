// For readers that load pictures or draw: the engine instance on the
// headless backend, opened once per run, with the scratch folder of
// FuzzFiles.h mounted. Each input's drawing is recorded and forgotten.
#pragma once

#include "FuzzFiles.h"
#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/sys/headless/HeadlessBackend.h"

namespace fuzz {

class HeadlessFuzzPlatform {
public:
    static HeadlessFuzzPlatform& Get() {
        static HeadlessFuzzPlatform platform;
        return platform;
    }

    c_DRUX& Api() { return *drux_; }
    const ScratchSource& Files() const { return files_; }

    // Draws one frame on the recorder and forgets what it recorded.
    template <typename DrawFn>
    void Frame(DrawFn draw) {
        drux_->BeginDraw(nullptr);
        draw();
        drux_->EndDraw();
        if (backend_->Recorder()) backend_->Recorder()->ForgetRecord();
    }

private:
    HeadlessFuzzPlatform() : files_(ScratchSource::Get()) {
        AcquireDrux(1);
        drux_ = gDruxInstance;
        auto backend = sys::CreateHeadlessBackend();
        backend_ = backend.get();
        drux_->UseBackend(std::move(backend));
        drux_->ChangeState(DRUX_STATE_FULLSCREEN, 0);
        drux_->OpenPlatform();
    }

    const ScratchSource& files_;
    DRUX_Impl* drux_ = nullptr;
    sys::HeadlessBackend* backend_ = nullptr;
};

}  // namespace fuzz
