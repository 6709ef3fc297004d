// The particle formats the generator writes: QLIV effect files (versions 10
// and 11), the spline path files of their motion mode 4, and the 128-byte
// ".psi" emitter records. Written field by field, independently of the
// engine's readers, so that tests reading them back check both.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace contentgen {

// One parameter graph: {value, time} points, time a fraction of the
// emitter's duration or of a particle's life. Graph 18's values are
// 0x00RRGGBB colours.
struct QlivGraph {
    bool perParticle = false;
    std::vector<std::pair<double, double>> points;
};

struct QlivEffect {
    static constexpr int kGraphs = 32;
    static constexpr int kColourGraph = 18;

    int version = 11;
    int blend = 2;  // DRUX_BLENDBIT_*: 2 alpha blending, 0 additive
    int firstFrame = 0;
    bool neverExpire = false;
    float duration = 1.0f;  // -1 endless
    bool loop = false;
    int maxParticles = 100;
    int spawn = 0;   // 0 ring, 1 box, 2 mask
    int motion = 0;  // 0 none, 1 circle, 2 offset, 3 image path, 4 spline
    int steps = 0;
    QlivGraph graphs[kGraphs + 1];  // by graph number, 1 to 32
    std::string maskName, pathName;

    // One point: the value for the emitter's whole run.
    QlivEffect& Constant(int graph, double value);
    // Points over the emitter's duration, or over each particle's life.
    QlivEffect& Points(int graph, std::vector<std::pair<double, double>> points, bool perParticle);
};

// Version 10 leaves out the steps byte and the blocks of graphs 14 and 28,
// and stores points as pairs of doubles.
std::vector<uint8_t> EncodeQliv(const QlivEffect& effect);

struct SplinePath {
    uint32_t samplesPerSegment = 24;
    bool closed = false;
    float originX = 0.0f, originY = 0.0f;
    std::vector<std::pair<int32_t, int32_t>> points;
};
std::vector<uint8_t> EncodeSplinePath(const SplinePath& path);

// A ".psi" emitter. Colours are red, green, blue, alpha in 0 to 1; a
// negative start red draws with the sprite's own colour.
struct PsiEmitter {
    int32_t rate = 0;
    float lifetime = 0, lifeMin = 0, lifeMax = 0;
    float direction = 0, spread = 0;
    bool relative = false;
    float speedMin = 0, speedMax = 0;
    float gravityMin = 0, gravityMax = 0;
    float radialMin = 0, radialMax = 0;
    float tangentialMin = 0, tangentialMax = 0;
    float sizeStart = 0, sizeEnd = 0, sizeVariation = 0;
    float spinStart = 0, spinEnd = 0, spinVariation = 0;
    float colourStart[4] = {}, colourEnd[4] = {};
    float colourVariation = 0, alphaVariation = 0;
};
constexpr size_t kPsiFileSize = 128;
std::vector<uint8_t> EncodePsi(const PsiEmitter& emitter);

}  // namespace contentgen
