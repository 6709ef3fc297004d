/*
 * Keeps its own copies of three pictures and shows one of them according to the checked and hover
 * state. Update places the rect whose top-left corner Draw starts from, so it has to run first.
 * OnLeftButton sets the checked state on a press and settles it on a release, and only the release
 * returns true.
 */
#include "engine/gui/GUIButton.h"

#include "engine/draw/druxSprite.h"
#include "engine/platform/c_DRUX.h"

namespace {

// A missing picture becomes an empty one: the button keeps working, with
// nothing to draw and no size.
std::unique_ptr<druxSprite> CopyOrEmpty(const druxSprite* sprite) {
    return sprite ? std::make_unique<druxSprite>(*sprite)
                  : std::make_unique<druxSprite>(TextureHandle{}, 0.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace

GUIButton::GUIButton(int id_, GUIWindow* window_, float x_, float y_, const druxSprite* normal,
                     const druxSprite* hover_, const druxSprite* pressed, int clickSound_, int hoverSound_,
                     bool toggle_, int pressedShift)
    : GUIChild(id_, false, window_), toggle(toggle_), x(x_), y(y_), clickSound(clickSound_), hoverSound(hoverSound_) {
    // Each fallback copies the picture made just before it, so the order normal, hover, pressed
    // must stay.
    normalPicture = CopyOrEmpty(normal);
    hoverPicture = CopyOrEmpty(hover_ ? hover_ : normalPicture.get());
    pressedPicture = CopyOrEmpty(pressed ? pressed : hoverPicture.get());
    normalPicture->hotX = normalPicture->hotY = 0.0f;
    hoverPicture->hotX = hoverPicture->hotY = 0.0f;
    pressedPicture->hotX = 0.0f;
    pressedPicture->hotY = float(pressedShift);
    w = normalPicture->w;
    h = normalPicture->h;
}

bool GUIButton::PictureMissing() const {
    // The limit of 1 also catches the picture of no size that stands in for a null sprite.
    return hideWhenPictureMissing && (normalPicture->w <= 1.0f || hoverPicture->w <= 1.0f);
}

void GUIButton::Update(float /*dt*/) {
    if (!WindowShown() || !visible) return;
    PlaceCentred(x, y, w, h);
    visible = window->visible;
}

void GUIButton::Draw() {
    if (!WindowShown() || PictureMissing()) return;
    // Checked wins over hover, so a held button keeps its pressed look under the mouse.
    druxSprite* picture = (checked ? pressedPicture : hover ? hoverPicture : normalPicture).get();
    picture->SetTint(PictureTint());
    picture->DrawTransformed(rect.x1, rect.y1, 0.0f, window->scaleX, window->scaleY);
}

void GUIButton::SetHover(bool on) {
    if (!WindowShown() || !visible) return;
    if (on && hoverSound && platform_) platform_->StartSound(hoverSound, false);
    hover = on;
}

bool GUIButton::OnLeftButton(bool down) {
    if (!WindowShown() || !visible || !window->enabled || PictureMissing()) return false;
    if (down) {
        if (clickSound && platform_) platform_->StartSound(clickSound, false);
        checkedBeforePress = checked;
        checked = true;
        return false;
    }
    // A toggle that was off before the press ends on, and one that was on ends off; a push button
    // ends off either way.
    checked = toggle && !checkedBeforePress;
    return true;
}
