// The level-start banner: an "attention" picture rises from below the
// screen with bubbles and holds; then a glowing "go" swings in, wobbles,
// settles and fades. State 2 lasts exactly one update, the moment "go"
// comes in (the level screen starts the music on it).
//
// States: 0 idle, then 1, 4 rising, 5 holding, 2, 6 swinging in,
// 7 wobbling, 8 settling, 9 fading, 3, and idle again.
#pragma once

#include <memory>

#include "engine/core/druxBasic.h"

class druxParticleEffect;
class druxSprite;

class cMessageGo : public druxBasic {
public:
    cMessageGo();
    ~cMessageGo() override;
    cMessageGo(const cMessageGo&) = delete;
    cMessageGo& operator=(const cMessageGo&) = delete;

    // From state 1, also during a run.
    void Start() { state_ = 1; }
    int State() const { return state_; }
    void Update(float dt);
    void Draw();

    float AttentionY() const { return attentionY_; }
    float GoAlpha() const { return goAlpha_; }

private:
    void FadeAttention(float dt);

    std::unique_ptr<druxSprite> go_;
    std::unique_ptr<druxSprite> attention_;
    std::unique_ptr<druxParticleEffect> bubbles_;
    int state_ = 0;
    float pulsePhase_ = 0.0f;  // radians
    float motion_ = 0.0f;      // a speed while rising, a timer while holding, the swing while wobbling
    float goX_ = 512.0f, goY_ = 300.0f;
    float goAlpha_ = 0.0f;
    float goAngle_ = 0.0f;
    float goScale_ = 1.0f;
    float goSwing_ = 0.0f;  // added to the go scale
    float attentionX_ = 512.0f, attentionY_ = 300.0f;
    float attentionAlpha_ = 0.0f;
    float attentionScale_ = 0.0f;
    float pulse_ = 0.0f;  // added to the attention scale
};
