// What every drawable hands to the renderer.
#pragma once

#include <cstdint>

// A texture handle is an opaque pointer to one of the renderer's texture
// records; null means none. (TextureHandle)-1 is also read as none.
struct GpuTexture;
using TextureHandle = GpuTexture*;

inline bool IsNoTexture(TextureHandle t) {
    return t == nullptr || t == reinterpret_cast<TextureHandle>(intptr_t{-1});
}

// Position + diffuse colour + one texture coordinate pair: 24 bytes.
struct VertexRecord {
    float x, y, z;
    uint32_t colour;  // 0xAARRGGBB
    float u, v;
};
static_assert(sizeof(VertexRecord) == 24);

struct TriangleRecord {
    VertexRecord v[3];
    TextureHandle texture;
    int blend;
};

// Corners in drawing order, drawn as triangles 0-1-2 and 2-3-0.
struct QuadRecord {
    VertexRecord v[4];
    TextureHandle texture;
    int blend;
};

// Batch kinds: the value is the number of vertices per primitive.
enum : int {
    DRUX_PRIM_LINES = 2,
    DRUX_PRIM_TRIANGLES = 3,
    DRUX_PRIM_QUADS = 4,
};

// Blend modes are bit sets; the default everywhere is ALPHABLEND.
enum : int {
    DRUX_BLENDBIT_COLORADD = 1,
    DRUX_BLENDBIT_ALPHABLEND = 2,
    DRUX_BLENDBIT_ZWRITE = 4,
};
