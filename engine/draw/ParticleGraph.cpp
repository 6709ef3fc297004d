/*
 * Runs the emitter's place in number and colour graphs, adding a share of the current segment's
 * change each frame. Reset puts the running state on point 0 and has to follow a change of the
 * points, since StepEmitter only continues from the state it finds. Taking the point's own value
 * at each segment change drops the rounding error gathered so far.
 */
#include "engine/draw/ParticleGraph.h"

void GraphRecord::Clear() {
    for (GraphPoint& p : points) p = {0.0f, 0.0f};
    count = 1;
    perParticle = 0;
    Reset();
}

float GraphRecord::SlopeAt(int s) const {
    if (s < 0 || s + 1 >= count) return 0.0f;
    return GraphPerSecond(points[s + 1].value - points[s].value, points[s + 1].time - points[s].time, 1.0f);
}

void GraphRecord::Reset() {
    segment = 0;
    value = points[0].value;
    slope = SlopeAt(0);
}

void GraphRecord::StepEmitter(float age, float duration, float dt) {
    if (count < 2) return;
    // At most one segment is passed per call, so after a long frame the graph catches up over the
    // next ones.
    if (segment < count - 1 && age >= points[segment + 1].time * duration) {
        ++segment;
        value = points[segment].value;
        slope = SlopeAt(segment);
    }
    // From 0 to 10 over times 0 to 0.5 the slope is 20; a duration of 4 s makes that 5 per second,
    // reaching 10 at 2 s.
    if (segment < count - 1 && duration != 0.0f) value += dt * slope / duration;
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
        // Unlike the number graph, the colour shows the point itself for this frame and moves on
        // in the next call.
        return;
    }
    if (segment >= count - 1) return;
    const ColourPoint& from = points[segment];
    const ColourPoint& to = points[segment + 1];
    float* channels[3] = {&red, &green, &blue};
    for (int c = 0; c < 3; ++c) {
        const float change = Channel(to.colour, kColourShifts[c]) - Channel(from.colour, kColourShifts[c]);
        *channels[c] += dt * GraphPerSecond(change, to.time - from.time, duration);
    }
}

