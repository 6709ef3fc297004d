/*
 * Runs the balloon as a small state machine around one factor, appear, which scales its size and
 * opacity. Show and ShowItemList both go through Open, which sets the text, the side and the
 * anchor; Update then moves appear and the state, and Draw derives each position from them. Draw
 * also places the buttons, so the next Update tests the mouse against where they were last drawn.
 * Clicks stay in the buttons until Result collects them.
 */
#include "game/Dialog.h"

#include "engine/draw/OpacityTint.h"
#include "engine/draw/druxBitmapFont.h"
#include "engine/draw/druxSprite.h"
#include "engine/platform/TickCount.h"
#include "engine/resources/druxResMgr.h"
#include "game/DialogIcons.h"
#include "game/ProfileBlock.h"

namespace {

// A balloon opened right of this is mirrored to grow leftward; one opened
// near it moves right a little.
constexpr float kScreenCentre = 512.0f;
constexpr float kNearCentre = 50.0f;
constexpr float kNearCentreShift = 20.0f;

constexpr float kOpenRate = 6.0f;   // appear factor per second: about 1/6 s to open
constexpr float kCloseRate = 8.0f;  // and 1/8 s to close

constexpr float kIconSpacing = 30.0f;

}  // namespace

Dialog::Dialog() : Dialog(false) {}

// Without the shared picture the balloon becomes an empty sprite, so the other methods can use it
// without a null test.
Dialog::Dialog(bool withIcons) {
    font = gResMgr ? gResMgr->FontByName("sevilla_decor") : nullptr;
    const druxSprite* shared = gResMgr ? gResMgr->SpriteByName("guiDialog") : nullptr;
    balloon = shared ? std::make_unique<druxSprite>(*shared)
                     : std::make_unique<druxSprite>(TextureHandle{}, 0.0f, 0.0f, 0.0f, 0.0f);
    hotX = balloon->hotX;
    hotY = balloon->hotY;
    if (withIcons) icons_ = std::make_unique<DialogIcons>();
}

// Out of line: the icons are a complete type here.
Dialog::~Dialog() = default;

// The part common to both kinds of opening. It leaves the timers and buttons alone; Show sets
// those afterwards.
void Dialog::Open(float x_, float y_, int kind_, float textScale_, float balloonScale_, const char* text_) {
    text.assign(text_ ? text_ : "");
    kind = kind_;
    x = x_;
    y = y_;
    textScale = textScale_;
    balloonScale = balloonScale_;
    state = DIALOG_STATE_OPENING;
    appear = 0.0f;
    // The hot spot follows the flips as they stood before the call, so it
    // stays unmirrored; the mirrored balloon adds its own width.
    mirrored = x > kScreenCentre;
    balloon->ApplyFlip(mirrored, false, true);
    hotX = balloon->hotX + (mirrored ? balloon->w * balloonScale : 0.0f);
    hotY = balloon->hotY;
    // Draw subtracts the anchor, so a negative one lies to the right: at scale 0.7 the centre is
    // 199.5 pixels right of x, or 224 left of it when mirrored.
    anchorX = mirrored ? 320.0f : -285.0f;
    anchorY = 5.0f;
    // Moved only after the side was chosen: x = 500 becomes 520 and the balloon still opens
    // unmirrored.
    if (x > kScreenCentre - kNearCentre && x < kScreenCentre + kNearCentre) x += kNearCentreShift;
}

void Dialog::Show(float x_, float y_, int kind_, float textScale_, float balloonScale_, const char* text_) {
    Open(x_, y_, kind_, textScale_, balloonScale_, text_);
    switch (kind) {
        case DIALOG_OK: first.SetKind(BUTTON_OK); break;
        case DIALOG_NEXT: first.SetKind(BUTTON_NEXT); break;
        case DIALOG_YES_NO:
            first.SetKind(BUTTON_YES);
            second.SetKind(BUTTON_NO);
            break;
        case DIALOG_CLOSE: first.SetKind(BUTTON_CLOSE); break;
        case DIALOG_TIMED_UNTIMED:
            first.SetKind(BUTTON_TIMED);
            second.SetKind(BUTTON_UNTIMED);
            break;
        case DIALOG_SKIP_NEXT:
            first.SetKind(BUTTON_SKIP_TUTOR);
            second.SetKind(BUTTON_NEXT);
            break;
        default: break;
    }
    // Just these two kinds read the timer in Update, so the others leave it as it was.
    if (kind == DIALOG_TEXT || kind == DIALOG_OK) {
        showStart = DruxTickCount();
        showLength = kTimerMs;
    }
    platform->PlayOneShot("dialog.ogg", gProfile.soundVolume);
}

void Dialog::ShowItemList(float x_, float y_, float textScale_, float balloonScale_, const char* title_,
                          const int counts_[kItemKinds]) {
    Open(x_, y_, DIALOG_ITEM_LIST, textScale_, balloonScale_, "");
    title.assign(title_ ? title_ : "");
    // A null array counts as all zeros, which leaves the title alone.
    for (int i = 0; i < kItemKinds; ++i) counts[i] = counts_ ? counts_[i] : 0;
}

