/*
 * Decodes a vertex format code into a byte size and into the offsets a draw needs. Both results
 * add up the same attributes in the same fixed order, so a change to one must be made in the
 * other.
 */
#include "engine/platform/render/VertexFormat.h"

namespace {

constexpr unsigned kPositionMask = 0x400E;
constexpr unsigned kXyzw = 0x4002;

int PositionBytes(unsigned format) {
    switch (format & kPositionMask) {
        case 0x002: return 12;  // xyz
        case 0x004: return 16;  // xyz rhw
        case 0x006: return 16;  // xyz + 1 to 5 blend weights
        case 0x008: return 20;
        case 0x00A: return 24;
        case 0x00C: return 28;
        case 0x00E: return 32;
        case kXyzw: return 16;
        default: return 0;
    }
}

// Floats of texture coordinate set i: two unless the format says otherwise.
int TexCoordFloats(unsigned format, int i) {
    switch (format >> (16 + 2 * i) & 3) {
        case 1: return 3;
        case 2: return 4;
        case 3: return 1;
        default: return 2;
    }
}

// Capped at 8: a set takes two size bits from bit 16 up, so set 7 uses bits 30 and 31 and a ninth
// would shift past the word.
int TexCoordSets(unsigned format) {
    const int n = static_cast<int>(format >> 8 & 0xF);
    return n > 8 ? 8 : n;
}

}  // namespace

int VertexFormatSize(unsigned format) {
    const int position = PositionBytes(format);
    if (position == 0) return 0;
    int size = position;
    if (format & VERTEX_FORMAT_NORMAL) size += 12;
    if (format & VERTEX_FORMAT_PSIZE) size += 4;
    if (format & VERTEX_FORMAT_DIFFUSE) size += 4;
    if (format & VERTEX_FORMAT_SPECULAR) size += 4;
    for (int i = 0; i < TexCoordSets(format); ++i) size += 4 * TexCoordFloats(format, i);
    return size;
}

// Offsets accumulate past the attributes present: 0x142 gives colour at 12, texture coordinates at
// 16 and stride 24. On false, out is left untouched.
bool VertexFormatLayout(unsigned format, VertexLayout* out) {
    const int position = PositionBytes(format);
    if (position == 0 || (format & kPositionMask) == VERTEX_FORMAT_XYZRHW) return false;
    int at = position;
    if (format & VERTEX_FORMAT_NORMAL) at += 12;
    if (format & VERTEX_FORMAT_PSIZE) at += 4;
    out->colourOffset = (format & VERTEX_FORMAT_DIFFUSE) ? at : -1;
    if (format & VERTEX_FORMAT_DIFFUSE) at += 4;
    // Specular is not reported, but its four bytes still move the texture coordinates.
    if (format & VERTEX_FORMAT_SPECULAR) at += 4;
    // Only the first set is sampled, and only its first two coordinates.
    out->uvOffset = TexCoordSets(format) > 0 && TexCoordFloats(format, 0) >= 2 ? at : -1;
    out->stride = VertexFormatSize(format);
    return true;
}
