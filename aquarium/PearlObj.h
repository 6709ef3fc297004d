// A level's pearl on the map scene: it pops up with a hop and a glow, shows
// the level's name while the mouse is over it, and hands the level to the
// map when it is clicked. The map makes one per opened level after loading
// its scene; the pearls stay there until the next load (a vanished one
// invisibly).
#pragma once

#include <memory>

#include "aquarium/AquaObj.h"
#include "engine/platform/DrawRecords.h"

class cMap;
class druxAnimation;
class druxSprite;

enum : int {
    PEARL_STATE_APPEAR = 0,   // growing in with a hop
    PEARL_STATE_VANISH = 1,   // shrinking away while the glow fades
    PEARL_STATE_STILL = 2,    // at rest without glow or shadow, or gone after a vanish
    PEARL_STATE_SETTLE = 3,   // shrinking back from its overshoot
    PEARL_STATE_GLOWOUT = 4,  // its glow fades
};

class PearlObj : public AquaObj {
public:
    // scale multiplies the depth scale at its place; statusFrame is the frame
    // of "pearls" shown (the map passes the level's cup, 0-3).
    PearlObj(float x, float height, float depth, int levelIndex, float scale, int statusFrame, cMap* map);
    ~PearlObj() override;

    void Update(float dt, AquaList& scene) override;
    void Draw() override;
    druxVector3 Position() const override { return {x, y, z}; }

    void SetState(int newState);

    TextureHandle pearlTexture;  // "pearls": four 64 x 64 frames side by side
    TextureHandle glowTexture;   // "pearls_sel": twelve frames
    std::unique_ptr<druxAnimation> glow, pearl;
    float x, y, z;  // y on the screen
    float scale;
    float grow = 0.0f;  // 0 invisible, about 0.8 at rest
    float lift = 0.0f;  // the hop's height in pixels before scaling
    float fade = 0.0f;  // the glow's fade-out, 0..1
    int state = PEARL_STATE_APPEAR;
    bool hovered = false;
    float liftSpeed = 0.0f;
    int levelIndex;
    int statusFrame;
    cMap* map;  // not owned
    druxSprite* shadow;  // shared "fish_shadow"

private:
    void FadeGlow(float dt);
};
