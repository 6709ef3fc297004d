// Seaweed that sways above its foot (the sprite's hot spot): a wave runs up
// the plant, widest at the top row and still at the foot. Solid.
#pragma once

#include "aquarium/AquaObj.h"

class druxSprite;

class AlgaeObj : public AquaObj {
public:
    // amplitude: the sway of the top row, in pixels.
    AlgaeObj(const char* spriteName, float x, float height, float depth, float amplitude);

    void Draw() override;
    void Update(float dt, AquaList& scene) override;
    druxVector3 Position() const override { return {x, y, z}; }
    AquaExtent Extent() const override;

    druxSprite* sprite;  // shared; null without a picture
    float x, y;
    float z;
    float amplitude;
    float hotX = 0.0f, hotY = 0.0f;  // the sprite's, when the plant was made
    float phase = 0.0f;

private:
    // One unscaled piece of the sprite's texture, straight to the batch.
    void DrawPiece(float srcX, float srcY, float w, float h, float x, float y) const;
};
