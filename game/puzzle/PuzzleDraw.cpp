// The puzzle's picture, its pieces and its frame; the treasures its debug
// keys add to the scene.
#include "aquarium/HiddenPearlObj.h"
#include "aquarium/KeyObj.h"
#include "aquarium/SundukObj.h"
#include "aquarium/cAquarium.h"
#include "engine/core/DebugKeys.h"
#include "engine/draw/druxSprite.h"
#include "game/puzzle/cPuzzle.h"

namespace {

constexpr int kKeyE = 0x45, kKeyS = 0x53, kKeyD = 0x44;
constexpr float kHalfPi = 1.5707964f;

// Expects 0 to 255 and drops the fraction: 127.5 becomes 127, giving 0x7FFFFFFF. At 256 the bit
// would be shifted out and the alpha would wrap to 0.
uint32_t WhiteWithAlpha(float a255) { return uint32_t(int(a255)) << 24 | 0x00FFFFFFu; }

// Draws a shared sprite flipped and placed by a hot spot of the caller's,
// leaving its flips and hot spot as they were.
void DrawPlaced(druxSprite* s, float x, float y, float angle, float sx, float sy, bool fx, bool fy, float hx, float hy) {
    if (!s) return;
    const bool oldX = s->flipX, oldY = s->flipY, oldHs = s->flipHotSpot;
    const float oldHotX = s->hotX, oldHotY = s->hotY;
    s->ApplyFlip(fx, fy, false);
    // Set after the flip, so the caller's hot spot is the one drawn with, whatever the flip did to
    // it.
    s->hotX = hx;
    s->hotY = hy;
    s->DrawTransformed(x, y, angle, sx, sy);
    s->ApplyFlip(oldX, oldY, false);
    s->hotX = oldHotX;
    s->hotY = oldHotY;
    s->flipHotSpot = oldHs;
}

// The same, at the sprite's own hot spot.
void DrawFlipped(druxSprite* s, float x, float y, float angle, float sx, float sy, bool fx, bool fy) {
    // The null test is needed here as well, because the hot spot is read before DrawPlaced can
    // make its own.
    if (s) DrawPlaced(s, x, y, angle, sx, sy, fx, fy, s->hotX, s->hotY);
}

// Leaves the hot spot at the centre, so code that places the same sprite by its corner must zero
// it first, as DrawPieces and the tray loop do.
void DrawCentred(druxSprite& s, float x, float y, float angle) {
    s.hotX = s.w / 2.0f;
    s.hotY = s.h / 2.0f;
    s.DrawTransformed(x, y, angle, 1.0f, 1.0f);
}

}  // namespace

void cPuzzle::Update(float, AquaList&) {
    // Treasures dropped anywhere, to look at them over a puzzle.
    const bool keys[3] = {DebugKeyWentDown(platform, kKeyE), DebugKeyWentDown(platform, kKeyS),
                          DebugKeyWentDown(platform, kKeyD)};
    for (int k = 0; k < 3; ++k) {
        if (!keys[k] || !gAquarium) continue;
        // y is drawn before x; swapping the two would change the positions a given random sequence
        // yields.
        const float y = platform->NextRandomFloat(50.0f, 400.0f);
        const float x = platform->NextRandomFloat(100.0f, 900.0f);
        if (k == 0) gAquarium->AddObject(new HiddenPearlObj(x, y, 150.0f));
        if (k == 1) gAquarium->AddObject(new KeyObj(x, y, 10.0f, 523.0f, 512.0f));
        if (k == 2) gAquarium->AddObject(new SundukObj(x, y, 10.0f));
    }
}