void Dialog::Update(float dt) {
    if (state == DIALOG_STATE_HIDDEN) return;
    first.Update(dt);
    second.Update(dt);
    // The unsigned differences below stay right when the tick value wraps past its 32 bits.
    const uint32_t now = DruxTickCount();
    // Whatever the state: a reopened balloon keeps its old timers.
    if (now - showStart > showLength) {
        // Set after first.Update, which would clear the click again whenever the mouse is off the
        // button.
        if (kind == DIALOG_OK) first.clicked = true;
        if (kind == DIALOG_TEXT) state = DIALOG_STATE_CLOSING;
    }
    switch (state) {
        case DIALOG_STATE_OPENING:
            // With dt = 0.05 appear grows by 0.3 a call and the balloon is open on the fourth.
            appear += kOpenRate * dt;
            if (appear > 1.0f) {
                appear = 1.0f;
                state = DIALOG_STATE_OPEN;
                // Hint kinds count from here, so the time spent growing does not shorten their
                // reading time.
                openStart = now;
            }
            break;
        case DIALOG_STATE_OPEN:
            if ((kind == DIALOG_HINT || kind == DIALOG_SKIP_NEXT) &&
                (now - openStart > openLength || platform->KeyWentDown(DRUX_BUTTON_LEFT)))
                state = DIALOG_STATE_CLOSING;
            break;
        case DIALOG_STATE_CLOSING:
            // Starts from the present appear, so a balloon closed while still growing shrinks from
            // that size without a jump.
            appear -= kCloseRate * dt;
            if (appear < 0.0f) {
                appear = 0.0f;
                state = DIALOG_STATE_HIDDEN;
            }
            break;
        default: break;
    }
}

// One click per call, the first button before the second; a click on the second stays latched for
// the next call if both are set.
int Dialog::Result() {
    if (first.WasClicked()) return DIALOG_RESULT_FIRST;
    if (second.WasClicked()) return DIALOG_RESULT_SECOND;
    return DIALOG_RESULT_NONE;
}

int Dialog::ShownButtons(float* offset) const {
    *offset = 0.0f;
    switch (kind) {
        case DIALOG_OK:
        case DIALOG_NEXT:
        case DIALOG_CLOSE: return 1;
        // Half the distance between the pair before scaling: at scale 0.7 and unmirrored, Yes
        // stands at x + 168 and No at x + 231.
        case DIALOG_YES_NO: *offset = 45.0f; return 2;
        case DIALOG_TIMED_UNTIMED:
        case DIALOG_SKIP_NEXT: *offset = 65.0f; return 2;
        default: return 0;
    }
}

void Dialog::Draw(float alpha) {
    if (state == DIALOG_STATE_HIDDEN) return;
    const float a = appear, s = balloonScale, scale = a * s;
    const uint32_t colour = OpacityTint(a * alpha);
    balloon->SetTint(colour);
    balloon->DrawTransformed(x - hotX * a, y, 0.0f, scale);
    if (font) {
        // The font is shared, so tint, scale and line spacing are set again on every draw.
        font->SetTint(colour);
        font->scale = textScale * a;
        font->lineSpacing = 0.5f;
        const float textY = y - (hotY - 10.0f * s) * scale;
        if (kind == DIALOG_ITEM_LIST) {
            font->scale = 1.5f * textScale * a;
            font->DrawString(x - anchorX * scale, textY, FONT_ALIGN_CENTRE, title.c_str());
            // Back to the plain size, because DrawItems writes the counts with this font
            // afterwards.
            font->scale = textScale * a;
        }
        const float textX = mirrored ? x - (hotX - 40.0f * s) * a : x + (hotX + 95.0f) * scale;
        font->DrawString(textX, textY, FONT_ALIGN_LEFT, text.c_str());
    }
    if (kind == DIALOG_ITEM_LIST) DrawItems(scale);
    DrawButtons(scale, alpha);
}

void Dialog::DrawItems(float scale) {
    int shown = 0;
    for (int n : counts) shown += n != 0;
    // Three shown kinds give 45, placing the icons at -45, -15 and 15 from the anchor. The spacing
    // does not grow with the balloon.
    const int halfRow = int(kIconSpacing) * shown / 2;
    const float baseX = x - anchorX * scale - float(halfRow);
    const float rowY = y - anchorY * scale;
    float c = 0.0f;
    for (int i = 0; i < kItemKinds; ++i) {
        // A zero count is skipped before c advances, so it leaves no gap in the row.
        if (counts[i] == 0) continue;
        if (icons_) icons_->Draw(i, baseX + c, rowY - 15.0f, 0.5f);
        if (font) font->DrawFormatted(baseX + c, rowY, FONT_ALIGN_CENTRE, "%d", counts[i]);
        c += kIconSpacing;
    }
}

void Dialog::DrawButtons(float scale, float alpha) {
    float offset = 0.0f;
    const int shown = ShownButtons(&offset);
    if (shown == 0) return;
    // A single button stands at the anchor, a pair either side of it.
    const float by = y - anchorY * scale;
    // The first button is the left one on either side, since the larger subtracted offset moves it
    // further left.
    first.SetPosition(x - (anchorX + offset) * scale, by);
    first.SetScale(scale);
    first.Draw(alpha * appear);
    if (shown < 2) return;
    second.SetPosition(x - (anchorX - offset) * scale, by);
    second.SetScale(scale);
    second.Draw(alpha * appear);
}
