// What the match-3 board sends into the scene: a freed jellyfish, falling
// coins, rising shell chips, a hidden pearl, the key flying to the crab and
// the opened chest.
//
// STAND-IN for the presentation work: each object here takes its arguments
// and finishes at its first update without drawing, except that the chest
// keeps the state the level screen writes on a lost level. The level
// presentation completes them with their state machines and looks; the
// board's calls stay as they are.
#pragma once

#include "aquarium/TreasureObj.h"

class druxAnimation;

class StandInFallout : public AquaObj {
public:
    StandInFallout(int kind, float x, float y, float depth) : AquaObj(kind), position_{x, y, depth} {}
    void Draw() override {}
    void Update(float, AquaList&) override { finished_ = true; }
    bool IsFinished() const override { return finished_; }
    druxVector3 Position() const override { return position_; }

private:
    druxVector3 position_;
    bool finished_ = false;
};

class Meduse2Obj : public StandInFallout {
public:
    Meduse2Obj(float x, float y, float depth) : StandInFallout(AQUA_KIND_MEDUSE, x, y, depth) {}
};

class MonetObj : public StandInFallout {
public:
    MonetObj(float x, float y, float depth, druxAnimation* /*coins*/) : StandInFallout(AQUA_KIND_CHIP, x, y, depth) {}
};

class BubbleChipObj : public StandInFallout {
public:
    BubbleChipObj(float x, float y, float depth, druxAnimation* /*chip*/)
        : StandInFallout(AQUA_KIND_CHIP, x, y, depth) {}
};

class HiddenPearlObj : public TreasureObj {
public:
    HiddenPearlObj(float x, float y, float depth) : TreasureObj(x, y, depth) {}
    void Draw() override {}
    void Update(float, AquaList&) override { finished = true; }
};

class KeyObj : public StandInFallout {
public:
    KeyObj(float x, float y, float depth, float /*targetX*/, float /*targetY*/)
        : StandInFallout(AQUA_KIND_KEY, x, y, depth) {}
};

// The level screen sends the chest of a lost level to its state 5.
class SundukObj : public TreasureObj {
public:
    SundukObj(float x, float y, float depth) : TreasureObj(x, y, depth) {}
    void Draw() override {}
    void Update(float, AquaList&) override { finished = state == 5; }
};
