/*
 * Decodes an effect file in one forward pass: header, graph blocks, then two names. Nothing in the
 * file gives the position of a block, so each part has to consume exactly its own bytes or all
 * that follows is misread. Both versions end in the same records, with version 10 points converted
 * as they are read. The points are loaded without restarting the graphs' running state;
 * ResetGraphs does that.
 */
#include "engine/draw/ParticleEffectFile.h"

#include <cstring>

#include "engine/core/TruncateToInt.h"
#include "engine/resources/druxFileReader.h"

namespace {

constexpr uint16_t kOldVersion = 10;
constexpr uint16_t kVersion = 11;

// Version 10 points are pairs of doubles; the colour's value is truncated
// toward zero.
struct OldPoint {
    double value = 0.0, time = 0.0;
};
static_assert(sizeof(OldPoint) == 16);

// What version 10 files leave out.
constexpr float kOldSizeScale = 1.0f;
constexpr float kOldArc = 6.2831855f;

// Reads n points of one block into points (at most kGraphPoints) and gives
// the count the graph keeps; the points past the record are skipped.
template <typename Point, typename FromOld>
uint8_t ReadPoints(druxFileReader& reader, uint16_t version, Point* points, FromOld fromOld) {
    uint8_t n = 0;
    reader.ReadValue(n);
    // With n = 60, 50 points are kept and 10 skipped: 80 bytes in version 11, 160 in version 10.
    const int kept = n < kGraphPoints ? n : kGraphPoints;
    for (int i = 0; i < kept; ++i) {
        if (version == kOldVersion) {
            OldPoint old;
            reader.ReadValue(old);
            points[i] = fromOld(old);
        } else {
            reader.ReadValue(points[i]);
        }
    }
    const uint32_t pointSize = version == kOldVersion ? sizeof(OldPoint) : sizeof(Point);
    reader.Skip(static_cast<uint32_t>(n - kept) * pointSize);
    // An empty block still counts one point, the (0, 0) left by the Clear before it, so a graph is
    // never without a point 0.
    return n == 0 ? 1 : static_cast<uint8_t>(kept);
}

// The emitter-time value and slope stay as Clear set them until Reset takes them from the points
// read here.
void ReadGraph(druxFileReader& reader, uint16_t version, GraphRecord& graph) {
    reader.ReadValue(graph.perParticle);
    graph.count = ReadPoints(reader, version, graph.points, [](const OldPoint& p) {
        return GraphPoint{static_cast<float>(p.value), static_cast<float>(p.time)};
    });
}

void ReadColourGraph(druxFileReader& reader, uint16_t version, ColourGraphRecord& graph) {
    reader.ReadValue(graph.perParticle);
    graph.count = ReadPoints(reader, version, graph.points, [](const OldPoint& p) {
        return ColourPoint{TruncateToInt(p.value), static_cast<float>(p.time)};
    });
}

// Reset copies the new point into the emitter-time value, so the graph gives the constant at once.
void SetConstant(GraphRecord& graph, float value) {
    graph.Clear();
    graph.points[0].value = value;
    graph.Reset();
}

void ReadName(druxFileReader& reader, char (&name)[kEffectNameSize]) {
    uint8_t length = 0;
    reader.ReadValue(length);
    // The last byte stays 0 as terminator: a length of 70 keeps 63 characters and skips 7.
    const uint32_t kept = length < kEffectNameSize - 1 ? length : kEffectNameSize - 1;
    std::memset(name, 0, sizeof name);
    reader.Read(name, kept);
    reader.Skip(length - kept);
}

}  // namespace

// The defaults are the cleared state: every graph the single point (0, 0).
void ParticleEffectSettings::Clear() { *this = ParticleEffectSettings(); }

void ParticleEffectSettings::ResetGraphs() {
    for (GraphRecord& g : graphs) g.Reset();
    colour.Reset();
}

bool ReadParticleEffectFile(druxFileReader& reader, ParticleEffectSettings& s) {
    char magic[4] = {};
    reader.Read(magic, sizeof magic);
    // The zeroed buffer makes a file shorter than the magic fail here, before any setting is
    // changed.
    if (std::memcmp(magic, "QLIV", 4) != 0) return false;

    uint16_t version = 0;
    reader.ReadValue(version);
    reader.ReadValue(s.blend);
    reader.ReadValue(s.firstFrame);
    reader.ReadValue(s.neverExpire);
    reader.ReadValue(s.duration);
    reader.ReadValue(s.loop);
    reader.ReadValue(s.maxParticles);
    reader.ReadValue(s.spawn);
    reader.ReadValue(s.motion);
    // Reading a steps byte from version 10 would swallow the first graph's flag.
    if (version == kOldVersion)
        s.steps = 0;
    else
        reader.ReadValue(s.steps);

    for (int n = 1; n <= kGraphCount; ++n) {
        if (n == GRAPH_COLOUR)
            s.colour.Clear();
        else
            s.graphs[n].Clear();
        // The graph has been cleared by now, so an unknown version leaves no values from an
        // earlier file.
        if (version != kOldVersion && version != kVersion) continue;
        // These two have no block in version 10; reading one would take the next graph's bytes.
        if (version == kOldVersion && (n == GRAPH_SIZE_SCALE || n == GRAPH_ARC)) {
            SetConstant(s.graphs[n], n == GRAPH_SIZE_SCALE ? kOldSizeScale : kOldArc);
            continue;
        }
        if (n == GRAPH_COLOUR)
            ReadColourGraph(reader, version, s.colour);
        else
            ReadGraph(reader, version, s.graphs[n]);
    }
    ReadName(reader, s.maskName);
    ReadName(reader, s.pathName);
    return true;
}
