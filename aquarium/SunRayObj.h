// Five sun rays fanning down from above the scene; each flares up now and
// then for about six seconds. In front of everything else.
#pragma once

#include "aquarium/AquaObj.h"
#include "engine/core/TickTimer.h"

class druxSprite;

class SunRayObj : public AquaObj {
public:
    static constexpr int kRays = 5;

    SunRayObj(float x, float angleDegrees);

    void Draw() override;
    void Update(float dt, AquaList& scene) override;
    druxVector3 Position() const override { return {0.0f, 0.0f, -1000.0f}; }

    struct Ray {
        float phase = 0.0f;  // radians, 0 to pi while the ray flares
        TickTimer timer;
        bool active = false;
    };

    druxSprite* sprite;  // shared "sunlight"; null without one
    Ray rays[kRays];
    float baseX;
    float baseAngle;  // degrees
};
