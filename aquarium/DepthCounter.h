// Objects of one class placed at one depth still need distinct depths, or
// their drawing order would change from frame to frame. A class keeps one
// counter (static, 0 at program start) and takes each new object's depth
// from it.
#pragma once

struct DepthCounter {
    float value = 0.0f;

    // For objects made at a given depth (jellyfish, coins, piece bubbles,
    // found pearls): each later one lies 0.001 nearer, the counter starting
    // again once it has passed 1.
    float Next(float depth) {
        value += 0.001f;
        if (value > 1.0f) value = 0.0f;
        return depth - value;
    }

    // For found hidden-object items, which come to the front one after the
    // other: -100 minus the counter, which grows and is never reset.
    float NextFront() {
        const float z = -100.0f - value;
        value += 0.001f;
        return z;
    }
};
