// The instance, its reference count and the platform states.
#include "engine/platform/DRUX_Impl.h"

#include <cstring>

#include "engine/platform/OsServices.h"

// The one instance and the number of references held on it. It is made on the first request and
// deleted when the count returns to 0.
DRUX_Impl* gDruxInstance = nullptr;
int gDruxRefCount = 0;

// Every call adds a reference that its caller must give back through DropRef. A GUI manager with
// three widgets, for example, holds four. After the last drop, a new call builds a fresh instance
// with default states.
c_DRUX* CreateDruxInstance() {
    if (!gDruxInstance) gDruxInstance = new DRUX_Impl();
    ++gDruxRefCount;
    return gDruxInstance;
}

// Any version but 1 gives null and counts nothing, so callers test the pointer before dropping it.
c_DRUX* AcquireDrux(int version) { return version == 1 ? CreateDruxInstance() : nullptr; }

// The modules receive a reference to an object still being built. states_ and programFolder_ are
// declared before them and so are ready by then.
DRUX_Impl::DRUX_Impl()
    : programFolder_(os::ProgramFolder()), render_(*this), input_(*this), files_(*this), audio_(*this) {}

DRUX_Impl::~DRUX_Impl() = default;

// Destroys the backend held before. Passing null makes the next Backend call create the SDL one.
void DRUX_Impl::UseBackend(std::unique_ptr<sys::Backend> backend) { backend_ = std::move(backend); }

// Creates the backend on first use. HasWindow checks backend_ itself instead, so asking about a
// window does not create one.
sys::Backend& DRUX_Impl::Backend() {
    if (!backend_) backend_ = sys::CreateSdlBackend();
    return *backend_;
}

void DRUX_Impl::DropRef() {
    if (gDruxRefCount <= 0) return;  // nothing held: nothing to drop
    if (--gDruxRefCount > 0) return;
    // Closing and unmounting need the whole object, so they come before the delete. The global is
    // cleared so that a later request makes a new instance, and no member may be touched after
    // delete this.
    if (HasWindow()) ClosePlatform();
    UnmountAllSources();
    gDruxInstance = nullptr;
    delete this;
}

// Several states can change only at certain times, such as before the device exists or between
// frames. A request at the wrong time is dropped silently; QueryState shows what holds.
void DRUX_Impl::ChangeState(int id, DruxStateValue value) {
    const bool on = value != 0;
    const bool device = render_.DeviceExists();
    switch (id) {
        case DRUX_STATE_FULLSCREEN:
            if (render_.FrameOpen() || states_.parentWindow) return;
            if (!device) {
                states_.windowed = !on;
                return;
            }
            // The flag is stored the other way round, as windowed. With windowed true and on true
            // the test is true != false, so it switches; asking for the present mode does nothing.
            if (on != !states_.windowed) SwitchFullscreen(on);
            return;
        case DRUX_STATE_DEPTHBUFFER:
            if (!device) states_.depthBuffer = on;
            return;
        case DRUX_STATE_SMOOTHFILTER:
            states_.smoothFilter = on;
            if (device) render_.SetSmoothFilter(on);
            return;
        case DRUX_STATE_AUDIO:
            // Keeps a repeated request from opening or closing the audio twice. Without a window
            // only the flag changes.
            if (on == states_.audio) return;
            states_.audio = on;
            if (HasWindow()) {
                if (on)
                    audio_.Open();
                else
                    audio_.Close();
            }
            return;
        case DRUX_STATE_RUNINBACKGROUND:
            states_.runInBackground = on;
            return;
        case DRUX_STATE_HIDECURSOR:
            states_.hideCursor = on;
            RefreshCursor();
            return;
        case DRUX_STATE_ONFRAME:
            // Callbacks travel as integers wide enough for a pointer; 0 stores a null callback.
            states_.onFrame = reinterpret_cast<DruxCallback>(value);
            return;
        case DRUX_STATE_ONDRAW:
            states_.onDraw = reinterpret_cast<DruxCallback>(value);
            return;
        case DRUX_STATE_ONDEACTIVATE:
            states_.onDeactivate = reinterpret_cast<DruxCallback>(value);
            return;
        case DRUX_STATE_ONACTIVATE:
            states_.onActivate = reinterpret_cast<DruxCallback>(value);
            return;
        case DRUX_STATE_ONDEVICERESET:
            states_.onDeviceReset = reinterpret_cast<DruxCallback>(value);
            return;
        case DRUX_STATE_ONCLOSE:
            states_.onClose = reinterpret_cast<DruxCallback>(value);
            return;
        case DRUX_STATE_PARENTWINDOW:
            if (!HasWindow()) states_.parentWindow = value;
            return;
        case DRUX_STATE_WIDTH:
            if (!device) states_.width = static_cast<int>(value);
            return;
        case DRUX_STATE_HEIGHT:
            if (!device) states_.height = static_cast<int>(value);
            return;
        case DRUX_STATE_COLORBITS:
            if (!device) states_.colourBits = static_cast<int>(value);
            return;
        case DRUX_STATE_FRAMERATE:
            if (!render_.FrameOpen()) SetFrameRate(static_cast<int>(value));
            return;
        case DRUX_STATE_ICONID:
            states_.iconId = static_cast<int>(value);
            if (HasWindow()) backend_->SetIcon(states_.iconId);
            return;
        case DRUX_STATE_CAPTION: {
            // The text may be the caption buffer itself (as QueryState gives
            // it) or a part of it, so the copy must allow overlap.
            const char* text = reinterpret_cast<const char*>(value);
            // At most 255 characters are kept, leaving room for the terminator. Null gives an
            // empty caption and skips the copy, as memmove must not be given a null pointer.
            const std::size_t length = text ? strnlen(text, sizeof states_.caption - 1) : 0;
            if (length) std::memmove(states_.caption, text, length);
            // Written after the copy, since the text may lie in this buffer. Passing the address
            // of "Engine" within "Drux Engine" moves 6 characters to the front and ends them at
            // index 6.
            states_.caption[length] = '\0';
            if (HasWindow()) backend_->SetTitle(states_.caption);
            return;
        }
        default:  // the window handle and the battery are read only; unknown ids do nothing
            return;
    }
}

