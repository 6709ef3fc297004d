/*
 * Plays the change of screens by drawing a captured picture of the old screens over the new one
 * until it has gone. BeginCapture and EndCapture bracket the drawing into the off-screen target
 * and act only after RequestCapture. Start resets the state of the chosen kind, Update steps it
 * and Draw shows it, so Start has to come before either does more than move the bubbles. Fades,
 * zooms, spins and the colour kind run on progress_ and alpha_ with one sprite; bubbles, rows and
 * wave change the nodes of a grid that carries the same picture. The step that finds a kind
 * finished clears running.
 */
#include "game/cTransition.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/druxAnimation.h"
#include "engine/draw/druxParticleEffect.h"
#include "engine/draw/druxSprite.h"
#include "engine/platform/c_DRUX.h"
#include "game/ProfileBlock.h"

cTransition* gTransition = nullptr;

namespace {

constexpr uint32_t kWhite = 0x00FFFFFFu;

// An opacity 0-255 on white, as every node and the captured picture take it.
uint32_t Opacity(int alpha) { return static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24 | kWhite; }

// 255 x (1 - t), truncated: the opacity of what fades out as t runs 0 to 1.
int FadingAlpha(float t) { return static_cast<int>(255.0f * (1.0f - std::clamp(t, 0.0f, 1.0f))); }

}  // namespace

// Everything is built even without a platform or a draw target; the sprites then get a null
// texture. The reference AcquireDrux gives is returned by DropRef in the destructor.
cTransition::cTransition() : platform_(AcquireDrux(1)) {
    const TextureHandle none = nullptr;
    if (platform_) target_ = platform_->CreateDrawTarget(kWidth, kHeight, false);
    const TextureHandle capture = target_ ? platform_->DrawTargetTexture(target_) : none;
    captured_ = std::make_unique<druxSprite>(capture, 0.0f, 0.0f, float(kWidth), float(kHeight));
    captured_->SetDepth(0.0f);
    colourSprite_ = std::make_unique<druxSprite>(none, 0.0f, 0.0f, 32.0f, 32.0f);
    colourSprite_->SetTint(0xFF000000u);
    colourSprite_->SetDepth(0.0f);

    bubbleTexture_ = platform_ ? platform_->LoadImageTexture("bubbles.png", 0, false) : none;
    bubbleAnimation_ = std::make_unique<druxAnimation>(bubbleTexture_, 1, 1.0f, 0.0f, 0.0f, 64.0f, 64.0f);
    // The hot spot is the middle of the 64 x 64 picture, so a bubble is placed by its centre.
    bubbleAnimation_->hotX = bubbleAnimation_->hotY = 32.0f;
    bubbleAnimation_->quad.blend = 0;
    bubbleAnimation_->SetTint(0xFFFFFFFFu);
    bubbleAnimation_->SetDepth(0.0f);
    // The effect gets a plain pointer to the animation, which this class keeps owning, so the
    // animation has to outlive the effect.
    bubbles_ = std::make_unique<druxParticleEffect>("particle3.qliv", bubbleAnimation_.get());
    // One line of bubbles as wide as the screen.
    bubbles_->SetGraphFirstValue(GRAPH_SHAPE_A, float(kWidth));
    bubbles_->SetGraphFirstValue(GRAPH_SHAPE_B, 0.0f);
}

cTransition::~cTransition() {
    // The effect goes before the animation it points to, and both go before the bubble texture is
    // released; the captured sprite goes before the target whose texture it shows.
    bubbles_.reset();
    bubbleAnimation_.reset();
    captured_.reset();
    if (platform_) {
        if (!IsNoTexture(bubbleTexture_)) platform_->ReleaseTexture(bubbleTexture_);
        if (target_) platform_->ReleaseDrawTarget(target_);
        platform_->DropRef();
    }
}

// --- the capture -------------------------------------------------------------

void cTransition::RequestCapture() { captureRequested_ = true; }

// A false return leaves the request set, so a later frame can try again.
bool cTransition::BeginCapture() {
    if (!captureRequested_ || !platform_ || !target_) return false;
    if (!platform_->BeginDraw(target_)) return false;
    platform_->ClearBuffers(0, false, true, false);
    return true;
}

void cTransition::EndCapture() {
    if (!captureRequested_) return;
    if (platform_) platform_->EndDraw();
    captureRequested_ = false;
}

// --- running -----------------------------------------------------------------

void cTransition::ResetGrid() {
    // Puts back what the last grid kind changed: rows left transparent or nodes left displaced
    // would otherwise show in the next transition.
    grid_.ResetNodes(0xFFFFFFFFu, 0.0f);
    grid_.SetBlend(DRUX_BLENDBIT_ALPHABLEND);
    grid_.UseTexture(target_ ? platform_->DrawTargetTexture(target_) : nullptr);
    grid_.SetSourceRect(0.0f, 0.0f, float(kWidth), float(kHeight));
    for (int r = 0; r < kRows; ++r) {
        // Nodes lie 32 px apart from the top left corner, so the last one, column 32 and row 24,
        // lands on (1024, 768) and the grid covers the screen exactly.
        for (int c = 0; c < kColumns; ++c) grid_.MoveNode(c, r, kCell * c, kCell * r, OFFSET_FROM_ORIGIN);
    }
    sweep_ = 1.0f;
    sweepSpan_ = 1.0f;
    waveAmplitude_ = 0.0f;
}

