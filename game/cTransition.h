// The change from one screen to the next. Before a screen switches, the
// application draws the old screens once more into an off-screen picture
// (the capture, CApp::CaptureScreen); the new screen is active at once, and
// for a short time the transition draws the captured picture over it:
// fading, zooming, turning, dissolving into a colour, wiping away under
// rising bubbles, or waving.
//
// The switch every screen makes, in one call of its Update:
//
//   CApp::CaptureScreen(owner);               // while the old screens are active
//   owner->ActivateScreen(nextId, true);
//   owner->DeactivateScreen(id);
//   gTransition->Start(TRANSITION_WAVE, 1.0f, 0, 0, 0);
//
// While `running` is set every screen ignores its input. The application
// updates the transition after the screens and draws it over them, before
// the cursor.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/draw/druxGridMesh.h"
#include "engine/platform/DrawRecords.h"

class c_DRUX;
class DrawTarget;
class druxAnimation;
class druxParticleEffect;
class druxSprite;

// The kinds; the screens use TRANSITION_COLOR, TRANSITION_BUBBLES and
// TRANSITION_WAVE. Durations at speed 1.
enum : int {
    TRANSITION_FADE = 1,         // accelerating fade, about 0.8 s
    TRANSITION_ZOOM_TOP = 2,     // 1 s
    TRANSITION_ZOOM_POINT = 3,   // about Start's point, 1 s
    TRANSITION_SPIN_GROW = 4,    // 1 s
    TRANSITION_SPIN_SHRINK = 5,  // 1 s
    TRANSITION_COLOR = 6,        // 0.5 s into Start's colour, 0.5 s out of it
    TRANSITION_BUBBLES = 7,      // rows fade bottom first under a rising sweep of bubbles, about 2.2 s
    TRANSITION_ROWS = 8,         // rows vanish top first, 1 s
    TRANSITION_WAVE = 9,         // the picture waves and fades, 1 s
};

class cTransition {
public:
    static constexpr int kWidth = 1024, kHeight = 768;
    static constexpr int kColumns = 33, kRows = 25;  // grid nodes, 32 px apart
    static constexpr float kCell = 32.0f;

    cTransition();
    cTransition(const cTransition&) = delete;
    cTransition& operator=(const cTransition&) = delete;
    ~cTransition();

    // Asks for the next capture. A request without a capture stays pending.
    void RequestCapture();
    // When a capture was asked for: drawing goes into the capture target,
    // whose depth is cleared (the screens drawn next cover its pixels).
    bool BeginCapture();
    // Ends the drawing BeginCapture began and clears the request.
    void EndCapture();

    // A kind outside 1 to 9 starts nothing. (x, y) is TRANSITION_ZOOM_POINT's
    // point, colour (0xAARRGGBB, alpha ignored) TRANSITION_COLOR's. A start
    // while one runs replaces it at once.
    void Start(int kind, float speed, float x, float y, int32_t colour);
    // The bubbles every frame (they rise on after a transition), then the
    // running kind's step.
    void Update(float dt);
    // The running kind over the screens, then the bubbles.
    void Draw();

    // Read by every screen: no input while it is set.
    bool running = false;

    // The state, for the application and tests.
    int Kind() const { return kind_; }
    float Progress() const { return progress_; }
    int Alpha() const { return alpha_; }
    bool CaptureRequested() const { return captureRequested_; }
    DrawTarget* Target() const { return target_; }
    const druxGridMesh& Grid() const { return grid_; }
    const druxParticleEffect& Bubbles() const { return *bubbles_; }

private:
    void ResetGrid();
    void SetRowAlpha(int row, int alpha);
    void StepFade(float dt);
    void StepBubbles(float dt);
    void StepRows(float dt);
    void StepWave(float dt);
    void Stop() { running = false; }

    c_DRUX* platform_;
    DrawTarget* target_ = nullptr;
    std::unique_ptr<druxSprite> captured_;
    bool captureRequested_ = false;
    int kind_ = TRANSITION_FADE;
    float speed_ = 1.0f;
    float pointX_ = 0.0f, pointY_ = 0.0f;  // TRANSITION_ZOOM_POINT's
    std::unique_ptr<druxSprite> colourSprite_;
    int alpha_ = 0;  // 0-255, the captured picture's opacity
    float progress_ = 0.0f;
    druxGridMesh grid_{kColumns, kRows};
    float sweepSpan_ = 1.0f;
    float sweep_ = 0.0f;  // 1 down to 0 for the grid kinds
    float waveAmplitude_ = 0.0f;
    TextureHandle bubbleTexture_ = nullptr;
    std::unique_ptr<druxAnimation> bubbleAnimation_;
    std::unique_ptr<druxParticleEffect> bubbles_;
};

// The one transition, made by the application's start-up.
extern cTransition* gTransition;