void cPuzzle::DrawFrame() {
    const float w = PictureWidth(), h = PictureHeight(), y0 = TrayBoxTop();
    const float top = 384.0f - h / 2.0f, bottom = 384.0f + h / 2.0f;
    if (scrollBack_) scrollBack_->DrawTransformed(512.0f - w / 2.0f, y0, 0.0f, w / scrollBack_->w, 100.0f / scrollBack_->w);
    if (!border_ || !angleBorder_) return;
    const float wf = w + border_->h / 2.0f, x0 = 512.0f - wf / 2.0f;
    const float aw = angleBorder_->w, ah = angleBorder_->h, rw = border_->w;
    // Scales that stretch the border strip along its length. With its hot spot at its left end,
    // the top strip runs from x0 + aw - 6 to x0 + wf - aw + 7, reaching 6 and 7 pixels under the
    // corner pieces.
    const float across = (wf - 2.0f * aw + 13.0f) / rw, down = (h - 2.0f * ah + 13.0f) / rw;

    DrawFlipped(border_, x0 + aw - 6.0f, top - 3.0f, 0.0f, across, 1.0f, false, false);
    DrawFlipped(border_, x0 + aw - 6.0f, bottom - 4.0f, 0.0f, across, 1.0f, false, true);
    // The sides are the same strip given a quarter turn, so its length scale now works downwards.
    DrawFlipped(border_, x0 + 4.0f, top + ah - 6.0f, kHalfPi, down, 1.0f, false, true);
    DrawFlipped(border_, 512.0f + wf / 2.0f + 3.0f, top + ah - 6.0f, kHalfPi, down, 1.0f, false, false);

    // The four corners of a box, each mirrored from the top-left one.
    auto corners = [&](float t, float b) {
        // The hot spot is mirrored along with the picture, 3 pixels in from the outer edges, so
        // each corner piece sits on its box corner alike.
        DrawPlaced(angleBorder_, x0, t, 0.0f, 1.0f, 1.0f, false, false, 3.0f, 3.0f);
        DrawPlaced(angleBorder_, x0 + wf, t, 0.0f, 1.0f, 1.0f, true, false, aw - 3.0f, 3.0f);
        DrawPlaced(angleBorder_, x0 + wf, b, 0.0f, 1.0f, 1.0f, true, true, aw - 3.0f, ah - 3.0f);
        DrawPlaced(angleBorder_, x0, b, 0.0f, 1.0f, 1.0f, false, true, 3.0f, ah - 3.0f);
    };
    corners(top, bottom);
    corners(y0, y0 + 97.0f);
    DrawFlipped(border_, x0 + aw - 6.0f, y0 - 3.0f, 0.0f, across, 1.0f, false, false);
    DrawFlipped(border_, x0 + aw - 6.0f, y0 + 94.0f, 0.0f, across, 1.0f, false, true);

    if (!scroll_) return;
    const float ay = y0 + 50.0f - scroll_->h / 2.0f;
    DrawFlipped(scroll_, x0 + 10.0f, ay, 0.0f, 1.0f, 1.0f, false, false);
    DrawFlipped(scroll_, x0 + wf - scroll_->w - 10.0f, ay, 0.0f, 1.0f, 1.0f, true, false);
}

void cPuzzle::DrawPieces() {
    for (const auto& p : pieces) {
        if (!p->placed || !p->sprite) continue;
        druxSprite& s = *p->sprite;
        s.hotX = s.hotY = 0.0f;
        // PulseGlow ends its last tween at 0.001, so this threshold is what switches the glow off.
        if (p->highlight > 1.0f) {
            // The glow: the piece's own picture a little larger, its
            // colour added.
            const int blend = s.quad.blend;
            s.quad.blend = DRUX_BLENDBIT_COLORADD;
            s.SetTint(WhiteWithAlpha(p->highlight));
            // Four pixels more on each side: a piece 100 wide is scaled by 108 / 100 = 1.08 and
            // starts 4 further left.
            s.DrawTransformed(p->x - 4.0f, p->y - 4.0f, p->angle, float(p->width + 8) / float(p->width),
                              float(p->height + 8) / float(p->height));
            s.SetTint(0xFFFFFFFFu);
            s.quad.blend = blend;
        }
        s.DrawTransformed(p->x, p->y, p->angle, 1.0f, 1.0f);
    }
}

void cPuzzle::Draw() {
    // Pause clears running but keeps visible set, so a paused puzzle is still drawn.
    if (!running && !visible) return;
    if (picture_) DrawCentred(*picture_, 512.0f, 384.0f, 0.0f);
    DrawPieces();
    if (finished_ && Result() == GAME_RESULT_WON) {
        // Tick raises finishedAlpha by 2 per second, so the finished picture covers the pieces
        // fully after half a second.
        finished_->SetTint(WhiteWithAlpha(finishedAlpha * 255.0f));
        DrawCentred(*finished_, 512.0f, 384.0f, 0.0f);
    }
    if (frameShown) DrawFrame();
    // Free pieces turn about their centre while x and y stay the upright top-left corner: an 80 by
    // 60 piece at (300, 200) is drawn at (340, 230).
    for (const auto& p : pieces)
        if (!p->placed && !p->inTray && p->sprite)
            DrawCentred(*p->sprite, p->x + float(p->width) / 2.0f, p->y + float(p->height) / 2.0f, p->angle);
    for (const auto& p : pieces) {
        // ClipToWindow leaves shownWidth at 0 for pieces scrolled right out of the window.
        if (p->placed || !p->inTray || !p->sprite || p->shownWidth <= 0.0f) continue;
        p->sprite->hotX = p->sprite->hotY = 0.0f;
        p->sprite->DrawTransformed(p->x, p->y, 0.0f, p->TrayScale(), p->TrayScale());
    }
}
