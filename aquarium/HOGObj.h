// One item of a hidden-object level, placed in the scene by the game: it
// fades in and can be clicked while shown or hinted; found, it flies to the
// middle of the screen in a glow and fades away. A hint makes it glow over
// everything for 5 s. The game drives it by writing state (and hintTime).
#pragma once

#include <memory>

#include "aquarium/AquaObj.h"
#include "engine/core/druxBounds.h"

class druxSprite;

enum : int {
    HOGOBJ_STATE_SHOWN = 0,   // fading in, then still; clickable
    HOGOBJ_STATE_FOUND = 1,   // hit: comes to the front
    HOGOBJ_STATE_GLOW = 2,    // the glow comes up while it grows
    HOGOBJ_STATE_FADE = 3,    // glow and item fade together, then finished
    HOGOBJ_STATE_REMOVE = 4,  // a new level was read: fades out, then finished
    HOGOBJ_STATE_HINT = 5,    // glows on top for 5 s; clickable
};

class HOGObj : public AquaObj {
public:
    static constexpr float kHintSeconds = 5.0f;

    // The sprite is copied (null or undeclared: an item without a picture,
    // which no click can find); the name is cut to the field.
    HOGObj(float x, float y, float depth, float scale, const char* name, const druxSprite* sprite);
    ~HOGObj() override;

    void Draw() override;
    void Update(float dt, AquaList& scene) override;
    bool IsFinished() const override { return finished; }
    druxVector3 Position() const override { return {x, y, z}; }
    AquaExtent Extent() const override { return {box.x1, box.x2, box.y2 - box.y1}; }
    bool IsOnTop() const override { return state == HOGOBJ_STATE_HINT; }

    // Shown or hinted, and the point inside its picture's rectangle.
    bool HitTest(float px, float py) const;

    float x, y, z;
    bool finished = false;
    int state = HOGOBJ_STATE_SHOWN;
    char name[64] = {};
    druxBounds box;  // where the picture lies as placed, computed once
    float scale;
    float glowAngle1, glowAngle2;
    float glowAlpha = 0.0f;
    float alpha = 0.0f;
    float hintTime = 0.0f;

private:
    void Step(float dt);

    std::unique_ptr<druxSprite> item_;
    std::unique_ptr<druxSprite> glow_;  // "RayGlow"
};
