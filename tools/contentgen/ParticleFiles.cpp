/*
 * Turns effect, path and emitter descriptions into file bytes. Each encoder chains calls on a
 * Bytes object, and since nothing but the values is stored, the order of the calls is the file
 * layout.
 */
#include "tools/contentgen/ParticleFiles.h"

#include <bit>

namespace contentgen {

namespace {

// Little-endian fields appended one by one.
class Bytes {
public:
    Bytes& U8(int v) {
        out_.push_back(uint8_t(v));
        return *this;
    }
    // The low byte goes first and higher bits are dropped: 0x1234 becomes 34 12.
    Bytes& U16(int v) { return U8(v).U8(v >> 8); }
    Bytes& U32(uint32_t v) { return U16(int(v & 0xFFFF)).U16(int(v >> 16)); }
    Bytes& I32(int32_t v) { return U32(uint32_t(v)); }
    Bytes& F32(float v) { return U32(std::bit_cast<uint32_t>(v)); }
    Bytes& F64(double v) {
        const uint64_t u = std::bit_cast<uint64_t>(v);
        return U32(uint32_t(u)).U32(uint32_t(u >> 32));
    }
    Bytes& Tag(const char* tag) {
        for (; *tag; ++tag) U8(*tag);
        return *this;
    }
    // A length byte and the characters.
    Bytes& ShortString(const std::string& s) {
        // The length has one byte, so a string may have at most 255 characters.
        U8(int(s.size()));
        for (char c : s) U8(c);
        return *this;
    }
    // Moves the buffer out, so it has to be the last call.
    std::vector<uint8_t> Take() { return std::move(out_); }

private:
    std::vector<uint8_t> out_;
};

}  // namespace

QlivEffect& QlivEffect::Constant(int graph, double value) { return Points(graph, {{value, 0.0}}, false); }

// Replaces the graph's earlier points. The graph number must be 1 to 32; slot 0 exists but is not
// written.
QlivEffect& QlivEffect::Points(int graph, std::vector<std::pair<double, double>> points, bool perParticle) {
    graphs[graph].points = std::move(points);
    graphs[graph].perParticle = perParticle;
    return *this;
}

std::vector<uint8_t> EncodeQliv(const QlivEffect& e) {
    const bool old = e.version == 10;
    Bytes b;
    b.Tag("QLIV").U16(e.version).U8(e.blend).U16(e.firstFrame).U8(e.neverExpire).F32(e.duration).U8(e.loop);
    b.U16(e.maxParticles).U8(e.spawn).U8(e.motion);
    if (!old) b.U8(e.steps);
    for (int n = 1; n <= QlivEffect::kGraphs; ++n) {
        if (old && (n == 14 || n == 28)) continue;
        const QlivGraph& g = e.graphs[n];
        // The count is one byte, so a graph may have at most 255 points.
        b.U8(g.perParticle).U8(int(g.points.size()));
        for (const auto& [value, time] : g.points) {
            if (old) {
                b.F64(value).F64(time);
            } else {
                // A colour goes out as an integer, not as a float's bit pattern: red, 0xFF0000,
                // becomes 00 00 FF 00.
                if (n == QlivEffect::kColourGraph)
                    b.I32(int32_t(value));
                else
                    b.F32(float(value));
                b.F32(float(time));
            }
        }
    }
    b.ShortString(e.maskName).ShortString(e.pathName);
    return b.Take();
}

// The fixed part takes 13 bytes and each point 8, so three points give 37 bytes. No point count is
// written.
std::vector<uint8_t> EncodeSplinePath(const SplinePath& path) {
    Bytes b;
    b.U32(path.samplesPerSegment).U8(path.closed).F32(path.originX).F32(path.originY);
    for (const auto& [x, y] : path.points) b.I32(x).I32(y);
    return b.Take();
}

// The fields add up to kPsiFileSize: 28 bytes up to spread, 4 for the flag and its padding, and 24
// floats. Adding or removing one breaks that size.
std::vector<uint8_t> EncodePsi(const PsiEmitter& p) {
    Bytes b;
    b.U32(0).I32(p.rate).F32(p.lifetime).F32(p.lifeMin).F32(p.lifeMax).F32(p.direction).F32(p.spread);
    // Three zero bytes fill the flag up to four, so the floats after it start at offset 32.
    b.U8(p.relative).U8(0).U8(0).U8(0);
    b.F32(p.speedMin).F32(p.speedMax).F32(p.gravityMin).F32(p.gravityMax);
    b.F32(p.radialMin).F32(p.radialMax).F32(p.tangentialMin).F32(p.tangentialMax);
    b.F32(p.sizeStart).F32(p.sizeEnd).F32(p.sizeVariation).F32(p.spinStart).F32(p.spinEnd).F32(p.spinVariation);
    for (float c : p.colourStart) b.F32(c);
    for (float c : p.colourEnd) b.F32(c);
    b.F32(p.colourVariation).F32(p.alphaVariation);
    return b.Take();
}

}  // namespace contentgen
