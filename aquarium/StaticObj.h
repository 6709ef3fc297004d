// A still piece of scenery (rock, shell, plant) at its height and depth,
// drawn at its own scale. Solid: fish steer around it.
#pragma once

#include "aquarium/AquaObj.h"

class druxSprite;

class StaticObj : public AquaObj {
public:
    // The flip mirrors the shared sprite, so every piece with that sprite
    // name shows the flip of the one made last.
    StaticObj(const char* spriteName, float x, float height, float depth, float scale, bool flip);

    void Draw() override;
    druxVector3 Position() const override { return {x, y, z}; }
    AquaExtent Extent() const override;

    druxSprite* sprite;  // shared; null without a picture
    float x, y;  // screen position of the hot spot
    float z;
    float scale;
};
