// Texture wrapper objects (c_DRUX::CreateTexObject / LoadTexObject).
#pragma once

#include <cstdint>

#include "engine/platform/DrawRecords.h"

class DRUX_TEX {
public:
    // asLoaded: the image's own (or the requested) size; else the surface size.
    virtual int Width(bool asLoaded) = 0;
    virtual int Height(bool asLoaded) = 0;
    virtual TextureHandle Direct3DTexture() = 0;
    // As c_DRUX::LockTexturePixels: rows are surface width x 4 bytes apart.
    virtual uint32_t* LockPixels(bool readOnly, int x, int y, int w, int h) = 0;
    virtual void UnlockPixels() = 0;

protected:
    ~DRUX_TEX() = default;  // deleted only through c_DRUX::ReleaseTexObject
};
