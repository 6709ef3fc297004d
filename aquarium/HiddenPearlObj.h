// A hidden pearl found on the board: it grows out of its cell in a
// circling glow, sinks to the sea floor trailing bubbles, and rests there
// until the heroine fetches it (she moves it and sets finished).
#pragma once

#include <memory>

#include "aquarium/FalloutStates.h"
#include "aquarium/TreasureObj.h"

class druxParticleEffect;
class druxSprite;

class HiddenPearlObj : public TreasureObj {
public:
    HiddenPearlObj(float x, float y, float depth);
    ~HiddenPearlObj() override;

    bool WaitsForHeroine() const override { return state == HIDDENPEARL_STATE_REST; }
    void Draw() override;
    void DrawShadow() override;
    void Update(float dt, AquaList& scene) override;

    float offsetX = 0.0f, offsetY = 0.0f;  // where the pearl is drawn from (x, y)
    float scale = 0.1f;
    float targetScale;
    float glowAlpha = 0.0f;

private:
    float Floor() const;

    std::unique_ptr<druxSprite> pearl_;  // "HiddenPearl1" to "HiddenPearl5"
    std::unique_ptr<druxSprite> glow_;   // "RayGlow"
    druxSprite* shadow_;                 // "fish_shadow", shared
    float glowAngle_;
    float spin_;
    float fall_;  // px/s
    float radius_ = 0.0f;
    float drift_;  // px/s
    std::unique_ptr<druxParticleEffect> bubbles_;
};
