// Input queries of the engine interface, answered from InputState.
#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/input/KeyNames.h"

void DRUX_Impl::MousePosition(float* x, float* y) { input_.MousePosition(x, y); }

void DRUX_Impl::MoveCursorTo(float x, float y) {
    // Without an open window the request is dropped. The casts cut toward zero, so 10.9 becomes 10
    // and -0.5 becomes 0.
    if (backend_ && backend_->HasWindow()) backend_->WarpMouse(static_cast<int>(x), static_cast<int>(y));
}

int DRUX_Impl::WheelNotches() { return input_.WheelTotal(); }
bool DRUX_Impl::MouseInWindow() { return input_.InWindow(); }
// RunOneFrame calls input_.EndFrame() after onDraw, so onFrame and onDraw both ask before that
// call.
bool DRUX_Impl::KeyWentDown(int key) { return input_.WentDown(key); }
bool DRUX_Impl::KeyWentUp(int key) { return input_.WentUp(key); }
bool DRUX_Impl::KeyWentDownThenUp(int key) { return input_.WentDownThenUp(key); }
bool DRUX_Impl::KeyIsDown(int key) { return input_.IsHeld(key); }
// Passes the key straight to KeyName and reads nothing from input_.
const char* DRUX_Impl::KeyLabel(int key) { return KeyName(key); }
int DRUX_Impl::LastKey() { return input_.LastKey(); }
int DRUX_Impl::LastChar() { return input_.LastChar(); }
bool DRUX_Impl::NextInputEvent(InputEventRecord* out) { return input_.Pop(out); }
