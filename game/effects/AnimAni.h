// A one-shot animation played once where it was started (the shine of a
// found move). Finished after its last frame; at once without a picture.
#pragma once

#include <memory>

#include "game/effects/cjAnim.h"

class druxAnimation;

class AnimAni : public cjAnim {
public:
    AnimAni(const druxAnimation* source, float x, float y, float scale);
    ~AnimAni() override;

    void Draw() override;
    bool Update(float dt) override;

private:
    std::unique_ptr<druxAnimation> anim_;
    float x_, y_, scale_;
};
