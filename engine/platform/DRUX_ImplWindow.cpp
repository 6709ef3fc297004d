// The window events, as the window procedure receives them: activation,
// paint, cursor, keys, close, mouse and wheel.
#include "engine/platform/DRUX_Impl.h"

namespace {

constexpr int kVkEnter = 13, kVkAlt = 18, kVkF4 = 115;

}  // namespace

void DRUX_Impl::HandleEvent(const sys::Event& e) {
    using Kind = sys::Event::Kind;
    input_.SetLockMods(e.lockMods);
    switch (e.kind) {
        case Kind::KeyDown:
            HandleKeyDown(e);
            break;
        case Kind::KeyUp:
            input_.SetHeld(e.vk, false);
            input_.Queue(DRUX_EVENT_KEYRELEASE, e.vk, 0, e.character, 0, 0, 0);
            break;
        case Kind::MouseMove:
            input_.Queue(DRUX_EVENT_POINTERMOVE, 0, 0, 0, 0, e.x, e.y);
            break;
        case Kind::ButtonDown:
            input_.SetHeld(e.button, true);
            input_.Queue(DRUX_EVENT_BUTTONPRESS, e.button, e.doubleClick ? DRUX_MOD_AUTOREPEAT : 0, 0, 0, e.x,
                         e.y);
            break;
        case Kind::ButtonUp:
            input_.SetHeld(e.button, false);
            input_.Queue(DRUX_EVENT_BUTTONRELEASE, e.button, 0, 0, 0, e.x, e.y);
            break;
        case Kind::Wheel:
            input_.Queue(DRUX_EVENT_WHEELTURN, 0, 0, 0, e.notches, e.x, e.y);
            break;
        case Kind::FocusGained:
            SetFocusState(true, minimized_);
            break;
        case Kind::FocusLost:
            // Keys released while another window has the keyboard never
            // reach us: nothing counts as held any longer.
            input_.ReleaseAllHeld();
            SetFocusState(false, minimized_);
            break;
        case Kind::Minimized:
            SetFocusState(focused_, true);
            break;
        case Kind::Restored:
            SetFocusState(focused_, false);
            break;
        case Kind::MouseEnter:
            mouseInside_ = true;
            RefreshCursor();
            break;
        case Kind::MouseLeave:
            mouseInside_ = false;
            RefreshCursor();
            break;
        case Kind::CloseRequest:
            HandleCloseRequest();
            break;
        case Kind::Expose:
            if (render_.DeviceExists() && states_.onDraw && states_.windowed) states_.onDraw();
            break;
        case Kind::SizeChanged:
            // A minimised window reports no size; the mapping keeps the last.
            if (e.width > 0 && e.height > 0) render_.OnDrawableSizeChanged(e.width, e.height);
            break;
        case Kind::None:
            break;
    }
}

void DRUX_Impl::HandleKeyDown(const sys::Event& e) {
    // vk 0: a character typed without a key of its own; nothing is held.
    if (e.vk) input_.SetHeld(e.vk, true);
    const bool alt = input_.IsHeld(kVkAlt);
    if (alt && e.vk == kVkF4) {
        HandleCloseRequest();
        return;
    }
    if (alt && e.vk == kVkEnter) return;  // swallowed: no event
    input_.Queue(DRUX_EVENT_KEYPRESS, e.vk, e.repeat ? DRUX_MOD_AUTOREPEAT : 0, e.character, 0, 0, 0);
}

void DRUX_Impl::HandleCloseRequest() {
    if (states_.onClose && !states_.onClose()) return;
    active_ = false;
    quit_ = closed_ = true;
    if (backend_) backend_->HideWindow();
}

void DRUX_Impl::SetFocusState(bool focused, bool minimized) {
    focused_ = focused;
    minimized_ = minimized;
    const bool active = focused && !minimized;
    if (active != active_) {
        active_ = active;
        const DruxCallback cb = active ? states_.onActivate : states_.onDeactivate;
        if (cb) cb();
    }
    RefreshCursor();
}

void DRUX_Impl::RefreshCursor() {
    if (!HasWindow()) return;
    // The system cursor is hidden only while the window is active, the mouse
    // is over it and the game asked for that.
    const int shown = (active_ && mouseInside_ && states_.hideCursor) ? 0 : 1;
    if (shown == cursorShown_) return;
    cursorShown_ = shown;
    backend_->SetCursorVisible(shown != 0);
}
