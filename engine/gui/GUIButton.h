// A push or toggle button in a window. A push button shows its pressed
// picture from press to release and acts on the release; a toggle button
// flips its checked state on every click and shows its pressed picture
// while checked.
//
// The press need not begin on the button: a release over it after a press
// elsewhere also fires it.
#pragma once

#include <memory>

#include "engine/draw/druxSprite.h"
#include "engine/gui/GUIChild.h"

class GUIButton : public GUIChild {
public:
    // Copies the pictures: hover null takes the normal one, pressed null the
    // hover one; the pressed copy is drawn pressedShift pixels lower (its
    // hot spot y is the shift). Sound handles 0 play nothing.
    GUIButton(int id, GUIWindow* window, float x, float y, const druxSprite* normal, const druxSprite* hover,
              const druxSprite* pressed, int clickSound, int hoverSound, bool toggle, int pressedShift);

    void Draw() override;
    void Update(float dt) override;
    void SetHover(bool on) override;
    bool OnLeftButton(bool down) override;

    void SetChecked(bool on) { checked = on; }
    bool IsChecked() const { return checked; }

    // Set by an owner whose pictures come from files that may be missing (a
    // missing file gives a 1 x 1 picture): the button is then neither drawn
    // nor clickable.
    bool hideWhenPictureMissing = false;

    bool toggle;
    bool checked = false;
    bool checkedBeforePress = false;
    bool hover = false;
    float x, y;  // centre in the window
    float w = 0.0f, h = 0.0f;  // the normal picture's size
    std::unique_ptr<druxSprite> normalPicture, hoverPicture, pressedPicture;  // copies
    int clickSound, hoverSound;

private:
    bool PictureMissing() const;
};
