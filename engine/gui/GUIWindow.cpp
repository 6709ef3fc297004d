/*
 * Runs a window's motions one step per frame. StartMotion records the target, the kind and its two
 * parameters and sets the opening alpha, scale and phase; Update then calls the step method of
 * that kind until it ends in EndMotion, which enables the window again. The fields a, b and phase
 * are shared by the motions and mean something different in each, so a step relies on StartMotion
 * having prepared them. After the step, Update derives rect and visible from the new centre and
 * scale.
 */
#include "engine/gui/GUIWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Point2.h"
#include "engine/draw/ParticleGraph.h"
#include "engine/draw/druxAnimation.h"
#include "engine/draw/druxParticleEffect.h"
#include "engine/resources/druxResMgr.h"

namespace {

constexpr druxBounds kLogicalScreen{0.0f, 0.0f, 1024.0f, 768.0f, false};

// The drop's hop: a vertical speed of 300 a px/s, a starting at -4 and
// growing by 30 a second (up at 1,200 px/s, about 80 px high, landing after
// about 0.27 s).
constexpr float kDropSpeedUnit = 300.0f;
constexpr float kDropStartSpeed = -4.0f;
constexpr float kDropGravity = 30.0f;
// The burst's spawn shape, in pixels.
constexpr float kBubbleShapeSize = 200.0f;

}  // namespace

GUIWindow::GUIWindow(int id_, float x_, float y_, float width, float height)
    : druxGUIObject(id_, true), halfWidth(width / 2.0f), halfHeight(height / 2.0f) {
    PlaceAt(x_, y_);
    if (druxAnimation* shared = gResMgr ? gResMgr->AnimationByName("bubbles") : nullptr) {
        // Copied because the hot spot, blend, tint and depth are changed below, which would
        // otherwise alter the shared animation for its other users.
        bubblePicture = std::make_unique<druxAnimation>(*shared);
        bubblePicture->hotX = 32.0f;
        bubblePicture->hotY = 32.0f;
        bubblePicture->quad.blend = 0;
        bubblePicture->SetTint(0xFFFFFFFFu);
        bubblePicture->SetDepth(0.0f);
    }
    // The effect gets a raw pointer, null when there is no picture. bubbles is declared after
    // bubblePicture and so destroyed before it, which keeps the picture alive as long as the
    // effect.
    bubbles = std::make_unique<druxParticleEffect>("bubbles4.qliv", bubblePicture.get());
}

// Out of line: the effect and the animation are complete types here.
GUIWindow::~GUIWindow() = default;

// Truncation goes toward zero: 10.7 gives 10 and -10.7 gives -10. rect and visible keep their old
// values until the next Update.
void GUIWindow::PlaceAt(float x_, float y_) {
    x = targetX = std::trunc(x_);
    y = targetY = std::trunc(y_);
    alpha = 1.0f;
    scaleX = scaleY = 1.0f;
    motion = phase = 0;
    a = b = 0.0f;
}

// Except for the drop, the centre stays where it is and the steps do the moving. MOVE and
// FADE_JUMP also keep the present scale, while the other kinds set their own.
void GUIWindow::StartMotion(float x_, float y_, int kind, float a_, float b_) {
    targetX = std::trunc(x_);
    targetY = std::trunc(y_);
    motion = kind;
    enabled = false;
    a = a_;
    b = b_;
    phase = 0;
    switch (kind) {
        case WINDOW_MOTION_MOVE:
            alpha = 1.0f;
            break;
        case WINDOW_MOTION_FADE_JUMP:
            alpha = 1.0f;
            // Phase -1 is the fade out, 1 the fade in after the jump.
            phase = -1;
            break;
        case WINDOW_MOTION_POP_IN:
            alpha = 0.0f;
            scaleX = scaleY = 0.0f;
            phase = 1;
            break;
        case WINDOW_MOTION_POP_OUT:
            alpha = 1.0f;
            scaleX = scaleY = 1.0f;
            phase = 1;
            break;
        // Growing from 0.5 past 1.15 at 2 a second takes about 0.33 s and shrinking back to 1 at 1
        // a second about 0.15 s, so the whole motion lasts just under half a second.
        case WINDOW_MOTION_EASE:
            alpha = 0.0f;
            scaleX = scaleY = 0.5f;
            phase = 1;
            break;
        case WINDOW_MOTION_DROP:
            // The centre must be set before StartEmittingAt below, so that the burst rises from
            // the landing place. phase stays 0, which makes the first StepDrop set up the hop.
            x = targetX;
            y = targetY;
            alpha = 0.0f;
            scaleX = scaleY = 0.0f;
            a = b = wobble = 0.0f;
            bubbles->SetGraphFirstValue(GRAPH_SHAPE_A, kBubbleShapeSize);
            bubbles->SetGraphFirstValue(GRAPH_SHAPE_B, kBubbleShapeSize);
            bubbles->StartEmittingAt(x, y);
            break;
        default:
            break;
    }
}

void GUIWindow::EndMotion() {
    motion = 0;
    enabled = true;
}

void GUIWindow::StepMove(float dt) {
    // MOVE reads a as both its speed (x 100 px/s) and its stop distance.
    Point2 p{x, y};
    // With a = 5 and dt = 0.01 the step is 5 px, and the window snaps to the target once it is
    // nearer than 5 px. a must be positive: at 0 the window neither moves nor passes this test,
    // and stays disabled.
    const float before = p.DistanceTo(targetX, targetY);
    if (before < a) {
        x = targetX;
        y = targetY;
        EndMotion();
        return;
    }
    // Along the heading, without landing on the target: a step longer than
    // the distance overshoots, as the motion always did.
    const float h = p.HeadingTo(targetX, targetY) * 0.017453292f;
    const float step = a * 100.0f * dt;
    // The heading is turned from degrees into radians above. With these signs 0 degrees moves the
    // window up the screen and 90 degrees to the left.
    x -= step * std::sin(h);
    y -= step * std::cos(h);
}

