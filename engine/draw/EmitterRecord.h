// The whole description of a druxPsiSystem: the 128 bytes of a ".psi" file,
// little-endian, in this layout. Offset 0 once held the sprite in memory;
// the system keeps its sprite beside the record instead, so the slot and
// the reserved bytes are read and ignored.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/druxColour.h"

struct EmitterRecord {
    uint32_t spriteSlot;  // ignored
    int32_t rate;         // particles per second
    float lifetime;       // seconds; -1 endless
    float lifeMin, lifeMax;
    float direction;  // rad, 0 up, clockwise
    float spread;     // width of the random range of directions (rad)
    uint8_t relative;  // the direction turns with the emitter's motion
    uint8_t reserved[3];
    float speedMin, speedMax;              // px/s
    float gravityMin, gravityMax;          // px/s², positive down
    float radialMin, radialMax;            // px/s², away from the emitter
    float tangentialMin, tangentialMax;    // px/s²
    float sizeStart, sizeEnd, sizeVariation;  // scale of the sprite
    float spinStart, spinEnd, spinVariation;  // rad/s
    druxColour colourStart;  // a negative red draws with the sprite's colour and the particle's alpha
    druxColour colourEnd;
    float colourVariation;  // red, green and blue
    float alphaVariation;
};
static_assert(sizeof(druxColour) == 16);
static_assert(sizeof(EmitterRecord) == 128);
static_assert(offsetof(EmitterRecord, rate) == 4 && offsetof(EmitterRecord, relative) == 28);
static_assert(offsetof(EmitterRecord, speedMin) == 32 && offsetof(EmitterRecord, sizeStart) == 64);
static_assert(offsetof(EmitterRecord, colourStart) == 88 && offsetof(EmitterRecord, colourEnd) == 104);
static_assert(offsetof(EmitterRecord, colourVariation) == 120 && offsetof(EmitterRecord, alphaVariation) == 124);
