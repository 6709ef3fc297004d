// A picture breaks into four quarters that fly apart, spin, shrink and
// fade. The fixed pattern sends the top quarters up and out and the bottom
// ones crossing; the random one scatters additive quarters.
#pragma once

#include <memory>

#include "game/effects/cjAnim.h"

class druxSprite;

class AnimSchism : public cjAnim {
public:
    AnimSchism(const druxSprite* source, float x, float y, float gravity, float fadeRate, bool fixedPattern);
    ~AnimSchism() override;

    void Draw() override;
    bool Update(float dt) override;

    struct Quarter {
        std::unique_ptr<druxSprite> sprite;  // on the source's texture; null without a source
        float x, y;
        float vy;  // hundreds of px/s
        float vx;  // px/s
        float angle = 0.0f;
        float life = 1.0f;
    };
    const Quarter& Part(int i) const { return quarters_[i]; }

private:
    Quarter quarters_[4];
    float gravity_;
    float fadeRate_;
};
