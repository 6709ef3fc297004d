// A piece that shows its own copy of a named animation, with three short
// effects: a wobble (the idle hint), a glow (under the mouse) and an appear
// zoom (a new piece). Draw advances the effects by the last update's dt, so
// a piece that is drawn but never updated (an icon) keeps them still.
#pragma once

#include <memory>

#include "game/pieces/cGameObj.h"

class druxAnimation;

class cGO_ObjAni : public cGameObj {
public:
    // How the copy starts: as the shared animation stands, playing, or
    // playing from a random frame (so that neighbours of one kind do not
    // move in step).
    enum class Start { AsShared, Playing, PlayingRandomFrame };

    // An animation the resource scripts do not declare leaves the piece
    // without one: it draws nothing and the start steps skip it.
    cGO_ObjAni(int kind, const char* animationName, Start start);
    ~cGO_ObjAni() override;

    void Update(float dt) override;
    void Draw(float offsetX, float offsetY) override;
    void DrawScaled(float offsetX, float offsetY, float scale) override;
    void StartEffect(int effect) override;
    virtual druxAnimation* Animation() const { return animation.get(); }

    std::unique_ptr<druxAnimation> animation;
    float wobbleTime = 0.0f;
    float wobbleTurn = 0.0f;
    float wobblePhase = 0.0f;
    float glowScale = 1.5f;  // 1.5: no glow
    float zoomScale = 1.0f;  // 1.0: no zoom
    float lastDt = 0.0f;

protected:
    // Runs the wobble's terms for one drawn frame; gives the draw offset
    // and the angle.
    void WobbleStep(float* dx, float* dy, float* angle);
};
