// The cartoon crab puppet, put together from part sprites and animations:
// it blinks, scratches with its claws, now and then talks with a voice and
// a puff of bubbles from its mouth, and its pupils follow the mouse. The
// scene's crab and the match-3 board's crab piece both draw one.
//
// The parts are shared resources: a walk stopped by one crab stops for
// every crab. Missing parts are not drawn.
#pragma once

#include <memory>

#include "engine/core/TickTimer.h"
#include "engine/core/druxBasic.h"

class druxAnimation;
class druxPsiSystem;
class druxSprite;

class cCrab : public druxBasic {
public:
    cCrab();
    cCrab(const cCrab&) = delete;
    cCrab& operator=(const cCrab&) = delete;
    ~cCrab() override;

    // 0-255, on every part.
    void SetAlpha(int alpha);
    // 0 a short word, 1 a longer one with bubbles, 2 a laugh; others nothing.
    void Say(int kind);
    void Update(float dt);
    // The owner sets scale first.
    void Draw(float x, float y);

    float x = 0.0f, y = 0.0f;  // where it was last drawn
    // The fourteen parts, in this order, which SetAlpha walks.
    druxSprite* body;
    druxSprite* shell;
    druxSprite* pupil;
    druxSprite* eyes;
    druxAnimation* mouth;  // the current one of the three smiles
    druxAnimation* blink;
    druxAnimation* walk1;
    druxAnimation* walk2;
    druxAnimation* clawA;  // the current claw animations
    druxAnimation* clawB;
    druxAnimation* claws[4];  // "crab_claw1" to "crab_claw4"
    // Puffs from its mouth when it talks: "bubbles1.psi" with the sprite
    // "bubble", its colours, rate, lifetime and end size set here.
    std::unique_ptr<druxPsiSystem> bubbles;
    TickTimer blinkTimer, talkTimer, scratchTimer;
    float scale = 0.6f;

private:
    druxSprite* Part(int i) const;
};
