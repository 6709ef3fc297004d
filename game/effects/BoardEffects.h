// The effects the board rules start, with the constructors the board calls.
//
// STAND-IN for the presentation work: each effect here takes its arguments
// and finishes at its first update without drawing. The level presentation
// completes them (one file each) with their looks and timings; the board's
// calls stay as they are.
#pragma once

#include "engine/core/Point2.h"
#include "game/effects/cjAnim.h"

class druxAnimation;
class druxSprite;

class StandInEffect : public cjAnim {
public:
    void Draw() override {}
    bool Update(float) override { return true; }
};

// A one-shot animation (the shine "aniSijanie").
class AnimAni : public StandInEffect {
public:
    AnimAni(druxAnimation* /*source*/, float /*x*/, float /*y*/, float /*scale*/) {}
};

// A score pop-up that grows while turning, then rises and fades.
class SpriteSplash : public StandInEffect {
public:
    SpriteSplash(druxSprite* /*source*/, float /*x*/, float /*y*/, float /*riseSpeed*/, float /*growRate*/,
                 bool /*noSpin*/) {}
};

// A collected piece jumps off the board, spinning and fading.
class AnimJump : public StandInEffect {
public:
    AnimJump(druxAnimation* /*source*/, float /*x*/, float /*y*/) {}
};

// The same jump for a sprite (gold and ice).
class SpriteJump : public StandInEffect {
public:
    SpriteJump(druxSprite* /*source*/, float /*x*/, float /*y*/) {}
};

// A layer breaks into four flying quarters.
class AnimSchism : public StandInEffect {
public:
    AnimSchism(druxSprite* /*source*/, float /*x*/, float /*y*/, float /*gravity*/, float /*fadeRate*/,
               bool /*fixedPattern*/) {}
};

// The clock flies to the time bar.
class AniMoveTo : public StandInEffect {
public:
    AniMoveTo(druxAnimation* /*source*/, float /*x*/, float /*y*/, float /*targetX*/, float /*targetY*/) {}
};

// The bomb blast.
class AniBomb : public StandInEffect {
public:
    AniBomb(float /*x*/, float /*y*/) {}
};

// The lightning strike from a start point to the struck points (owned).
class AniLighting : public StandInEffect {
public:
    AniLighting(Point2* points, int /*count*/, float /*startX*/, float /*startY*/) { delete[] points; }
};
