// A flat shadow lying on the sea floor under a piece of scenery, drawn at
// its own size.
#pragma once

#include "aquarium/AquaObj.h"

class druxSprite;

class ShadowObj : public AquaObj {
public:
    ShadowObj(const char* spriteName, float x, float height, float depth);

    void Draw() override;
    druxVector3 Position() const override { return {x, y, z}; }
    AquaExtent Extent() const override;

    druxSprite* sprite;  // shared; null without a picture
    float x, y;
    float z;
    float depthScale;  // of its depth; kept, the shadow is drawn unscaled
};
