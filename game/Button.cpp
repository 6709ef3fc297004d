/*
 * Shows one of two pictures and turns the state of the mouse into a click that the owner collects.
 * SetKind takes private copies of the shared sprites, so the tint and hot spot set here stay with
 * this button. Update works out the flags from the pointer and the left button; Draw picks its
 * picture from them and WasClicked empties the latch, so both reflect the last Update.
 */
#include "game/Button.h"

#include <cstdint>
#include <iterator>

#include "engine/core/druxBounds.h"
#include "engine/draw/OpacityTint.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/druxResMgr.h"

namespace {

struct KindPictures {
    const char* normal;
    const char* highlight;
};

// Row order must follow the BUTTON_ values: kind 2 (BUTTON_YES) reads row 1. The row count is also
// SetKind's upper limit.
constexpr KindPictures kKinds[] = {
    {"guiButtonOk1", "guiButtonOk2"},         {"guiButtonYes1", "guiButtonYes2"},
    {"guiButtonNo1", "guiButtonNo2"},         {"guiButtonClose1", "guiButtonClose2"},
    {"guiButtonCreate1", "guiButtonCreate2"}, {"guiButtonDelete1", "guiButtonDelete2"},
    {"guiButtonNext1", "guiButtonNext2"},     {"guiButtonPrev1", "guiButtonPrev2"},
    {"guiButtonHSel1", "guiButtonHSel2"},     {"guiButtonDetails1", "guiButtonDetails2"},
    {"guiButtonTimed1", "guiButtonTimed2"},   {"guiButtonUntimed1", "guiButtonUntimed2"},
    {"guiButtonSkipTutorN", "guiButtonSkipTutorHi"},
};

// Never gives null, even without a resource manager, so SetKind and Draw use the pictures
// unchecked.
std::unique_ptr<druxSprite> CopyOf(const char* name) {
    if (const druxSprite* shared = gResMgr ? gResMgr->SpriteByName(name) : nullptr)
        return std::make_unique<druxSprite>(*shared);
    return std::make_unique<druxSprite>(TextureHandle{}, 0.0f, 0.0f, Button::kPlaceholderWidth,
                                        Button::kPlaceholderHeight);
}

}  // namespace

Button::Button() { SetKind(BUTTON_OK); }

void Button::SetKind(int kind) {
    if (kind < BUTTON_OK || kind > int(std::size(kKinds))) return;
    normal = CopyOf(kKinds[kind - 1].normal);
    highlight = CopyOf(kKinds[kind - 1].highlight);
    halfWidth = normal->w / 2.0f;
    halfHeight = normal->h / 2.0f;
    for (druxSprite* s : {normal.get(), highlight.get()}) {
        s->hotX = halfWidth;
        s->hotY = halfHeight;
    }
    clicked = pressed = hovered = false;
}

void Button::Update(float /*dt*/) {
    float mx = 0.0f, my = 0.0f;
    platform->MousePosition(&mx, &my);
    // The area follows the scale: a 64 by 32 picture at (100, 100) with scale 0.5 covers x 84 to
    // 116 and y 92 to 108.
    const druxBounds hit{x - halfWidth * scale, y - halfHeight * scale, x + halfWidth * scale,
                         y + halfHeight * scale, false};
    if (!hit.Contains(mx, my)) {
        clicked = pressed = hovered = false;
        return;
    }
    hovered = true;
    if (HeldThisFrame()) {
        pressed = true;
        return;
    }
    // Reached only with the pointer inside and the button up, so pressed still holds the previous
    // frame's state and marks a release.
    if (pressed) clicked = true;
    pressed = false;
}

bool Button::HeldThisFrame() const {
    if (platform->KeyIsDown(DRUX_BUTTON_LEFT)) return true;
    // A tap whose press and release both came since the last frame is never
    // held when the button looks: it counts as held for this frame, so the
    // next one sees the release and clicks. A press already held over the
    // button clicks on its own release, as any longer press does.
    return !pressed && platform->KeyWentDown(DRUX_BUTTON_LEFT) && platform->KeyWentUp(DRUX_BUTTON_LEFT);
}

void Button::Draw(float alpha) {
    const uint32_t colour = OpacityTint(alpha);
    normal->SetTint(colour);
    highlight->SetTint(colour);
    // Update sets pressed only together with hovered, so it is tested first; the one-pixel drop
    // does not grow with scale.
    if (pressed)
        highlight->DrawTransformed(x, y + 1.0f, 0.0f, scale, scale);
    else
        (hovered ? highlight : normal)->DrawTransformed(x, y, 0.0f, scale, scale);
}

bool Button::WasClicked() {
    const bool was = clicked;
    clicked = false;
    return was;
}
