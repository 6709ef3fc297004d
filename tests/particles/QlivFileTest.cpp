// Effect files read back through the game's reader: every header field, a
// graph of each kind in both versions, damaged files that must never read
// outside their data, and the read stream beneath.
#include <cmath>
#include <cstring>

#include "ParticleFixture.h"
#include "engine/draw/ParticleEffectFile.h"
#include "engine/draw/druxParticleEffect.h"
#include "engine/resources/druxFileReader.h"
#include "tools/contentgen/content/Content.h"

namespace {

using contentgen::EncodeQliv;
using contentgen::QlivEffect;

// Fixture that sends encoded effects through a file and the engine's reader, so the tests compare
// what the encoder wrote with what the game sees.
class QlivFile : public ParticleTest {
protected:
    // Reads the bytes as a file into cleared settings, the graphs then at
    // their first points as an effect's start sets them.
    bool Read(const std::vector<uint8_t>& bytes, ParticleEffectSettings& s) {
        Save("effect.qliv", bytes);
        s.Clear();
        druxFileReader reader;
        reader.Open("effect.qliv");
        // The result is kept until the graphs are reset, which happens for a refused file too. The
        // tests can therefore look at a graph's current value and slope as well as its points.
        const bool read = ReadParticleEffectFile(reader, s);
        s.ResetGraphs();
        return read;
    }
};

// Every field set to something other than its cleared value.
QlivEffect EveryField(int version) {
    // The same effect is encoded for versions 10 and 11, so any difference in what is read back
    // comes from the format.
    QlivEffect e;
    e.version = version;
    e.blend = 3;
    e.firstFrame = -2;
    e.neverExpire = true;
    e.duration = 2.5f;
    e.loop = true;
    e.maxParticles = 777;
    e.spawn = 2;
    e.motion = 3;
    e.steps = 6;
    e.Constant(1, 0.75);
    // Each pair is a value and then its time. The last argument marks the graph as per particle.
    e.Points(13, {{0.5, 0}, {1.5, 0.25}, {0.25, 1}}, true);
    e.Points(18, {{0x123456, 0}, {0xFF0000, 1}}, false);
    e.Points(21, {{0, 0}, {100, 1}}, false);
    e.Constant(14, 3.0).Constant(28, 1.0);  // not in version 10
    // This graph comes after the two that version 10 leaves out. Reading 42 back shows that the
    // reader skipped exactly those blocks and did not lose its place.
    e.Constant(32, 42);
    e.maskName = "mask.png";
    e.pathName = "path.png";
    return e;
}

TEST_F(QlivFile, EveryHeaderFieldAndAGraphOfEachKindInBothVersions) {
    for (int version : {10, 11}) {
        SCOPED_TRACE(version);
        ParticleEffectSettings s;
        ASSERT_TRUE(Read(EncodeQliv(EveryField(version)), s));
        EXPECT_EQ(s.blend, 3);
        EXPECT_EQ(s.firstFrame, -2);
        EXPECT_EQ(s.neverExpire, 1);
        EXPECT_EQ(s.duration, 2.5f);
        EXPECT_EQ(s.loop, 1);
        EXPECT_EQ(s.maxParticles, 777);
        EXPECT_EQ(s.spawn, 2);
        EXPECT_EQ(s.motion, 3);
        // Version 10 does not carry the step count, so the field keeps its cleared 0.
        EXPECT_EQ(s.steps, version == 10 ? 0 : 6);
        // The names come after the graphs in the file, so they match only if each block before
        // them was read at its right length.
        EXPECT_STREQ(s.maskName, "mask.png");
        EXPECT_STREQ(s.pathName, "path.png");

        // A constant, a per-particle graph of three points, the colour graph.
        EXPECT_EQ(s.graphs[GRAPH_LIFE_MIN].count, 1);
        EXPECT_EQ(s.graphs[GRAPH_LIFE_MIN].value, 0.75f);
        const GraphRecord& size = s.graphs[GRAPH_SIZE];
        EXPECT_EQ(size.count, 3);
        EXPECT_EQ(size.perParticle, 1);
        EXPECT_EQ(size.points[1].value, 1.5f);
        EXPECT_EQ(size.points[1].time, 0.25f);
        EXPECT_EQ(size.points[2].value, 0.25f);
        // Set by ResetGraphs: the value of the first point, and below it the slope toward the
        // second.
        EXPECT_EQ(size.value, 0.5f);
        EXPECT_EQ(size.slope, 4.0f);  // (1.5 - 0.5) / 0.25
        EXPECT_EQ(s.colour.count, 2);
        EXPECT_EQ(s.colour.points[0].colour, 0x123456);
        // The channels are unpacked from the first colour point, 0x123456.
        EXPECT_EQ(s.colour.red, 0x12);
        EXPECT_EQ(s.colour.green, 0x34);
        EXPECT_EQ(s.colour.blue, 0x56);
        EXPECT_EQ(s.graphs[GRAPH_MOTION_SPEED].value, 42.0f);
        // Version 10 has no blocks for these two: they take their defaults.
        EXPECT_EQ(s.graphs[GRAPH_SIZE_SCALE].value, version == 10 ? 1.0f : 3.0f);
        EXPECT_EQ(s.graphs[GRAPH_ARC].value, version == 10 ? 6.2831855f : 1.0f);
    }
}

TEST_F(QlivFile, OldColoursAreTruncatedTowardZero) {
    QlivEffect e;
    e.version = 10;
    // 16711680 is 0xFF0000. A float has no fractions at that size, so passing the value through
    // one would round it up to 16711681, or 0xFF0001. The second value must become 255 and not
    // 256, which would be green instead of blue.
    e.Points(18, {{16711680.9, 0}, {255.99, 1}}, true);
    ParticleEffectSettings s;
    ASSERT_TRUE(Read(EncodeQliv(e), s));
    EXPECT_EQ(s.colour.points[0].colour, 0xFF0000);
    EXPECT_EQ(s.colour.points[1].colour, 0x0000FF);
}

// Byte offsets in a version 11 file of the effect built by Minimal().
constexpr size_t kHeader = 20;

// The names are one letter long rather than empty, so a test can tell a name that was reached from
// one that was not.
QlivEffect Minimal() {
    QlivEffect e;
    e.maskName = "m";
    e.pathName = "p";
    return e;
}

// Table of broken files. Reading returns false where the magic is wrong or absent; a file damaged
// after it still returns true, with the fields that were not reached left at their cleared values.
TEST_F(QlivFile, DamagedFilesReadOnlyWhatIsThere) {
    const std::vector<uint8_t> good = EncodeQliv(Minimal());
    // A valid version of the minimal effect in which one graph has the given points; the cases
    // below use it whole or cut it.
    auto withGraph = [](int graph, std::vector<std::pair<double, double>> points) {
        QlivEffect e = Minimal();
        e.Points(graph, std::move(points), false);
        return EncodeQliv(e);
    };
    std::vector<std::pair<double, double>> sixty;
    // Values run from 0 to 59 and times from 0 to 1, so a point's value tells its index.
    for (int i = 0; i < 60; ++i) sixty.push_back({double(i), i / 59.0});

    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        bool read;
        // A plain function pointer, so the checks must be lambdas without captures.
        void (*check)(const ParticleEffectSettings&);
    } cases[] = {
        {"no magic", {'Q', 'L', 'I', 'X', 11, 0}, false, [](const ParticleEffectSettings&) {}},
        {"empty", {}, false, [](const ParticleEffectSettings&) {}},
        {"cut in the header", std::vector<uint8_t>(good.begin(), good.begin() + 12), true,
         [](const ParticleEffectSettings& s) {
             EXPECT_EQ(s.blend, 2);
             EXPECT_EQ(s.duration, 0.0f) << "half a float keeps the old value's other half";
             // This field lies past the twelfth byte, so it keeps its cleared value.
             EXPECT_EQ(s.maxParticles, 0);
             EXPECT_EQ(s.maskName[0], '\0');
         }},
        {"sixty points", withGraph(21, sixty), true,
         [](const ParticleEffectSettings& s) {
             // The record holds 50 points, so the last one kept is number 49 with the value 49.
             EXPECT_EQ(s.graphs[GRAPH_EMISSION_RATE].count, 50);
             EXPECT_EQ(s.graphs[GRAPH_EMISSION_RATE].points[49].value, 49.0f);
             EXPECT_STREQ(s.maskName, "m") << "the ten points past the record are skipped";
             EXPECT_STREQ(s.pathName, "p");
         }},
        {"equal times", withGraph(21, {{0, 0}, {5, 0.5}, {9, 0.5}, {1, 1}}), true,
         [](const ParticleEffectSettings& s) {
             // Copied because the settings are const here and stepping changes the graph.
             GraphRecord g = s.graphs[GRAPH_EMISSION_RATE];
             // Points 1 and 2 share the time 0.5, so (9 - 5) / 0 would be infinite; the slope must
             // be 0 instead.
             EXPECT_EQ(g.SlopeAt(1), 0.0f);
             // Ten steps of 0.1 carry the graph across the shared time and up to its last point.
             for (int frame = 1; frame <= 10; ++frame) g.StepEmitter(frame * 0.1f, 1.0f, 0.1f);
             EXPECT_TRUE(std::isfinite(g.value)) << g.value;
         }},
        {"a point cut short", [&] {
             const std::vector<uint8_t> b = withGraph(1, {{5, 0}, {7, 1}});
             // Behind the header come the graph's flag and count (2 bytes), one whole point (8
             // bytes) and 3 bytes of the second point.
             return std::vector<uint8_t>(b.begin(), b.begin() + kHeader + 2 + 8 + 3);
         }(),
         true,
         [](const ParticleEffectSettings& s) {
             // The count is taken as written even though the second point is incomplete. The
             // graphs after it find no data and keep their single default point.
             EXPECT_EQ(s.graphs[GRAPH_LIFE_MIN].count, 2);
             EXPECT_EQ(s.graphs[GRAPH_LIFE_MIN].points[0].value, 5.0f);
             EXPECT_EQ(s.graphs[GRAPH_LIFE_MAX].count, 1);
             EXPECT_EQ(s.pathName[0], '\0');
         }},
        {"a count past the end", [&] {
             std::vector<uint8_t> b(good.begin(), good.begin() + kHeader);
             // A graph that claims 200 points but is followed by three bytes.
             b.insert(b.end(), {0, 200, 1, 2, 3});
             return b;
         }(),
         true,
         [](const ParticleEffectSettings& s) {
             // The count is limited to the record's 50 whether or not the points are there.
             EXPECT_EQ(s.graphs[GRAPH_LIFE_MIN].count, 50);
             EXPECT_EQ(s.graphs[GRAPH_LIFE_MAX].count, 1);
         }},
        {"unknown version", [&] {
             std::vector<uint8_t> b(good.begin(), good.begin() + kHeader);
             // The version byte follows the four bytes of magic.
             b[4] = 12;
             // Two names, each with its length in front. For this version no graph blocks are
             // read, so these bytes stand right behind the header.
             b.insert(b.end(), {2, 'a', 'b', 1, 'c'});
             return b;
         }(),
         true,
         [](const ParticleEffectSettings& s) {
             EXPECT_EQ(s.graphs[GRAPH_LIFE_MIN].count, 1);
             EXPECT_STREQ(s.maskName, "ab") << "the names follow the header";
             EXPECT_STREQ(s.pathName, "c");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleEffectSettings s;
        s.Clear();
        const bool read = Read(c.bytes, s);
        EXPECT_EQ(read, c.read);
        c.check(s);
    }
}

TEST_F(QlivFile, LongNamesKeepSixtyThreeCharacters) {
    QlivEffect e;
    // 63 characters and the terminator are kept. The other 137 must still be passed over, or the
    // path name would be read from the middle of this one.
    e.maskName = std::string(200, 'm');
    e.pathName = "after.png";
    ParticleEffectSettings s;
    ASSERT_TRUE(Read(EncodeQliv(e), s));
    EXPECT_EQ(std::string(s.maskName), std::string(63, 'm'));
    EXPECT_STREQ(s.pathName, "after.png");
}

TEST_F(QlivFile, ReaderCopiesWhatIsLeftAndMovesOnRegardless) {
    Save("five.bin", {1, 2, 3, 4, 5});
    druxFileReader reader;
    ASSERT_TRUE(reader.Open("five.bin"));
    uint8_t buffer[4] = {9, 9, 9, 9};
    EXPECT_EQ(reader.Read(buffer, 3), 3u);
    // Two bytes are left of the four asked for. The position still moves by four, giving 3 + 4 = 7
    // in a file of five bytes.
    EXPECT_EQ(reader.Read(buffer, 4), 2u);
    EXPECT_EQ(buffer[0], 4);
    EXPECT_EQ(buffer[1], 5);
    EXPECT_EQ(buffer[2], 3) << "what was not copied keeps its old content";
    EXPECT_EQ(reader.Position(), 7u);
    // 7 + 0xFFFFFFF0 is 0xFFFFFFF7, and adding 0x100 would wrap to 0xF7. The position stops at the
    // largest value instead, so later reads find nothing.
    reader.Skip(0xFFFFFFF0u);
    reader.Skip(0x100u);
    EXPECT_EQ(reader.Position(), 0xFFFFFFFFu) << "a huge skip must not wrap round to the start";
    EXPECT_EQ(reader.Read(buffer, 4), 0u);
    // A failed Open also drops the file opened before: the next read gives 0 bytes.
    EXPECT_FALSE(reader.Open("missing.bin"));
    EXPECT_EQ(reader.Read(buffer, 4), 0u);
}

TEST_F(QlivFile, SampleEffectsAndSystemsReadBack) {
    // The sample content is built in memory; its effects are then saved and read like any other
    // effect file.
    contentgen::GameFolder game;
    std::string error;
    ASSERT_TRUE(contentgen::AddParticleContent(game, &error)) << error;
    for (const char* name : {"particle3.qliv", "bubbles2.qliv", "bubbles4.qliv", "particle4.qliv"}) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t>* bytes = game.File(contentgen::Source::Data, name);
        ASSERT_NE(bytes, nullptr);
        ParticleEffectSettings s;
        ASSERT_TRUE(Read(*bytes, s));
        EXPECT_GT(s.maxParticles, 0);
        // After Read this is the graph's first point, so the effect emits from its start.
        EXPECT_GT(s.graphs[GRAPH_EMISSION_RATE].value, 0.0f);
        EXPECT_GT(s.graphs[GRAPH_LIFE_MAX].value, 0.0f);
        EXPECT_EQ(s.maskName[0], '\0');
        EXPECT_EQ(s.pathName[0], '\0');
        // An endless emitter's graphs stay at their first points: the sample
        // content gives them no more.
        if (s.duration == -1.0f) {
            for (int g = 1; g <= kGraphCount; ++g) {
                // The colour graph has a record of its own in the settings, s.colour, so its slot
                // in this array is passed over.
                if (g == GRAPH_COLOUR) continue;
                // Per-particle graphs are exempt because they follow the age of a particle and not
                // that of the emitter.
                EXPECT_TRUE(s.graphs[g].perParticle || s.graphs[g].count == 1) << "graph " << g;
            }
        }
    }
    for (const char* name : {"statistic.psi", "bubbles1.psi"}) {
        const std::vector<uint8_t>* bytes = game.File(contentgen::Source::Data, name);
        ASSERT_NE(bytes, nullptr) << name;
        // Only the size is checked here; how such a file is read is covered by the PsiSystemTest
        // cases.
        EXPECT_EQ(bytes->size(), contentgen::kPsiFileSize) << name;
    }
}

}  // namespace