void cTransition::SetRowAlpha(int row, int alpha) {
    const uint32_t colour = Opacity(alpha);
    for (int c = 0; c < kColumns; ++c) grid_.SetNodeColour(c, row, colour);
}

void cTransition::Start(int kind, float speed, float x, float y, int32_t colour) {
    // A refused kind leaves a transition that is already running untouched.
    if (kind < TRANSITION_FADE || kind > TRANSITION_WAVE) return;
    kind_ = kind;
    speed_ = speed;
    running = true;
    // Every kind places the capture from its own hot spot: one left by a
    // zoom must not shift the next fade or colour.
    captured_->hotX = captured_->hotY = 0.0f;
    switch (kind) {
        case TRANSITION_FADE:
            alpha_ = 0;
            progress_ = 0.0f;
            // Half the speed is only the starting rate, which StepFade raises as it goes.
            speed_ = speed * 0.5f;
            break;
        case TRANSITION_ZOOM_TOP:
        case TRANSITION_ZOOM_POINT:
        case TRANSITION_SPIN_GROW:
        case TRANSITION_SPIN_SHRINK:
            alpha_ = 0;
            progress_ = 0.0f;
            pointX_ = kind == TRANSITION_ZOOM_TOP ? 512.0f : kind == TRANSITION_ZOOM_POINT ? x : 512.0f;
            pointY_ = kind == TRANSITION_ZOOM_TOP ? 100.0f : kind == TRANSITION_ZOOM_POINT ? y : 384.0f;
            // Draw places the picture at this same point, so at scale 1 it covers the screen
            // exactly and the point stays still while the rest grows, shrinks or turns about it.
            captured_->hotX = pointX_;
            captured_->hotY = pointY_;
            break;
        case TRANSITION_COLOR:
            alpha_ = 0;
            progress_ = 0.0f;
            colourSprite_->SetTint(static_cast<uint32_t>(colour) | 0xFF000000u);
            // Progress runs to 2 here, one unit for each half, so the doubled speed makes the
            // whole change last 1 s at speed 1.
            speed_ = speed * 2.0f;
            break;
        case TRANSITION_BUBBLES:
            ResetGrid();
            bubbles_->StopEmitting(false);
            bubbles_->StartEmittingAt(512.0f, 768.0f);
            if (platform_) platform_->PlayOneShot("bubbles2.ogg", gProfile.soundVolume);
            // Starting below 0 holds the rows opaque at first: FadingAlpha clamps negative values,
            // so the bottom row begins to fade once progress_ passes -0.75 and the top row once it
            // passes 0.
            progress_ = -1.0f;
            break;
        default:  // TRANSITION_ROWS, TRANSITION_WAVE
            ResetGrid();
            break;
    }
}

void cTransition::Update(float dt) {
    bubbles_->Advance(dt);
    if (!running) return;
    switch (kind_) {
        case TRANSITION_FADE: StepFade(dt); break;
        case TRANSITION_COLOR:
            progress_ += speed_ * dt;
            // In the second half the picture stays transparent while Draw fades the colour away.
            alpha_ = progress_ <= 1.0f ? FadingAlpha(progress_) : 0;
            if (progress_ > 2.0f) Stop();
            break;
        case TRANSITION_BUBBLES: StepBubbles(dt); break;
        case TRANSITION_ROWS: StepRows(dt); break;
        case TRANSITION_WAVE: StepWave(dt); break;
        default:  // the zooms and spins
            progress_ += speed_ * dt;
            alpha_ = FadingAlpha(progress_);
            if (progress_ > 1.0f) Stop();
            break;
    }
}

void cTransition::StepFade(float dt) {
    // Accelerating: the speed doubles its own growth every step.
    const float d = speed_ * dt;
    // The speed gains twice what progress gains, so it equals its start plus 2 x progress: from
    // 0.5 it reaches 2.5 as progress reaches 1.
    progress_ += d;
    speed_ += 2.0f * d;
    alpha_ = FadingAlpha(progress_);
    if (progress_ > 1.0f) {
        progress_ = 1.0f;
        Stop();
    }
}

