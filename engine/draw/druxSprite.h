// The textured quad everything 2-D draws: a pixel rectangle of a texture, a
// hot spot, a blend mode, per-corner colour and depth, and flips.
//
// Texture coordinates divide by the texture's surface size (which the
// renderer pads to powers of two), so a sprite shows exactly the pixels of
// its source rectangle whatever the padding.
#pragma once

#include <cstdint>

#include "engine/core/druxBasic.h"
#include "engine/core/druxBounds.h"
#include "engine/platform/DrawRecords.h"

class druxSprite : public druxBasic {
public:
    // Does not own the texture.
    druxSprite(TextureHandle texture, float x, float y, float w, float h);
    // Loads the file and owns the texture.
    druxSprite(const char* fileName, float x, float y, float w, float h);
    // The whole image (its size as loaded) from (x, y); owns the texture.
    druxSprite(const char* fileName, float x, float y);
    // A copy never owns the texture: only the sprite that loaded it
    // releases it.
    druxSprite(const druxSprite& other);
    druxSprite& operator=(const druxSprite& other);
    ~druxSprite() override;

    void DrawAt(float x, float y);
    // scaleY 0 means scaleY = scaleX. The sprite turns about its hot spot.
    void DrawTransformed(float x, float y, float angle, float scaleX, float scaleY = 0.0f);
    // The hot spot is not used.
    void DrawStretched(float x1, float y1, float x2, float y2);
    // The corners DrawTransformed would draw (scaleY used as given).
    void TransformedBounds(float x, float y, float angle, float scaleX, float scaleY, druxBounds& out) const;

    // The hot spot follows the flips as they stood before the call (see the
    // .cpp); dialogs and the heroine place their pictures by that rule.
    void ApplyFlip(bool flipX, bool flipY, bool flipHotSpot);
    // Keeps the same pixel rectangle shown on a texture of another size.
    void ChangeTexture(TextureHandle texture);
    // With resize false the region is shown in the sprite's old size.
    void SetSourceRect(float x, float y, float w, float h, bool resize);
    // corner 0-3, or -1 for all four.
    void SetTint(uint32_t argb, int corner = -1);
    void SetDepth(float z, int corner = -1);

    TextureHandle Texture() const { return quad.texture; }

    // Plain fields, read and set by users directly.
    QuadRecord quad;  // corners top-left, top-right, bottom-right, bottom-left
    float srcX = 0, srcY = 0;
    float w = 0, h = 0;
    float texWidth = 1, texHeight = 1;  // surface size; 1 x 1 without texture
    float hotX = 0, hotY = 0;
    bool flipX = false, flipY = false;
    bool flipHotSpot = false;
    bool ownsTexture = false;

protected:
    // Corner texture coordinates of the pixel region, unflipped.
    void SetCoordinates(float x, float y, float w, float h);
    // The surface size of a texture; 1 for none or for an unreadable size,
    // so coordinates never divide by zero.
    float SurfaceWidth(TextureHandle texture) const;
    float SurfaceHeight(TextureHandle texture) const;

private:
    void Init(TextureHandle texture, float x, float y, float w, float h);
    void CornerOffsets(float scaleX, float scaleY, float dx[4], float dy[4]) const;
};
