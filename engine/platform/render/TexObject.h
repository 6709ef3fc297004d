// The texture wrapper object the renderer hands out for CreateTexObject and
// LoadTexObject. It stays valid until ReleaseTexObject even when the device
// goes first; its texture is then gone (null) and locks give null.
#pragma once

#include "engine/platform/DRUX_TEX.h"

class Renderer;

class DRUX_TEX_Impl final : public DRUX_TEX {
public:
    DRUX_TEX_Impl(Renderer& renderer, TextureHandle texture, int surfaceW, int surfaceH, int imageW, int imageH)
        : renderer_(renderer),
          texture_(texture),
          surfaceW_(surfaceW),
          surfaceH_(surfaceH),
          imageW_(imageW),
          imageH_(imageH) {}
    ~DRUX_TEX_Impl() = default;

    int Width(bool asLoaded) override { return asLoaded ? imageW_ : surfaceW_; }
    int Height(bool asLoaded) override { return asLoaded ? imageH_ : surfaceH_; }
    TextureHandle Direct3DTexture() override { return texture_; }
    uint32_t* LockPixels(bool readOnly, int x, int y, int w, int h) override;
    void UnlockPixels() override;

    void Forget() { texture_ = nullptr; }

private:
    Renderer& renderer_;
    TextureHandle texture_;
    int surfaceW_, surfaceH_, imageW_, imageH_;
};
