// What a QLIV effect file describes: the emitter's header fields, its 32
// parameter graphs and the names of its mask image and motion path.
//
// The file, little-endian: "QLIV", u16 version (10 or 11), u8 blend, i16
// first frame, u8 never-expire, f32 duration (-1 endless), u8 loop, i16
// maximum particles, u8 spawn shape, u8 motion mode, u8 steps (not in
// version 10); then one block per graph in graph-number order (version 10
// has none for GRAPH_SIZE_SCALE and GRAPH_ARC): u8 per-particle flag, u8
// point count n, n points ({f32 value, f32 time}, the value of GRAPH_COLOUR
// an i32 colour; version 10: {f64, f64}); then u8 length and the mask image
// name, u8 length and the path name.
#pragma once

#include <cstdint>

#include "engine/draw/ParticleGraph.h"

class druxFileReader;

// Spawn shapes: where around the emission point a particle is born.
enum : int {
    SPAWN_RING = 0,  // between the radii GRAPH_SHAPE_B and GRAPH_SHAPE_A, over GRAPH_ARC
    SPAWN_BOX = 1,   // GRAPH_SHAPE_A wide and GRAPH_SHAPE_B high
    SPAWN_MASK = 2,  // on an opaque pixel of the mask image, scaled and turned
};

// How the emitter moves by itself.
enum : int {
    EMITTER_MOTION_NONE = 0,
    EMITTER_MOTION_CIRCLE = 1,
    EMITTER_MOTION_OFFSET = 2,
    EMITTER_MOTION_IMAGE_PATH = 3,
    EMITTER_MOTION_SPLINE = 4,
};

inline constexpr int kEffectNameSize = 64;

struct ParticleEffectSettings {
    int16_t firstFrame = 0;
    uint8_t blend = 0;  // DRUX_BLENDBIT_* of the particle picture
    uint8_t neverExpire = 0;
    float duration = 0.0f;  // seconds; -1 endless
    uint8_t loop = 0;
    int16_t maxParticles = 0;
    uint8_t steps = 0;
    uint8_t spawn = 0;   // SPAWN_*
    uint8_t motion = 0;  // EMITTER_MOTION_*
    // By graph number (1 to 32); slot 0 and the slot of GRAPH_COLOUR stay
    // unused, the colour graph has a record of its own.
    GraphRecord graphs[kGraphCount + 1];
    ColourGraphRecord colour;
    char maskName[kEffectNameSize] = {};
    char pathName[kEffectNameSize] = {};

    // Every field 0, every graph the single point (0, 0), both names empty.
    void Clear();
    // Every graph's emitter-time state back to its first point.
    void ResetGraphs();
};

// Reads an effect file from its first byte into settings, which keep their
// values where a short file ends. False (settings untouched) without the
// magic "QLIV". A graph of more than 50 points keeps its first 50; a name
// keeps its first 63 characters. Any version but 10 and 11 reads no graph
// data: the names follow the header.
bool ReadParticleEffectFile(druxFileReader& reader, ParticleEffectSettings& settings);
