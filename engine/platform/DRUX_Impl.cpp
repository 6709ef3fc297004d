#include "engine/platform/DRUX_Impl.h"

#include <cstring>

DRUX_Impl* gDruxInstance = nullptr;
int gDruxRefCount = 0;

c_DRUX* CreateDruxInstance() {
    if (!gDruxInstance) gDruxInstance = new DRUX_Impl();
    ++gDruxRefCount;
    return gDruxInstance;
}

c_DRUX* AcquireDrux(int version) { return version == 1 ? CreateDruxInstance() : nullptr; }

DRUX_Impl::DRUX_Impl() : render_(*this), input_(*this), files_(*this), audio_(*this) {}

DRUX_Impl::~DRUX_Impl() = default;

void DRUX_Impl::UseBackend(std::unique_ptr<sys::Backend> backend) { backend_ = std::move(backend); }

sys::Backend& DRUX_Impl::Backend() {
    if (!backend_) backend_ = sys::CreateSdlBackend();
    return *backend_;
}

void DRUX_Impl::DropRef() {
    if (gDruxRefCount <= 0) return;  // nothing held: nothing to drop
    if (--gDruxRefCount > 0) return;
    if (backend_ && backend_->HasWindow()) ClosePlatform();
    UnmountAllSources();
    gDruxInstance = nullptr;
    delete this;
}

void DRUX_Impl::ChangeState(int id, DruxStateValue value) {
    switch (id) {
        case DRUX_STATE_CAPTION: {
            const char* text = reinterpret_cast<const char*>(value);
            std::strncpy(states_.caption, text ? text : "", sizeof states_.caption - 1);
            states_.caption[sizeof states_.caption - 1] = '\0';
            break;
        }
        default:
            break;
    }
}

DruxStateValue DRUX_Impl::QueryState(int id) {
    switch (id) {
        case DRUX_STATE_CAPTION:
            return ToStateValue(states_.caption);
        default:
            return 0;
    }
}
