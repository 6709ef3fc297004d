// Placeholder bodies: every operation answers "nothing there".
#include "engine/platform/DRUX_Impl.h"

void DRUX_Impl::MousePosition([[maybe_unused]] float* x, [[maybe_unused]] float* y) { }
void DRUX_Impl::MoveCursorTo([[maybe_unused]] float x, [[maybe_unused]] float y) { }
int DRUX_Impl::WheelNotches() { return 0; }
bool DRUX_Impl::MouseInWindow() { return false; }
bool DRUX_Impl::KeyWentDown([[maybe_unused]] int key) { return false; }
bool DRUX_Impl::KeyWentUp([[maybe_unused]] int key) { return false; }
bool DRUX_Impl::KeyIsDown([[maybe_unused]] int key) { return false; }
const char* DRUX_Impl::KeyLabel([[maybe_unused]] int key) { return "?"; }
int DRUX_Impl::LastKey() { return 0; }
int DRUX_Impl::LastChar() { return 0; }
bool DRUX_Impl::NextInputEvent([[maybe_unused]] InputEventRecord* out) { return false; }
