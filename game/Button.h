// The game's own push button, drawn from a pair of named sprites and polled
// by its owner (result and help panels, dialogs, statistics, story and
// credits screens), not a widget of a druxGUIMgr: no window, no events, no
// sound.
//
//   Button ok;                        // BUTTON_OK, scale 0: not yet seen or hit
//   ok.SetPosition(512, 600);
//   ok.SetScale(1.0f);
//   ok.Update(dt); ok.Draw(alpha);    // every frame
//   if (ok.WasClicked()) ...          // true once per click
//
// A click is a release of the left button over the button after it was
// held over the button (the press may begin elsewhere); a press and release
// that both fall between two frames count as held for one frame, so the
// click comes a frame later. Leaving the button drops a click not yet taken.
#pragma once

#include <memory>

#include "engine/core/druxBasic.h"
#include "engine/draw/druxSprite.h"

// The kinds and their sprite pairs (normal, highlight).
enum : int {
    BUTTON_OK = 1,          // "guiButtonOk1", "guiButtonOk2"
    BUTTON_YES = 2,         // "guiButtonYes1", "guiButtonYes2"
    BUTTON_NO = 3,          // "guiButtonNo1", "guiButtonNo2"
    BUTTON_CLOSE = 4,       // "guiButtonClose1", "guiButtonClose2"
    BUTTON_CREATE = 5,      // "guiButtonCreate1", "guiButtonCreate2"
    BUTTON_DELETE = 6,      // "guiButtonDelete1", "guiButtonDelete2"
    BUTTON_NEXT = 7,        // "guiButtonNext1", "guiButtonNext2"
    BUTTON_PREV = 8,        // "guiButtonPrev1", "guiButtonPrev2"
    BUTTON_HSEL = 9,        // "guiButtonHSel1", "guiButtonHSel2"
    BUTTON_DETAILS = 10,    // "guiButtonDetails1", "guiButtonDetails2"
    BUTTON_TIMED = 11,      // "guiButtonTimed1", "guiButtonTimed2"
    BUTTON_UNTIMED = 12,    // "guiButtonUntimed1", "guiButtonUntimed2"
    BUTTON_SKIP_TUTOR = 13, // "guiButtonSkipTutorN", "guiButtonSkipTutorHi"
};

class Button : public druxBasic {
public:
    // A kind whose sprite is not declared gets a blank picture of this size,
    // so a button can always be seen and answered.
    static constexpr float kPlaceholderWidth = 64.0f, kPlaceholderHeight = 32.0f;

    // BUTTON_OK at (0, 0), scale 0.
    Button();
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

    // Another kind's pictures and size, flags cleared; centre and scale
    // stay. A kind outside 1-13 changes nothing.
    void SetKind(int kind);
    void SetPosition(float x_, float y_) { x = x_, y = y_; }
    void SetScale(float s) { scale = s; }
    // Reads the mouse; dt is not used.
    void Update(float dt);
    // Opacity alpha 0..1; the highlight while hovered, one pixel lower while
    // pressed.
    void Draw(float alpha);
    // The click latch, cleared by reading it.
    bool WasClicked();

    bool clicked = false;  // set on a release over the button after a press
    bool pressed = false;  // the left button is held over the button
    bool hovered = false;
    std::unique_ptr<druxSprite> normal, highlight;  // copies, hot spots centred
    float x = 0.0f, y = 0.0f;  // centre, logical screen pixels
    float halfWidth = 0.0f, halfHeight = 0.0f;  // of the normal picture
    float scale = 0.0f;

private:
    // The left button held now, or pressed and released since the last frame.
    bool HeldThisFrame() const;
};
