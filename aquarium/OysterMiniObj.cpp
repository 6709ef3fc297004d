/*
 * Runs a shell through a state machine. Update advances the animations and the wobble, then calls
 * Step for the timed transitions and moves the hop; SetState takes requests from outside. OPEN and
 * CLOSE last a single Step, which starts the shell animation, and OPENING and CLOSING then wait
 * for it to stop. Draw and DrawShadow build place and size from the lift, appear, tilt and scale
 * left by the updates.
 */
#include "aquarium/OysterMiniObj.h"

#include <algorithm>
#include <cmath>

#include "aquarium/BubbleChipObj.h"
#include "aquarium/DepthToScreen.h"
#include "aquarium/SceneSound.h"
#include "aquarium/SceneTint.h"
#include "aquarium/cAquarium.h"
#include "engine/core/DebugKeys.h"
#include "engine/draw/FramePlayback.h"
#include "engine/draw/druxAnimation.h"
#include "engine/resources/OwnedCopy.h"

namespace {

constexpr int kKeyY = 89, kKeyI = 73;
constexpr float kHalfWidth = 56.0f, kTop = 35.0f, kBottom = 20.0f;
// The item sits this far above the shell's place, in unscaled pixels.
constexpr float kItemRise = 32.0f;

std::unique_ptr<druxAnimation> PlayingCopy(const druxAnimation* a) {
    std::unique_ptr<druxAnimation> copy = OwnedCopy(a);
    if (copy) copy->StartPlaying();
    return copy;
}

}  // namespace

OysterMiniObj::OysterMiniObj(int itemId_, float x_, float height, float depth, const druxAnimation* itemAnim)
    : AquaObj(AQUA_KIND_OYSTER_MINI),
      itemId(itemId_),
      x(x_),
      z(depth),
      item_(PlayingCopy(itemAnim)),
      shell_(OwnedAnimationCopy("oysterminiani")),
      body_(OwnedSpriteCopy("oystermini1")),
      shadow_(OwnedSpriteCopy("oystermini2")) {
    float depthScale = 1.0f;
    y = DepthToScreen(height, depth, &depthScale);
    scale = depthScale * 1.3f;
    // Computed from the resting place, so hop, tilt and growth do not move the hit area. At scale
    // 1.3 it reaches 72.8 pixels to each side, 45.5 up and 26 down.
    box = {x - kHalfWidth * scale, y - kTop * scale, x + kHalfWidth * scale, y + kBottom * scale, false};
    // APPEAR counts from here past 1 at 3 a second, so shells made together arrive after different
    // waits of about 0.17 to 0.33 s.
    timer = platform->NextRandomFloat(0.0f, 0.5f);
    if (shell_) {
        // Closed, whatever the shared animation was doing.
        shell_->play.playing = false;
        shell_->ShowFrame(0);
    }
    Tint(0.0f);
}

OysterMiniObj::~OysterMiniObj() = default;

AquaExtent OysterMiniObj::Extent() const { return {x - kHalfWidth * scale, x + kHalfWidth * scale, 50.0f * scale}; }

// The shadow peaks at alpha 155 and so stays translucent: a = 0.5 gives body and shell 127 and the
// shadow 77.
void OysterMiniObj::Tint(float a) {
    if (body_) body_->SetTint(WhiteTint(AlphaCount(a * 255.0f)));
    if (shell_) shell_->SetTint(WhiteTint(AlphaCount(a * 255.0f)));
    if (shadow_) shadow_->SetTint(WhiteTint(AlphaCount(a * 155.0f)));
}

void OysterMiniObj::SetState(int newState) {
    switch (newState) {
    case OYSTERMINI_STATE_LEAVE:
        // LEAVE uses the timer as a factor for its shrinking speed, so it has to start from 0.
        timer = 0.0f;
        liftSpeed = -1.5f;
        PlaySceneSound(platform, "10.ogg");
        state = newState;
        break;
    case OYSTERMINI_STATE_OPEN:
        if (state != OYSTERMINI_STATE_CLOSED) return;
        if (shell_) shell_->play.frameTime = 1.0f / 35.0f;
        state = newState;
        break;
    case OYSTERMINI_STATE_CLOSE:
        if (shell_) shell_->play.frameTime = 1.0f / 60.0f;
        state = newState;
        break;
    default: break;
    }
}

void OysterMiniObj::ReleaseItem() {
    released = true;
    // The bubble starts where Draw puts the fully shown item of a resting shell. Without an
    // aquarium the item still counts as released.
    if (gAquarium) gAquarium->AddObject(new BubbleChipObj(x, y - kItemRise * scale, z, item_.get()));
}

