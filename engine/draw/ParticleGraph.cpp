#include "engine/draw/ParticleGraph.h"

namespace {

// The change over one segment spread over its time span (scaled by the
// duration or life). A span of 0 never divides: the value stays until the
// segment changes.
float PerSecond(float change, float timeSpan, float scale) {
    const float span = timeSpan * scale;
    return span != 0.0f ? change / span : 0.0f;
}

constexpr int kShifts[3] = {16, 8, 0};

}  // namespace

void GraphRecord::Clear() {
    for (GraphPoint& p : points) p = {0.0f, 0.0f};
    count = 1;
    perParticle = 0;
    Reset();
}

float GraphRecord::SlopeAt(int s) const {
    if (s < 0 || s + 1 >= count) return 0.0f;
    return PerSecond(points[s + 1].value - points[s].value, points[s + 1].time - points[s].time, 1.0f);
}

void GraphRecord::Reset() {
    segment = 0;
    value = points[0].value;
    slope = SlopeAt(0);
}

void GraphRecord::StepEmitter(float age, float duration, float dt) {
    if (count < 2) return;
    if (segment < count - 1 && age >= points[segment + 1].time * duration) {
        ++segment;
        value = points[segment].value;
        slope = SlopeAt(segment);
    }
    if (segment < count - 1 && duration != 0.0f) value += dt * slope / duration;
}

void GraphRecord::StepParticle(uint8_t& s, float& v, const float* firstStart, float age, float life,
                               float dt) const {
    if (count < 2 || s >= count - 1) return;
    const GraphPoint& next = points[s + 1];
    if (next.time * life <= age) {
        ++s;
        v = points[s].value;
        return;
    }
    const float start = (s == 0 && firstStart) ? *firstStart : points[s].value;
    v += dt * PerSecond(next.value - start, next.time - points[s].time, life);
}

void ColourGraphRecord::Clear() {
    for (ColourPoint& p : points) p = {0, 0.0f};
    count = 1;
    perParticle = 0;
    Reset();
}

void ColourGraphRecord::Reset() {
    segment = 0;
    red = Channel(points[0].colour, 16);
    green = Channel(points[0].colour, 8);
    blue = Channel(points[0].colour, 0);
}

void ColourGraphRecord::StepEmitter(float age, float duration, float dt) {
    if (count < 2) return;
    if (segment < count - 1 && age >= points[segment + 1].time * duration) {
        ++segment;
        red = Channel(points[segment].colour, 16);
        green = Channel(points[segment].colour, 8);
        blue = Channel(points[segment].colour, 0);
        return;
    }
    if (segment >= count - 1) return;
    const ColourPoint& from = points[segment];
    const ColourPoint& to = points[segment + 1];
    float* channels[3] = {&red, &green, &blue};
    for (int c = 0; c < 3; ++c) {
        const float change = Channel(to.colour, kShifts[c]) - Channel(from.colour, kShifts[c]);
        *channels[c] += dt * PerSecond(change, to.time - from.time, duration);
    }
}

void ColourGraphRecord::StepParticle(uint8_t& s, float rgb[3], float age, float life, float dt) const {
    if (count < 2 || s >= count - 1) return;
    const ColourPoint& to = points[s + 1];
    if (to.time * life <= age) {
        ++s;
        for (int c = 0; c < 3; ++c) rgb[c] = Channel(points[s].colour, kShifts[c]);
        return;
    }
    const ColourPoint& from = points[s];
    for (int c = 0; c < 3; ++c) {
        const float change = Channel(to.colour, kShifts[c]) - Channel(from.colour, kShifts[c]);
        rgb[c] += dt * PerSecond(change, to.time - from.time, life);
    }
}
