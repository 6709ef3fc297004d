// The engine instance on the headless backend with its platform open, so
// that textures are really made and their pictures really decoded; made
// once per run, before any ScratchSource.
#pragma once

#include <memory>

#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/sys/headless/HeadlessBackend.h"
#include "engine/platform/sys/headless/RecordingDevice.h"

namespace fuzz {

class HeadlessDevice {
public:
    static HeadlessDevice& Get() {
        static HeadlessDevice device;
        return device;
    }

    DRUX_Impl& Drux() { return *drux_; }
    sys::RecordingDevice& Recorder() { return *backend_->Recorder(); }

    // What a run leaves behind goes, so memory stays flat over millions.
    void ForgetRun() { Recorder().ForgetRecord(); }

private:
    HeadlessDevice() {
        AcquireDrux(1);
        drux_ = gDruxInstance;
        auto backend = sys::CreateHeadlessBackend();
        backend_ = backend.get();
        drux_->UseBackend(std::move(backend));
        drux_->ChangeState(DRUX_STATE_FULLSCREEN, 0);
        if (!drux_->OpenPlatform()) __builtin_trap();
        Recorder().KeepVertices(false);
    }

    DRUX_Impl* drux_ = nullptr;
    sys::HeadlessBackend* backend_ = nullptr;
};

}  // namespace fuzz
