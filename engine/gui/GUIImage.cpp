/*
 * Copies a sprite, centres its scaled rect in the window and stretches the copy over it.
 */
#include "engine/gui/GUIImage.h"

#include "engine/draw/druxSprite.h"

GUIImage::GUIImage(int id_, GUIWindow* window_, float x_, float y_, const druxSprite* sprite, float scale_)
    : GUIChild(id_, true, window_), x(x_), y(y_), scale(scale_) {
    if (!sprite) return;
    picture = std::make_unique<druxSprite>(*sprite);
    // The rect's corners already include the centring, so the hot spot must not shift the picture
    // again.
    picture->hotX = picture->hotY = 0.0f;
    w = picture->w;
    h = picture->h;
}

void GUIImage::Update(float /*dt*/) {
    if (!WindowShown() || !visible) return;
    PlaceCentred(x, y, w, h, scale);
    enabled = window->enabled;
    visible = window->visible;
}

void GUIImage::Draw() {
    if (!WindowShown() || !picture) return;
    picture->SetTint(PictureTint());
    picture->DrawStretched(rect.x1, rect.y1, rect.x2, rect.y2);
}
