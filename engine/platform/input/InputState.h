// The platform's input: the event queue between the window events and the
// screens, the per-frame key flags, last key and character, the wheel total,
// the mouse position on the logical screen, the mouse-in-window and captured
// flags, and the table of held keys and buttons.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>

#include "engine/platform/input/LogicalMapping.h"

class DRUX_Impl;
struct InputEventRecord;

class InputState {
public:
    explicit InputState(DRUX_Impl& owner) : owner_(owner) {}

    // One queued event: the seven fields of InputEventRecord.
    struct Queued {
        int type = 0;
        int key = 0;
        int flags = 0;
        int character = 0;
        int wheel = 0;
        float x = 0.0f;
        float y = 0.0f;
    };

    // Queues an event made by the window-event handling. x, y are window
    // client coordinates (ignored for key events, which carry the current
    // mouse position, and for button releases). flags holds only
    // DRUX_MOD_AUTOREPEAT; the modifier and lock bits are added here.
    void Queue(int type, int key, int flags, int character, int notches, int x, int y);
    // The Caps, Scroll and Num Lock bits toggled on at the moment.
    void SetLockMods(int lockMods) { lockMods_ = lockMods; }
    // Held state of keys and buttons, fed by every key and button event the
    // platform processes (including swallowed ones).
    void SetHeld(int key, bool down);
    void ReleaseAllHeld() { held_.fill(false); }

    // End of a frame: the per-frame flags, last key, last character and wheel
    // total are cleared; pointer moves and wheel turns still queued are
    // dropped, while key and button events not yet taken stay queued, in
    // order, for the next frames.
    void EndFrame();
    // Everything queued and every per-frame value cleared (loop end, close).
    void Clear();
    // At OpenPlatform: the mouse position from the cursor's window position.
    void Reset(int windowX, int windowY);
    void RefreshMouseInWindow(bool mouseHasFocus) { inWindow_ = mouseHasFocus || captured_; }

    bool Pop(InputEventRecord* out);
    void MousePosition(float* x, float* y) const;
    int WheelTotal() const { return wheelTotal_; }
    bool InWindow() const { return inWindow_; }
    bool Captured() const { return captured_; }
    bool WentDown(int key) const { return InRange(key) && (keyFlags_[key] & 1) != 0; }
    bool WentUp(int key) const { return InRange(key) && (keyFlags_[key] & 2) != 0; }
    bool WentDownThenUp(int key) const { return InRange(key) && (keyFlags_[key] & 4) != 0; }
    bool IsHeld(int key) const { return InRange(key) && held_[key]; }
    int LastKey() const { return lastKey_; }
    int LastChar() const { return lastChar_; }
    std::size_t QueuedCount() const { return queue_.size(); }

    // The mapping of the current back buffer; a zero size (minimised window)
    // keeps the previous one.
    LogicalMapping Mapping();

private:
    static bool InRange(int key) { return key >= 0 && key < 256; }
    void MarkRelease(int key);
    int ModifierFlags() const;

    DRUX_Impl& owner_;
    std::deque<Queued> queue_;
    // This frame: bit 1 went down, bit 2 went up, bit 4 went up after it
    // went down (a press and its own release).
    std::array<uint8_t, 256> keyFlags_{};
    std::array<bool, 256> held_{};
    int lastKey_ = 0, lastChar_ = 0, wheelTotal_ = 0;
    float mouseX_ = 0.0f, mouseY_ = 0.0f;
    bool inWindow_ = false, captured_ = false;
    int lockMods_ = 0;
    int mappedW_ = 1024, mappedH_ = 768;
};
