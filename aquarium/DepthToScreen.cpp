#include "aquarium/DepthToScreen.h"

#include <cmath>
#include <limits>

float gAquariumScale = 1100.0f;

float DepthToScreen(float height, float depth, float* depthScale) {
    // k is a float on purpose: screen positions match to the last bit.
    const float k = 384.0f / gAquariumScale;
    if (depthScale) *depthScale = 1.2f / ((depth + 768.0f) / 768.0f);
    return 768.0f - (k * height + k * depth);
}

float DepthFromFile(float depth) { return depth < -767.0f ? -767.0f : depth; }

float DepthSortKey(float depth) { return std::isnan(depth) ? std::numeric_limits<float>::infinity() : depth; }