void OysterMiniObj::Step(float dt) {
    // A missing shell counts as stopped, so OPENING and CLOSING still come to an end.
    const bool shellStopped = !shell_ || !shell_->play.playing;
    switch (state) {
    case OYSTERMINI_STATE_APPEAR:
        timer += 3.0f * dt;
        if (timer > 1.0f) {
            appear = 0.0f;
            lift = 0.0f;
            state = OYSTERMINI_STATE_SHOW;
            timer = platform->NextRandomFloat(0.0f, 0.5f);
            // A negative speed raises the shell, because Update subtracts it from lift; the random
            // start varies the height of the hop.
            liftSpeed = platform->NextRandomFloat(-3.0f, -1.5f);
            PlaySceneSound(platform, "10.ogg");
        }
        break;
    case OYSTERMINI_STATE_SHOW:
        appear += 5.0f * dt;
        if (appear >= 1.0f) {
            appear = 1.0f;
            state = OYSTERMINI_STATE_CLOSED;
        }
        Tint(appear);
        break;
    case OYSTERMINI_STATE_LEAVE:
        // The growing timer speeds up the shrinking: appear falls from 1 to 0 in about 0.32 s,
        // before the timer ends the state at about 0.5 s. Body and shell keep their tint and go by
        // size alone.
        appear = std::max(0.0f, appear - 10.0f * dt * timer);
        if (shadow_) shadow_->SetTint(WhiteTint(AlphaCount(appear * 155.0f)));
        timer += 2.0f * dt;
        if (timer > 1.0f) {
            state = OYSTERMINI_STATE_GONE;
            timer = platform->NextRandomFloat(0.0f, 0.5f);
            finished = true;
        }
        break;
    case OYSTERMINI_STATE_CLOSED: {
        float mx = 0.0f, my = 0.0f;
        platform->MousePosition(&mx, &my);
        // Only the mouse's entry starts a wobble. hovered keeps its value through the other
        // states, so a mouse resting on the shell while it opens and closes starts no second one.
        if (!HitTest(mx, my)) {
            hovered = false;
        } else if (!hovered) {
            hovered = true;
            wobble = 10.0f;
        }
        break;
    }
    case OYSTERMINI_STATE_OPEN:
        if (shell_) {
            shell_->ApplyMode(0);
            shell_->StartPlaying();
        }
        state = OYSTERMINI_STATE_OPENING;
        PlaySceneSound(platform, "11.ogg");
        timer = 0.0f;
        break;
    case OYSTERMINI_STATE_OPENING:
        if (shellStopped) state = OYSTERMINI_STATE_OPENED;
        break;
    case OYSTERMINI_STATE_CLOSE:
        if (shell_) {
            shell_->ApplyMode(PLAY_REVERSE);
            shell_->StartPlaying();
        }
        state = OYSTERMINI_STATE_CLOSING;
        timer = 0.0f;
        break;
    case OYSTERMINI_STATE_CLOSING:
        if (shellStopped) state = OYSTERMINI_STATE_CLOSED;
        break;
    default: break;
    }
}

void OysterMiniObj::Update(float dt, AquaList&) {
    if (item_) item_->Advance(dt);
    // Advanced before Step, so that Step sees a shell that has just stopped in the same update.
    if (shell_) shell_->Advance(dt);
    if (wobble > 0.0f) {
        // wobble is the speed of the phase: it falls from 10 to 0 in a second, so the swing slows
        // down over about 5 radians. The phase is kept, and the next wobble continues without a
        // jump.
        wobble -= 10.0f * dt;
        wobblePhase += wobble * dt;
        tilt = 0.02f * std::sin(wobblePhase);
    }
    Step(dt);
    // The hop: a fixed step per update, as the shells have always hopped.
    liftSpeed += 10.0f * dt;
    // liftSpeed keeps growing while the shell rests, and the clamp holds it on the floor; a new
    // hop needs a negative speed set again.
    lift -= liftSpeed;
    if (lift < 0.0f) lift = 0.0f;
    if (DebugKeyWentDown(platform, kKeyY)) state = OYSTERMINI_STATE_APPEAR;
    if (DebugKeyWentDown(platform, kKeyI)) SetState(OYSTERMINI_STATE_CLOSE);
}

// Frames 0 to 2 hide the item, 3 to 6 let it grow (frame 4 gives 0.5) and later ones show it
// whole. Without a shell the frame counts as 0 and the item stays hidden.
float OysterMiniObj::ItemShown() const {
    static constexpr float kByFrame[] = {0.0f, 0.0f, 0.0f, 0.2f, 0.5f, 0.7f, 0.8f};
    const int frame = shell_ ? shell_->play.currentFrame : 0;
    return frame < 0 ? 0.0f : frame < 7 ? kByFrame[frame] : 1.0f;
}

void OysterMiniObj::Draw() {
    const float g = appear, s = scale;
    const float px = x, py = y - lift * s * g;
    if (body_) body_->DrawTransformed(px, py, tilt, s * g);
    if (shell_) shell_->DrawTransformed(px, py, tilt, s * g);
    if (released || !item_) return;
    const float k = ItemShown();
    // k scales both height and size, so the item grows out of the shell: k = 0.5 with no lift and
    // s * g = 1.3 draws it 20.8 pixels up at size 0.65.
    if (k > 0.0f) item_->DrawTransformed(x, y - k * (lift + kItemRise) * s * g, 0.0f, k * s * g);
}

void OysterMiniObj::DrawShadow() {
    // Uses y without lift or tilt, so the shadow stays on the floor during a hop.
    if (shadow_) shadow_->DrawTransformed(x, y, 0.0f, 1.04f * scale * appear);
}