void GUIWindow::StepFadeJump(float dt) {
    if (phase == -1) {
        alpha -= b * dt;
        if (alpha <= 0.0f) {
            alpha = 0.0f;
            // The jump happens at alpha 0, so it is not seen; the fade in starts with the next
            // frame.
            x = targetX;
            y = targetY;
            phase = 1;
        }
    } else if (phase == 1) {
        alpha += a * dt;
        if (alpha >= 1.0f) {
            alpha = 1.0f;
            phase = 0;
            EndMotion();
        }
    }
}

// Returns the new scale so that each caller can test its own end. alpha follows the scale but is
// capped at 1, since the scale overshoots to 1.2.
float GUIWindow::StepPop(float dt, float up, float down) {
    const float s = phase == 1 ? scaleX + up * dt : scaleX - down * dt;
    scaleX = scaleY = s;
    alpha = std::min(s, 1.0f);
    if (phase == 1 && s > 1.2f) phase = -1;
    return s;
}

void GUIWindow::StepPopIn(float dt) {
    x = targetX;
    y = targetY;
    // The scale is below 1 during most of the growth too, so the phase test is what tells the way
    // back from the way up. With a = b = 4 the growth takes 0.3 s and the return 0.05 s.
    if (StepPop(dt, a, b) < 1.0f && phase == -1) {
        scaleX = scaleY = alpha = 1.0f;
        phase = 0;
        EndMotion();
    }
}

// The rates are swapped against StepPopIn: b grows, a shrinks. The target is not read, so the
// window closes where it stands.
void GUIWindow::StepPopOut(float dt) {
    if (StepPop(dt, b, a) < 0.0f && phase == -1) {
        scaleX = scaleY = alpha = 0.0f;
        phase = 0;
        EndMotion();
    }
}

void GUIWindow::StepEase(float dt) {
    Point2 p{x, y};
    const float distance = p.DistanceTo(targetX, targetY);
    // At 60 frames a second each step covers a sixth of the remaining distance. Such steps only
    // get nearer and nearer, hence the snap below one pixel.
    p.StepToward(10.0f * distance * dt, targetX, targetY);
    x = p.x;
    y = p.y;
    if (distance < 1.0f) {
        x = targetX;
        y = targetY;
    }
    if (phase == 1) {
        scaleX += 2.0f * dt;
        scaleY += 2.0f * dt;
        if (scaleX > 1.15f) {
            // Stops where it stands, possibly short of the target.
            phase = -1;
            // With the target on the centre, later steps have no distance left to cover. At 60
            // frames a second a window that began 100 px away stops about 2.6 px short.
            targetX = x;
            targetY = y;
        }
    } else {
        scaleX -= dt;
        scaleY -= dt;
    }
    alpha = std::clamp(alpha + 2.2f * dt, 0.0f, 1.0f);
    if (phase == -1 && scaleX <= 1.0f) {
        scaleX = scaleY = 1.0f;
        targetX = x;
        targetY = y;
        phase = 0;
        EndMotion();
    }
}

// Phase 0 sets the starting values, 1 is the hop and 2 the wobble after landing. a holds the
// vertical speed and b the wobble angle.
void GUIWindow::StepDrop(float dt) {
    switch (phase) {
        case 0:
            phase = 1;
            a = kDropStartSpeed;
            b = 0.0f;
            wobble = 0.0f;
            break;
        case 1:
            y += a * kDropSpeedUnit * dt;
            a += kDropGravity * dt;
            if (y > targetY) {
                phase = 2;
                x = targetX;
                y = targetY;
            }
            // Every frame of the hop, so the window lands with a wobble of
            // about 0.13 that dies away in about 0.09 s.
            wobble += 0.5f * dt;
            break;
        default:
            wobble -= 1.5f * dt;
            if (wobble < 0.0f) {
                wobble = 0.0f;
                EndMotion();
            }
            break;
    }
    // The angle turns faster the larger the wobble, and sine and cosine keep width and height a
    // quarter turn apart. Once wobble is cut to 0, both scales come out at exactly 1.
    b += 100.0f * wobble * dt;
    scaleX = 1.0f + wobble * std::sin(b);
    scaleY = 1.0f + wobble * std::cos(b);
    alpha = std::clamp(alpha + 3.0f * dt, 0.0f, 1.0f);
}

void GUIWindow::Update(float dt) {
    switch (motion) {
        case WINDOW_MOTION_MOVE: StepMove(dt); break;
        case WINDOW_MOTION_FADE_JUMP: StepFadeJump(dt); break;
        case WINDOW_MOTION_POP_IN: StepPopIn(dt); break;
        case WINDOW_MOTION_POP_OUT: StepPopOut(dt); break;
        case WINDOW_MOTION_EASE: StepEase(dt); break;
        case WINDOW_MOTION_DROP: StepDrop(dt); break;
        default: break;
    }
    // Computed after the step, so children updated later in the same frame see this frame's place.
    // A centre x of 512, half width 100 and scale 0.5 span 462 to 562.
    rect = {x - halfWidth * scaleX, y - halfHeight * scaleY, x + halfWidth * scaleX, y + halfHeight * scaleY, false};
    // Overwritten every frame, so a value set from outside lasts only until the next Update.
    visible = rect.Overlaps(kLogicalScreen);
    // Runs at rest too, so a burst plays out after the drop has ended.
    bubbles->Advance(dt);
}

void GUIWindow::Draw() { bubbles->Draw(); }
