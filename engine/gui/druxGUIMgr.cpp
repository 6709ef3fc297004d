/*
 * Keeps the widgets in a doubly linked list whose order serves for both updating and stacking:
 * Draw goes from the head, HitTest from the tail. ProcessFrame reads the platform's mouse state
 * into members once per frame, and DispatchMouse and HitTest work from those members, so they
 * depend on that read. captured, focused and hovered point into the list without owning anything.
 */
#include "engine/gui/druxGUIMgr.h"

#include "engine/draw/druxSprite.h"
#include "engine/gui/druxGUIObject.h"
#include "engine/platform/c_DRUX.h"

namespace {

constexpr int kLeftArrow = 37, kUpArrow = 38, kRightArrow = 39, kDownArrow = 40;

}  // namespace

c_DRUX* druxGUIMgr::platform_ = nullptr;

druxGUIMgr::druxGUIMgr() { platform_ = AcquireDrux(1); }

druxGUIMgr::~druxGUIMgr() {
    for (druxGUIObject* w = head; w;) {
        // Read before the delete, which frees the node holding the link.
        druxGUIObject* next = w->next;
        delete w;
        w = next;
    }
    head = captured = focused = hovered = nullptr;
    if (platform_) platform_->DropRef();
}

druxGUIObject* druxGUIMgr::Tail() const {
    druxGUIObject* w = head;
    while (w && w->next) w = w->next;
    return w;
}

// The widget must come from new, as the destructor deletes it, and must not be in a list already,
// since both its links are overwritten.
void druxGUIMgr::AddWidget(druxGUIObject* widget) {
    if (!widget) return;
    widget->manager = this;
    widget->next = nullptr;
    widget->prev = Tail();
    if (widget->prev)
        widget->prev->next = widget;
    else
        head = widget;
}

druxGUIObject* druxGUIMgr::FindWidget(int id) const {
    for (druxGUIObject* w = head; w; w = w->next)
        if (w->id == id) return w;
    return nullptr;
}

bool druxGUIMgr::Eligible(const druxGUIObject* w) { return !w->passive && w->visible && w->enabled; }

// Works by id, so of several widgets sharing one only the first in the list can gain the focus
// here. A widget that is found but not eligible leaves the focus where it was.
void druxGUIMgr::FocusWidget(int id) {
    druxGUIObject* w = FindWidget(id);
    if (w == focused) return;
    if (!w) {
        if (focused) focused->SetKeyboardFocus(false);
        focused = nullptr;
        return;
    }
    if (!Eligible(w)) return;
    if (focused) focused->SetKeyboardFocus(false);
    w->SetKeyboardFocus(true);
    focused = w;
}

void druxGUIMgr::Draw() {
    for (druxGUIObject* w = head; w; w = w->next)
        if (w->visible) w->Draw();
    if (cursor && platform_ && platform_->MouseInWindow()) cursor->DrawAt(mouseX, mouseY);
}

void druxGUIMgr::MoveFocus(bool forward) {
    druxGUIObject* const start = focused;
    // With no focus the search starts one place before the end it should reach: in a list A, B, C,
    // forward starts at C, runs off the end and comes to A.
    druxGUIObject* w = start ? start : forward ? Tail() : head;
    if (!w) return;
    int steps = 0;
    for (druxGUIObject* n = head; n; n = n->next) ++steps;
    // One visit per widget at most: a round without an eligible one ends
    // with no change.
    while (steps-- > 0) {
        w = forward ? w->next : w->prev;
        if (!w) {
            // Without NAV_WRAP a focused widget at the end keeps the focus. With no focus the step
            // round the end is allowed, being how the search enters the list.
            if (start && !(navigation & NAV_WRAP)) return;
            w = forward ? head : Tail();
        }
        if (w == start) return;
        if (Eligible(w)) {
            if (focused) focused->SetKeyboardFocus(false);
            w->SetKeyboardFocus(true);
            focused = w;
            return;
        }
    }
}

