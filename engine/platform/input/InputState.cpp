#include "engine/platform/input/InputState.h"

#include <algorithm>

#include "engine/core/InputEventRecord.h"
#include "engine/platform/DRUX_Impl.h"

namespace {

constexpr int kShift = 16, kCtrl = 17, kAlt = 18;
constexpr int kLockBits = DRUX_MOD_CAPSON | DRUX_MOD_SCROLLON | DRUX_MOD_NUMON;

// The upper end is limit - 1, the last whole position: with limit 1024, an x of 1024 or more
// becomes 1023.
float ClampTo(float v, float limit) { return v < 0.0f ? 0.0f : (v >= limit ? limit - 1.0f : v); }

}  // namespace

LogicalMapping InputState::Mapping() {
    int w = 0, h = 0;
    owner_.Render().BackBufferSize(&w, &h);
    if (w > 0 && h > 0) {
        mappedW_ = w;
        mappedH_ = h;
    }
    return LogicalMapping(mappedW_, mappedH_);
}

int InputState::ModifierFlags() const {
    // Lock bits come from the last SetLockMods, the other three from the held table, so these
    // flags describe the moment of queueing, not of popping.
    int flags = lockMods_ & kLockBits;
    if (held_[kShift]) flags |= DRUX_MOD_SHIFT;
    if (held_[kCtrl]) flags |= DRUX_MOD_CTRL;
    if (held_[kAlt]) flags |= DRUX_MOD_ALT;
    return flags;
}

void InputState::SetHeld(int key, bool down) {
    if (InRange(key)) held_[key] = down;
}

void InputState::MarkRelease(int key) {
    // The events come one at a time and in order: a release seen after this
    // frame's press is that press's own.
    if (keyFlags_[key] & 1) keyFlags_[key] |= 4;
    keyFlags_[key] |= 2;
}

void InputState::Queue(int type, int key, int flags, int character, int notches, int x, int y) {
    if (!InRange(key)) return;  // every key index stays within the flag table
    Queued e;
    e.type = type;
    e.flags = flags & DRUX_MOD_AUTOREPEAT;
    if (type == DRUX_EVENT_KEYPRESS || type == DRUX_EVENT_KEYRELEASE) {
        e.x = mouseX_;
        e.y = mouseY_;
    } else {
        float lx = 0.0f, ly = 0.0f;
        Mapping().ToLogical(static_cast<float>(x), static_cast<float>(y), &lx, &ly);
        e.x = ClampTo(lx, 1024.0f);
        e.y = ClampTo(ly, 768.0f);
    }

    switch (type) {
        case DRUX_EVENT_KEYPRESS:
            if (!(e.flags & DRUX_MOD_AUTOREPEAT)) keyFlags_[key] |= 1;
            e.key = key;
            e.character = character;
            break;
        case DRUX_EVENT_KEYRELEASE:
            MarkRelease(key);
            e.key = key;
            e.character = character;
            break;
        case DRUX_EVENT_BUTTONPRESS:
            e.key = key;
            keyFlags_[key] |= 1;
            owner_.Backend().CaptureMouse(true);
            captured_ = true;
            break;
        case DRUX_EVENT_BUTTONRELEASE: {
            e.key = key;
            MarkRelease(key);
            owner_.Backend().CaptureMouse(false);
            // A release outside the window counts where the pointer was last
            // seen on the logical screen, and the cursor is put back there.
            float wx = 0.0f, wy = 0.0f;
            Mapping().ToWindow(mouseX_, mouseY_, &wx, &wy);
            owner_.Backend().WarpMouse(static_cast<int>(wx), static_cast<int>(wy));
            e.x = static_cast<float>(static_cast<int>(mouseX_));
            e.y = static_cast<float>(static_cast<int>(mouseY_));
            captured_ = false;
            break;
        }
        case DRUX_EVENT_POINTERMOVE:
            break;
        case DRUX_EVENT_WHEELTURN:
            e.wheel = notches;
            break;
        default:
            return;
    }
    e.flags |= ModifierFlags();

    // Runs of pointer moves collapse into the latest, as the window system
    // collapses its own mouse-move messages, so a click queued behind a move
    // is not lost when only one event reaches the screens per frame.
    if (type == DRUX_EVENT_POINTERMOVE && !queue_.empty() && queue_.back().type == DRUX_EVENT_POINTERMOVE)
        queue_.back() = e;
    else
        queue_.push_back(e);

    if (type == DRUX_EVENT_KEYPRESS || type == DRUX_EVENT_BUTTONPRESS) {
        lastKey_ = e.key;
        lastChar_ = e.character;
    } else if (type == DRUX_EVENT_POINTERMOVE) {
        mouseX_ = e.x;
        mouseY_ = e.y;
    } else if (type == DRUX_EVENT_WHEELTURN) {
        wheelTotal_ += notches;
    }
}

bool InputState::Pop(InputEventRecord* out) {
    if (!out || queue_.empty()) return false;
    // This is a reference into the queue, so the fields must be copied before pop_front destroys
    // the element.
    const Queued& e = queue_.front();
    out->type = e.type;
    out->key = e.key;
    out->flags = e.flags;
    out->character = e.character;
    out->wheel = e.wheel;
    out->x = e.x;
    out->y = e.y;
    queue_.pop_front();
    return true;
}

void InputState::EndFrame() {
    keyFlags_.fill(0);
    lastKey_ = lastChar_ = wheelTotal_ = 0;
    std::erase_if(queue_, [](const Queued& e) {
        return e.type == DRUX_EVENT_POINTERMOVE || e.type == DRUX_EVENT_WHEELTURN;
    });
}

void InputState::Clear() {
    keyFlags_.fill(0);
    lastKey_ = lastChar_ = wheelTotal_ = 0;
    queue_.clear();
}

void InputState::Reset(int windowX, int windowY) {
    float lx = 0.0f, ly = 0.0f;
    // Only the position and the key flags are reset; the queue and the held table stay as they
    // are.
    Mapping().ToLogical(static_cast<float>(windowX), static_cast<float>(windowY), &lx, &ly);
    mouseX_ = ClampTo(lx, 1024.0f);
    mouseY_ = ClampTo(ly, 768.0f);
    keyFlags_.fill(0);
}

void InputState::MousePosition(float* x, float* y) const {
    if (x) *x = mouseX_;
    if (y) *y = mouseY_;
}
