/*
 * Passes pixel locks and unlocks on to the renderer while the texture exists, and otherwise does
 * nothing.
 */
#include "engine/platform/render/TexObject.h"

#include "engine/platform/render/Renderer.h"

uint32_t* DRUX_TEX_Impl::LockPixels(bool readOnly, int x, int y, int w, int h) {
    return texture_ ? renderer_.LockTexturePixels(texture_, readOnly, x, y, w, h) : nullptr;
}

void DRUX_TEX_Impl::UnlockPixels() {
    if (texture_) renderer_.UnlockTexturePixels(texture_);
}
