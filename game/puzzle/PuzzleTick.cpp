// The puzzle's frame: scrolling the tray, picking pieces up, dragging them
// out of the tray, snapping them into place, and turning free pieces.
#include <algorithm>

#include "engine/draw/druxSprite.h"
#include "game/ProfileBlock.h"
#include "game/puzzle/cPuzzle.h"

namespace {

constexpr int kKeyF = 0x46, kKeyLeft = 0x25, kKeyRight = 0x27;
constexpr int kButtonLeft = 1, kButtonRight = 2;
constexpr float kWheelStep = 4.0f;
constexpr float kTurnRepeatSeconds = 0.1f;

// The rest angles, 2 pi last: a turn past it ends at 0.
constexpr float kQuarters[5] = {0.0f, 1.5707964f, 3.1415927f, 4.712389f, 6.2831855f};

bool Inside(float px, float py, float x, float y, float w, float h) {
    return px >= x && px < x + w && py >= y && py < y + h;
}

bool StrictlyInside(float px, float py, float x, float y, float w, float h) {
    return px > x && px < x + w && py > y && py < y + h;
}

}  // namespace

// The arrows' hit rectangles use the picture's own width, while the frame
// draws them by its own wider width.
bool cPuzzle::ScrollByArrows() {
    if (!scroll_) return false;
    float mx = 0.0f, my = 0.0f;
    platform->MousePosition(&mx, &my);
    const float w = PictureWidth();
    const float ay = TrayBoxTop() + 50.0f - scroll_->h / 2.0f - scroll_->hotY;
    const float leftX = 512.0f - w / 2.0f + 10.0f - scroll_->hotX;
    const float rightX = 512.0f + w / 2.0f - scroll_->w - 10.0f - scroll_->hotX;
    if (Inside(mx, my, leftX, ay, scroll_->w, scroll_->h) && MayMoveLeft()) {
        ScrollTray(-1.0f);
        return true;
    }
    if (Inside(mx, my, rightX, ay, scroll_->w, scroll_->h) && MayMoveRight()) {
        ScrollTray(1.0f);
        return true;
    }
    return false;
}

bool cPuzzle::ScrollByKeys() {
    // The last key of the frame counts its auto-repeats too: held, an arrow
    // scrolls at the keyboard's repeat rate.
    const int key = platform->LastKey();
    if (key == kKeyF) frameShown = !frameShown;
    if (key == kKeyLeft && MayMoveLeft()) {
        ScrollTray(-1.0f);
        return true;
    }
    if (key == kKeyRight && MayMoveRight()) {
        ScrollTray(1.0f);
        return true;
    }
    return false;
}

void cPuzzle::PickUp(float mx, float my) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        const PieceRecord& p = *pieces[i];
        if (p.placed) continue;
        const bool under =
            p.inTray ? p.shownWidth >= kPickableShare * float(p.width) * p.TrayScale() &&
                           StrictlyInside(mx, my, p.x, p.y, p.shownWidth, kTrayPieceHeight)
                     : StrictlyInside(mx, my, p.x, p.y, float(p.width), float(p.height));
        if (!under) continue;
        dragged = int(i);
        lastMouseX = mx;
        lastMouseY = my;
        return;
    }
}

void cPuzzle::LeaveTrayOverPicture() {
    PieceRecord& p = *pieces[size_t(dragged)];
    const float w = PictureWidth(), h = PictureHeight();
    if (!p.inTray || !Inside(p.x, p.y, 512.0f - w / 2.0f, 384.0f - h / 2.0f, w, h)) return;
    p.inTray = false;
    if (p.sprite) p.sprite->SetSourceRect(0.0f, 0.0f, float(p.width), float(p.height), true);
    LayoutTray(true, dragged);
    FixUpTray();
}

void cPuzzle::Release() {
    PieceRecord& p = *pieces[size_t(dragged)];
    const int t = snapTolerance / 2;
    const float tx = float(OriginX() + p.targetX), ty = float(OriginY() + p.targetY);
    // A turned piece would sit turned about its corner for good: only an
    // upright one snaps.
    const bool near = p.x > tx - float(t) && p.x < tx + float(t) && p.y > ty - float(t) && p.y < ty + float(t);
    if (!near || p.angle != 0.0f) return;
    const bool fromTray = p.inTray;
    p.placed = true;
    platform->PlayOneShot("1.ogg", gProfile.soundVolume);
    p.inTray = false;
    if (p.sprite) p.sprite->SetSourceRect(0.0f, 0.0f, float(p.width), float(p.height), true);
    p.x = tx;
    p.y = ty;
    PulseGlow(p);
    LayoutTray(true, dragged);
    if (fromTray) FixUpTray();
}

void cPuzzle::ScrollByWheel() {
    const float d = kWheelStep * float(platform->WheelNotches());
    if ((d < 0.0f && MayMoveRight()) || (d > 0.0f && MayMoveLeft())) ScrollTray(-d);
}

void cPuzzle::Turn(float dt, float mx, float my) {
    const float step = 70.0f / float(platform->FramesPerSecond() + 1) * 0.08726646f;
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        float& a = (*it)->angle;
        for (int q = 0; q < 4; ++q) {
            if (!(a > kQuarters[q] && a < kQuarters[q + 1])) continue;
            a += step;
            if (a >= kQuarters[q + 1]) a = q == 3 ? 0.0f : kQuarters[q + 1];
            break;
        }
    }
    if (!platform->KeyIsDown(kButtonRight)) return;
    if (turnTimer != 0.0f) {
        turnTimer += dt;
        if (turnTimer > kTurnRepeatSeconds) turnTimer = 0.0f;
        return;
    }
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        PieceRecord& p = **it;
        if (p.placed || p.inTray || !Inside(mx, my, p.x, p.y, float(p.width), float(p.height))) continue;
        // True at every rest angle; a turn under way is left to run.
        const int whole = int(p.angle);
        if (whole == 0 || whole == 1 || whole == 3 || whole == 4) p.angle += step;
        break;
    }
    turnTimer += dt;
}

void cPuzzle::Tick(float dt) {
    float mx = 0.0f, my = 0.0f;
    platform->MousePosition(&mx, &my);
    const bool leftDown = platform->KeyIsDown(kButtonLeft);
    // A scroll by arrow or key is all this frame does.
    if (leftDown && ScrollByArrows()) return;
    if (ScrollByKeys()) return;
    if (leftDown) {
        if (dragged < 0) PickUp(mx, my);
        buttonHeld = true;
    }
    if (dragged >= 0 && buttonHeld) {
        LeaveTrayOverPicture();
        if (!leftDown) Release();
    }
    if (!leftDown) {
        dragged = -1;
        buttonHeld = false;
    }
    ScrollByWheel();
    Turn(dt, mx, my);
    if (dragged >= 0) {
        PieceRecord& p = *pieces[size_t(dragged)];
        const float dx = mx - lastMouseX, dy = my - lastMouseY;
        p.x += dx;
        p.y += dy;
        p.left += dx;
    }
    lastMouseX = mx;
    lastMouseY = my;
    if (Result() == GAME_RESULT_WON) finishedAlpha = std::min(1.0f, finishedAlpha + 2.0f * dt);
}
