// An invisible frame that carries its children: it moves, scales and fades
// by one of six motions and sends up a burst of bubbles when it drops in.
// The children place themselves relative to its rect's top-left, scaled by
// its scale, take its visibility, and (pictures only) its alpha.
//
// A window is visible while its rect overlaps the logical screen; it is
// disabled, and its children with it, while a motion runs.
#pragma once

#include <memory>

#include "engine/gui/druxGUIObject.h"

class druxAnimation;
class druxParticleEffect;

// The motions of StartMotion; a and b are its two parameters.
enum : int {
    WINDOW_MOTION_MOVE = 1,       // straight to the target at 100 a px/s, landing within a
    WINDOW_MOTION_FADE_JUMP = 2,  // fades out at b per second, jumps, fades in at a per second
    WINDOW_MOTION_POP_IN = 3,     // grows at a per second past 1.2, shrinks back to 1 at b
    WINDOW_MOTION_POP_OUT = 4,    // grows at b per second past 1.2, shrinks to 0 at a
    WINDOW_MOTION_EASE = 5,       // eases toward the target while growing, stops where it stands past 1.15
    WINDOW_MOTION_DROP = 6,       // hops up and falls onto the target, wobbles; a and b unused
};

class GUIWindow : public druxGUIObject {
public:
    // Centred at (x, y), at rest, visible and enabled.
    GUIWindow(int id, float x, float y, float width, float height);
    ~GUIWindow() override;

    // Only the bubbles: the window has no picture of its own.
    void Draw() override;
    void Update(float dt) override;

    // Centre and target at (x, y) in whole pixels, at rest at full size and
    // opacity. Leaves enabled as it is.
    void PlaceAt(float x, float y);
    // Replaces a running motion at once. A kind outside 1-6 only disables
    // the window, which stays at rest.
    void StartMotion(float x, float y, int kind, float a, float b);

    float alpha = 1.0f;  // 0..1, for the pictures
    float scaleX = 1.0f, scaleY = 1.0f;
    float halfWidth, halfHeight;
    float targetX = 0.0f, targetY = 0.0f;
    float x = 0.0f, y = 0.0f;  // the centre
    int motion = 0;            // WINDOW_MOTION_*, 0 at rest
    int phase = 0;
    float a = 0.0f, b = 0.0f;  // the motion's parameters (the drop keeps its speed and wobble angle here)
    float wobble = 0.0f;
    std::unique_ptr<druxAnimation> bubblePicture;  // a copy; null when "bubbles" is not declared
    // Owned, from "bubbles4.qliv" with the picture above: a burst when the
    // window drops in. Large (its particle area is made once, here).
    std::unique_ptr<druxParticleEffect> bubbles;

private:
    void StepMove(float dt);
    void StepFadeJump(float dt);
    void StepPopIn(float dt);
    void StepPopOut(float dt);
    void StepEase(float dt);
    void StepDrop(float dt);
    // Shared by the two pop motions: grow by up past 1.2, then shrink by down.
    float StepPop(float dt, float up, float down);
    void EndMotion();
};
