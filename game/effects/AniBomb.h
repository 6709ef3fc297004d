// The bomb blast: three rings and three coloured glows that swell and fade
// out in 0.4 s.
#pragma once

#include <memory>

#include "game/effects/cjAnim.h"

class druxSprite;

class AniBomb : public cjAnim {
public:
    AniBomb(float x, float y);
    ~AniBomb() override;

    void Draw() override;
    bool Update(float dt) override;

    float Size() const { return size_; }

private:
    std::unique_ptr<druxSprite> wave_;  // "bombwave"
    std::unique_ptr<druxSprite> glow_;  // "bombglow"
    float x_, y_;
    float life_ = 1.0f;
    float size_;
};
