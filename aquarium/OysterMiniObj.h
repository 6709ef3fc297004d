// A small oyster of the memory game. It hops in, wobbles when the mouse
// enters it, opens to show the item inside and closes again, gives its item
// up as a rising bubble, and leaves. The game reads state and item id and
// drives it through SetState and ReleaseItem.
#pragma once

#include <memory>

#include "aquarium/AquaObj.h"
#include "engine/core/druxBounds.h"

class druxAnimation;
class druxSprite;

enum : int {
    OYSTERMINI_STATE_GONE = 0,
    OYSTERMINI_STATE_APPEAR = 1,  // waits a moment, then hops in
    OYSTERMINI_STATE_SHOW = 2,    // grows in
    OYSTERMINI_STATE_LEAVE = 3,   // shrinks away, then finished
    OYSTERMINI_STATE_CLOSED = 4,  // at rest; wobbles when the mouse enters
    OYSTERMINI_STATE_OPEN = 5,
    OYSTERMINI_STATE_OPENING = 6,
    OYSTERMINI_STATE_OPENED = 7,
    OYSTERMINI_STATE_CLOSE = 8,
    OYSTERMINI_STATE_CLOSING = 9,
};

class OysterMiniObj : public AquaObj {
public:
    // The item animation is copied and plays (null or undeclared: a shell
    // without a visible item). y and the scale come from height and depth.
    OysterMiniObj(int itemId, float x, float height, float depth, const druxAnimation* itemAnim);
    ~OysterMiniObj() override;

    void Draw() override;
    void DrawShadow() override;
    void Update(float dt, AquaList& scene) override;
    bool IsFinished() const override { return finished; }
    druxVector3 Position() const override { return {x, y, z}; }
    AquaExtent Extent() const override;

    // LEAVE, OPEN (only from CLOSED) and CLOSE; any other value is ignored.
    void SetState(int newState);
    bool HitTest(float px, float py) const { return box.Contains(px, py); }
    // The pairing key; -1 once the item is released.
    int GetItem() const { return released ? -1 : itemId; }
    // The item rises away in a bubble (added to gAquarium); the shell stays.
    void ReleaseItem();
    // How much of the item the shell's current frame shows, 0..1.
    float ItemShown() const;

    int itemId;
    float x, y, z;
    bool finished = false;
    int state = OYSTERMINI_STATE_APPEAR;
    druxBounds box;
    float scale;
    float tilt = 0.0f, wobblePhase = 0.0f, wobble = 0.0f;
    bool hovered = false;
    bool released = false;
    float appear = 0.0f;
    float lift = 0.0f;
    float timer;
    float liftSpeed = -2.6f;

    const druxAnimation* Shell() const { return shell_.get(); }

private:
    void Step(float dt);
    void Tint(float a);

    std::unique_ptr<druxAnimation> item_;
    std::unique_ptr<druxAnimation> shell_;  // "oysterminiani"
    std::unique_ptr<druxSprite> body_;      // "oystermini1"
    std::unique_ptr<druxSprite> shadow_;    // "oystermini2"
};
