// The heroine: a swimming girl drawn from four file-described poses. Screens
// send her about with SwimTo; on her own she fetches the pearls the match-3
// game leaves resting on the floor, entering from alternate sides of the
// screen and carrying each one off at the other. Fish touching her turn
// away.
#pragma once

#include "aquarium/AquaObj.h"
#include "aquarium/EasedWalk.h"

class druxAnimZOT;
class druxSprite;
class TreasureObj;

enum : int {
    TAVRIL_STATE_IDLE = 0,  // after a trip, off screen: neither drawn nor moved
    TAVRIL_STATE_SWIM = 1,  // swimming to her target or resting at it
    TAVRIL_STATE_FETCH = 2,
    TAVRIL_STATE_PICKUP = 3,
    TAVRIL_STATE_CARRY = 4,
};

class TavrilObj : public AquaObj {
public:
    TavrilObj(float x, float height, float depth, float scale);

    void Draw() override;
    void DrawShadow() override;
    void Update(float dt, AquaList& scene) override;
    druxVector3 Position() const override { return {x, y, z}; }
    AquaExtent Extent() const override;

    // Places her there at rest.
    void SetPosition(float x, float height, float depth);
    void SwimTo(float x, float height, float depth);
    // More than 40 from her target (x, screen y and depth as one space).
    bool IsFarFromTarget() const;

    static constexpr int kPoses = 4;
    enum { POSE_SWIM = 0, POSE_APPROACH = 1, POSE_PICKUP = 2, POSE_CARRY = 3 };

    // Shared "venka0" to "venka3"; a missing one is null and not drawn.
    druxAnimZOT* poses[kPoses] = {};
    float hotX = 0.0f, hotY = 0.0f;  // of the swimming pose
    float bob = 0.0f;  // radians
    // Kept for the screens that set it; her swim always eases by
    // kSwimEase, whatever it holds.
    float easeFactor = kSwimEase;
    static constexpr float kSwimEase = 0.015f;
    float baseScale;
    float drawScale;
    float x = 0.0f, y = 0.0f, z = 0.0f;  // y on the screen
    EasedWalk walk;  // start and target, y on the screen
    // A point that follows her with a lag and sets her tilt.
    float trailX, trailY;
    float tilt = 0.0f;  // radians
    // The next trip comes from the right; each trip turns it over, so while
    // she is out it is set when she came from the left.
    bool nextFromRight = false;
    int state = TAVRIL_STATE_SWIM;
    TreasureObj* treasure = nullptr;  // not owned; it stays in the scene
    druxSprite* shadow;

private:
    void FindTreasure(AquaList& scene);
    void Swim(float dt);
    void Fetch(float dt);
    void PickUp(float dt);
    void Carry(float dt);
    // Moves the treasure toward her hand by rate x its distance x dt.
    void PullTreasure(float rate, float dt);
    void AdvancePose(int pose, float dt);
};