// Flags come back as 0 or 1 and callbacks as pointers in integer form. An unknown id gives 0,
// which cannot be told from a state that is 0.
DruxStateValue DRUX_Impl::QueryState(int id) {
    switch (id) {
        case DRUX_STATE_FULLSCREEN: return !states_.windowed;
        case DRUX_STATE_DEPTHBUFFER: return states_.depthBuffer;
        case DRUX_STATE_SMOOTHFILTER: return states_.smoothFilter;
        case DRUX_STATE_AUDIO: return states_.audio;
        case DRUX_STATE_RUNINBACKGROUND: return states_.runInBackground;
        case DRUX_STATE_HIDECURSOR: return states_.hideCursor;
        case DRUX_STATE_ONFRAME: return ToStateValue(states_.onFrame);
        case DRUX_STATE_ONDRAW: return ToStateValue(states_.onDraw);
        case DRUX_STATE_ONDEACTIVATE: return ToStateValue(states_.onDeactivate);
        case DRUX_STATE_ONACTIVATE: return ToStateValue(states_.onActivate);
        case DRUX_STATE_ONDEVICERESET: return ToStateValue(states_.onDeviceReset);
        case DRUX_STATE_ONCLOSE: return ToStateValue(states_.onClose);
        // backend_ may still be null here; HasWindow tests that before the handle is asked for.
        case DRUX_STATE_WINDOW: return HasWindow() ? ToStateValue(backend_->NativeWindow()) : 0;
        case DRUX_STATE_PARENTWINDOW: return states_.parentWindow;
        case DRUX_STATE_WIDTH: return states_.width;
        case DRUX_STATE_HEIGHT: return states_.height;
        case DRUX_STATE_COLORBITS: return states_.colourBits;
        case DRUX_STATE_FRAMERATE: return states_.frameRate;
        case DRUX_STATE_BATTERY: return states_.battery;
        case DRUX_STATE_ICONID: return states_.iconId;
        // The address of the live buffer, not a copy: a later caption change shows through it, and
        // it is valid only while the instance exists.
        case DRUX_STATE_CAPTION: return ToStateValue(states_.caption);
        default: return 0;
    }
}
