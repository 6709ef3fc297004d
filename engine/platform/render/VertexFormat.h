// Flexible vertex format codes: which attributes a caller's vertex holds, in
// their fixed order (position, blend weights, normal, point size, diffuse,
// specular, texture coordinates).
#pragma once

#include "engine/platform/sys/System.h"

enum : unsigned {
    VERTEX_FORMAT_XYZ = 0x002,
    VERTEX_FORMAT_XYZRHW = 0x004,
    VERTEX_FORMAT_NORMAL = 0x010,
    VERTEX_FORMAT_PSIZE = 0x020,
    VERTEX_FORMAT_DIFFUSE = 0x040,
    VERTEX_FORMAT_SPECULAR = 0x080,
    VERTEX_FORMAT_TEX1 = 0x100,
    // The batch's own vertex: xyz, diffuse, one texture coordinate pair.
    VERTEX_FORMAT_BATCH = VERTEX_FORMAT_XYZ | VERTEX_FORMAT_DIFFUSE | VERTEX_FORMAT_TEX1,
};

// Bytes per vertex; 0 for a code without a position.
int VertexFormatSize(unsigned format);
// The attributes the drawing device can use. False for vertices it cannot
// transform itself (pre-transformed positions, or none).
bool VertexFormatLayout(unsigned format, VertexLayout* out);