void cTransition::StepBubbles(float dt) {
    sweep_ -= speed_ * dt;
    // Moves in whole rows of 32 px: a sweep of 1 gives y 768, 0.5 gives 384. The sweep goes on
    // below 0, which carries the emitter above the top edge while the rows finish fading.
    bubbles_->SetEmitterPosition(512.0f, 32.0f * std::trunc(24.0f * sweep_ / sweepSpan_), false);
    // The rows fade at their own pace, whatever the speed: bottom first.
    progress_ += 0.9f * dt;
    // A row's lead grows by 1/32 per row. At progress 0 the top row is still opaque, while row 24
    // is 0.75 ahead and has an opacity of 63.
    for (int r = 0; r < kRows; ++r) SetRowAlpha(r, FadingAlpha(progress_ + float(r) / 32.0f));
    if (progress_ > 1.0f) {
        Stop();
        bubbles_->StopEmitting(false);
    }
}

void cTransition::StepRows(float dt) {
    // Tested before the step, so the frame with all rows gone is still drawn once before running
    // drops.
    if (sweep_ <= 0.0f) {
        Stop();
        return;
    }
    sweep_ -= speed_ * dt;
    // With half the sweep left this is 12, so rows 0 to 12 are transparent. Row 0 goes at the
    // first step.
    const int last = static_cast<int>(24.0f * (1.0f - sweep_ / sweepSpan_));
    for (int r = 0; r < kRows; ++r) SetRowAlpha(r, r <= last ? 0 : 255);
}

void cTransition::StepWave(float dt) {
    if (sweep_ <= 0.0f) {
        Stop();
        return;
    }
    const float d = speed_ * dt;
    sweep_ -= d;
    // The waves swell from nothing to 4 px, reached after 0.4 of the sweep, so the picture doesn't
    // jump at the start.
    waveAmplitude_ = std::min(4.0f, waveAmplitude_ + 10.0f * d);
    const float u = 10.0f * (sweepSpan_ - sweep_);
    // The outer ring of nodes stays put, so the picture keeps its frame.
    for (int r = 1; r < kRows - 1; ++r) {
        for (int c = 1; c < kColumns - 1; ++c) {
            // Nodes with the same column plus row share an angle, so the waves run along
            // diagonals. Sine and cosine of that angle put each offset on a circle of radius
            // waveAmplitude_.
            const float a = 5.5f * float(c + r) + u;
            grid_.MoveNode(c, r, waveAmplitude_ * std::sin(a), waveAmplitude_ * std::cos(a), OFFSET_FROM_NODE);
        }
    }
    // The picture stays opaque until the sweep falls below two thirds, then fades: at 0.5 the
    // opacity is 255 x 0.75, cut to 191.
    const int alpha = static_cast<int>(255.0f * std::clamp(1.5f * sweep_ / sweepSpan_, 0.0f, 1.0f));
    for (int r = 0; r < kRows; ++r) SetRowAlpha(r, alpha);
}

void cTransition::Draw() {
    if (running) {
        platform_->EnableDepthTest(false);
        const TextureHandle capture = target_ ? platform_->DrawTargetTexture(target_) : nullptr;
        captured_->SetTint(Opacity(alpha_));
        // A device reset gives the target a new texture.
        captured_->ChangeTexture(capture);
        const float p = progress_;
        switch (kind_) {
            case TRANSITION_FADE: captured_->DrawAt(0.0f, 0.0f); break;
            // The scale grows from 1 to 3 here and from 1 to 2 for the zoom about a point.
            case TRANSITION_ZOOM_TOP: captured_->DrawTransformed(512.0f, 100.0f, 0.0f, 2.0f * p + 1.0f); break;
            case TRANSITION_ZOOM_POINT: captured_->DrawTransformed(pointX_, pointY_, 0.0f, p + 1.0f); break;
            case TRANSITION_SPIN_GROW:
                captured_->DrawTransformed(512.0f, 384.0f, -5.0f * std::sin(p), 2.0f * p + 1.0f);
                break;
            case TRANSITION_SPIN_SHRINK: captured_->DrawTransformed(512.0f, 384.0f, -5.0f * std::sin(p), 1.0f - p); break;
            case TRANSITION_COLOR: {
                // Only the opacity changes from frame to frame; the colour Start set is read back
                // from the sprite's first corner.
                const uint32_t rgb = colourSprite_->quad.v[0].colour & kWhite;
                // Opaque for the first half, then fading: a progress of 1.5 gives 127.
                const int alpha = p <= 1.0f ? 255 : static_cast<int>(255.0f - 255.0f * (p - 1.0f));
                colourSprite_->SetTint(static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24 | rgb);
                colourSprite_->DrawStretched(0.0f, 0.0f, float(kWidth), float(kHeight));
                // The picture has to lie over the colour: as it fades the colour shows through,
                // and once it is gone the fading colour uncovers the new screen.
                captured_->DrawAt(0.0f, 0.0f);
                break;
            }
            default:  // the grid kinds
                grid_.UseTexture(capture);
                grid_.DrawAt(0.0f, 0.0f);
                break;
        }
    }
    // Outside the running test, so bubbles still in the air finish their rise over the new screen.
    bubbles_->Draw();
}
