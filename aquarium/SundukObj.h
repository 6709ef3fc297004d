// A chest opened on the board: a key comes in from the screen's middle and
// unlocks it, it springs open, hops and falls to the sea floor, glows out,
// waits 2 s and fades away. The level screen sends it straight to its fade
// when the level is lost. Right of the screen's middle it is mirrored.
#pragma once

#include <memory>

#include "aquarium/FalloutStates.h"
#include "aquarium/TreasureObj.h"

class druxAnimation;
class druxSprite;

class SundukObj : public TreasureObj {
public:
    SundukObj(float x, float y, float depth);
    ~SundukObj() override;

    void Draw() override;
    void Update(float dt, AquaList& scene) override;

    float scale = 0.45f;
    float keyOffset;  // from the chest's x; 0 is home
    float glowAlpha = 0.0f;
    float alpha = 1.0f;

private:
    std::unique_ptr<druxAnimation> chest_;  // "sunduk": frame 1 closed, frame 0 open
    std::unique_ptr<druxAnimation> key_;    // "key"
    std::unique_ptr<druxSprite> glow_;      // "RayGlow"
    float glowAngle_;
    float wait_ = 0.0f;
    float fall_ = 0.0f;  // px per 1/80 s
};