bool druxGUIMgr::AllIdle() const {
    for (druxGUIObject* w = head; w; w = w->next)
        if (!w->IsIdle()) return false;
    return true;
}

// Reads the button and wheel members of this frame. A press captures the widget and asks for the
// focus whether or not its handler acts; movement is passed on only when nothing else acted.
bool druxGUIMgr::DispatchMouse(druxGUIObject* w) {
    // Each handler only while none before it has acted.
    bool acted = false;
    if (leftDown) {
        captured = w;
        FocusWidget(w->id);
        acted = w->OnLeftButton(true);
    }
    if (rightDown) {
        captured = w;
        FocusWidget(w->id);
        if (!acted) acted = w->OnRightButton(true);
    }
    if (!acted && leftUp) acted = w->OnLeftButton(false);
    if (!acted && rightUp) acted = w->OnRightButton(false);
    if (!acted && wheel != 0) acted = w->OnWheel(wheel);
    return acted || w->OnMouseMove(mouseX - w->rect.x1, mouseY - w->rect.y1);
}

int druxGUIMgr::HitTest() {
    // Last added first. Visibility is each widget's own handlers' business,
    // so an invisible enabled widget still shadows the ones beneath it.
    druxGUIObject* hit = Tail();
    while (hit && !(hit->enabled && hit->rect.Contains(mouseX, mouseY))) hit = hit->prev;
    if (!hit) {
        if (hovered) hovered->SetHover(false);
        hovered = nullptr;
        return 0;
    }
    if (hit != hovered) {
        // The old widget loses its hover before the new one gains it, so two are never lit by this
        // method at once. While a capture holds, HitTest is not run and the hover stays put.
        if (hovered) hovered->SetHover(false);
        hit->SetHover(true);
        hovered = hit;
    }
    return DispatchMouse(hit) ? hit->id : 0;
}

int druxGUIMgr::ProcessFrame(float dt) {
    if (!platform_) return 0;
    platform_->MousePosition(&mouseX, &mouseY);
    leftDown = platform_->KeyWentDown(DRUX_BUTTON_LEFT);
    leftUp = platform_->KeyWentUp(DRUX_BUTTON_LEFT);
    rightDown = platform_->KeyWentDown(DRUX_BUTTON_RIGHT);
    rightUp = platform_->KeyWentUp(DRUX_BUTTON_RIGHT);
    wheel = platform_->WheelNotches();

    for (druxGUIObject* w = head; w; w = w->next) w->Update(dt);

    if (wait != 0) {
        // A waiting frame ends here with its keys and mouse undelivered; the updates above have
        // run, so widgets can still reach idle. State 2 clears itself and goes on with this
        // frame's input.
        if (!AllIdle()) return 0;
        if (wait == 1) return -1;
        wait = 0;
    }

    const int key = platform_->LastKey();
    const bool back = ((navigation & NAV_HORIZONTAL) && key == kLeftArrow) ||
                      ((navigation & NAV_VERTICAL) && key == kUpArrow);
    const bool forward = ((navigation & NAV_HORIZONTAL) && key == kRightArrow) ||
                         ((navigation & NAV_VERTICAL) && key == kDownArrow);
    // An arrow used for navigation is not passed to the focused widget; one whose NAV bit is off
    // is treated as an ordinary key.
    if (back || forward) {
        MoveFocus(forward);
    } else if (focused && key != 0 && key != DRUX_BUTTON_LEFT && key != DRUX_BUTTON_RIGHT) {
        // A key that is acted on ends the frame, so the mouse is not dispatched and a capture is
        // not released until a later frame.
        if (focused->OnKey(key, platform_->LastChar())) return focused->id;
    }

    const bool held = platform_->KeyIsDown(DRUX_BUTTON_LEFT) || platform_->KeyIsDown(DRUX_BUTTON_RIGHT);
    if (druxGUIObject* w = captured) {
        // Cleared before the dispatch, so that a new press handled there can capture again; w
        // still names the widget for the release.
        if (!held) captured = nullptr;
        return DispatchMouse(w) ? w->id : 0;
    }
    return HitTest();
}
