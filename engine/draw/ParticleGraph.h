// The parameter graphs of a particle effect: up to 50 {value, time} points
// each, time a fraction of the emitter's duration or of a particle's life.
// Both evaluations are incremental, one compare and one add a frame: the
// emitter keeps its place and value in the graph, every particle keeps its
// own for the graphs it follows over its life.
#pragma once

#include <cstdint>

inline constexpr int kGraphPoints = 50;
inline constexpr int kGraphCount = 32;

// Graph numbers, in the order of the effect file.
enum : int {
    GRAPH_LIFE_MIN = 1,
    GRAPH_LIFE_MAX = 2,
    GRAPH_SPEED_LIFE = 3,
    GRAPH_GRAVITY_MIN = 4,
    GRAPH_GRAVITY_MAX = 5,
    GRAPH_GRAVITY_LIFE = 6,
    GRAPH_RADIAL_MIN = 7,
    GRAPH_RADIAL_MAX = 8,
    GRAPH_RADIAL_LIFE = 9,
    GRAPH_TANGENTIAL_MIN = 10,
    GRAPH_TANGENTIAL_MAX = 11,
    GRAPH_TANGENTIAL_LIFE = 12,
    GRAPH_SIZE = 13,
    GRAPH_SIZE_SCALE = 14,
    GRAPH_SIZE_VARIATION = 15,
    GRAPH_SPIN = 16,
    GRAPH_SPIN_VARIATION = 17,
    GRAPH_COLOUR = 18,  // a ColourGraphRecord
    GRAPH_ALPHA = 19,
    GRAPH_FRAME_RATE = 20,
    GRAPH_EMISSION_RATE = 21,
    GRAPH_DIRECTION = 22,
    GRAPH_SPREAD = 23,
    GRAPH_SPEED_MIN = 24,
    GRAPH_SPEED_MAX = 25,
    GRAPH_SHAPE_A = 26,
    GRAPH_SHAPE_B = 27,
    GRAPH_ARC = 28,
    GRAPH_MOTION_RADIUS_X = 29,
    GRAPH_MOTION_RADIUS_Y = 30,
    GRAPH_MOTION_ANGLE = 31,
    GRAPH_MOTION_SPEED = 32,
};

// The change over one segment spread over its time span (scaled by the
// duration or life). A span of 0 never divides: the value stays until the
// segment changes.
inline float GraphPerSecond(float change, float timeSpan, float scale) {
    const float span = timeSpan * scale;
    return span != 0.0f ? change / span : 0.0f;
}

// One point as the file stores it (version 11).
struct GraphPoint {
    float value;
    float time;
};
struct ColourPoint {
    int32_t colour;  // 0x00RRGGBB
    float time;
};
static_assert(sizeof(GraphPoint) == 8 && sizeof(ColourPoint) == 8);

struct GraphRecord {
    GraphPoint points[kGraphPoints] = {};
    uint8_t segment = 0;
    uint8_t count = 1;  // points in use, 1 to 50
    uint8_t perParticle = 0;
    float value = 0.0f;  // the emitter-time value
    float slope = 0.0f;  // its change per unit of time fraction in the segment

    // The single point (0, 0), not per particle.
    void Clear();
    // The emitter back to point 0.
    void Reset();
    // From point s to s + 1. Two points of one time give 0 (the value jumps
    // at the segment change) where the division would give infinity; so
    // does the last point, which has no next one.
    float SlopeAt(int s) const;
    // age: the emitter's age after this frame's increase; duration in
    // seconds.
    void StepEmitter(float age, float duration, float dt);
    // One particle's own segment s and value v, with its age after this
    // frame's increase and its life. start stands in for point s's value
    // while s is 0 when given: a particle born with a varied size or spin
    // still reaches point 1's value at point 1's time.
    void StepParticle(uint8_t& s, float& v, const float* firstStart, float age, float life, float dt) const;
};

struct ColourGraphRecord {
    ColourPoint points[kGraphPoints] = {};
    uint8_t segment = 0;
    uint8_t count = 1;
    uint8_t perParticle = 0;
    float red = 0.0f, green = 0.0f, blue = 0.0f;  // the emitter-time colour, 0 to 255

    void Clear();
    void Reset();
    void StepEmitter(float age, float duration, float dt);
    // rgb: a particle's red, green and blue in 0 to 255.
    void StepParticle(uint8_t& s, float rgb[3], float age, float life, float dt) const;
    // Channel shift 16 red, 8 green, 0 blue, as 0 to 255.
    static constexpr int kColourShifts[3] = {16, 8, 0};  // red, green, blue
    static float Channel(int32_t colour, int shift) {
        return static_cast<float>(static_cast<uint32_t>(colour) >> shift & 255u);
    }
};

// The per-particle steps run for every particle every frame: inline.

inline void GraphRecord::StepParticle(uint8_t& s, float& v, const float* firstStart, float age, float life,
                                      float dt) const {
    if (count < 2 || s >= count - 1) return;
    const GraphPoint& next = points[s + 1];
    if (next.time * life <= age) {
        ++s;
        v = points[s].value;
        return;
    }
    const float start = (s == 0 && firstStart) ? *firstStart : points[s].value;
    v += dt * GraphPerSecond(next.value - start, next.time - points[s].time, life);
}

inline void ColourGraphRecord::StepParticle(uint8_t& s, float rgb[3], float age, float life, float dt) const {
    if (count < 2 || s >= count - 1) return;
    const ColourPoint& to = points[s + 1];
    if (to.time * life <= age) {
        ++s;
        for (int c = 0; c < 3; ++c) rgb[c] = Channel(points[s].colour, kColourShifts[c]);
        return;
    }
    const ColourPoint& from = points[s];
    for (int c = 0; c < 3; ++c) {
        const float change = Channel(to.colour, kColourShifts[c]) - Channel(from.colour, kColourShifts[c]);
        rgb[c] += dt * GraphPerSecond(change, to.time - from.time, life);
    }
}
