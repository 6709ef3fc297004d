// The particle simulation on the headless platform: emission with its
// carried fraction, motion against hand values, the emitter's motion modes,
// expiry, loops and stops, spawn shapes, drawing, and reproducibility from a
// known seed.
#include <cmath>
#include <set>

#include "ParticleFixture.h"
#include "engine/draw/ImagePathRecord.h"
#include "engine/draw/druxParticleEffect.h"
#include "tools/contentgen/content/Content.h"

namespace {

using contentgen::EncodeQliv;
using contentgen::QlivEffect;

// Settings are built in code, encoded to a file and read back by the effect, so these tests cover
// the file format as well as the simulation. The numbers handed to Constant and Points pick a
// graph: 13 is size, 21 is the emission rate and 26 is the first shape value.
class Effect : public ParticleTest {
protected:
    std::unique_ptr<druxParticleEffect> Make(const QlivEffect& e, bool withAnimation = true) {
        // The same file name is written again on each call. Changing the settings afterwards has
        // no influence on an effect already made; a further Make is needed.
        Save("effect.qliv", EncodeQliv(e));
        return std::make_unique<druxParticleEffect>("effect.qliv", withAnimation ? Animation() : nullptr);
    }
    // Live counts after each of `frames` frames.
    static std::vector<int> Counts(druxParticleEffect& fx, int frames, float dt) {
        std::vector<int> counts;
        for (int i = 0; i < frames; ++i) {
            // The count is taken after the step, so it includes that frame's births and leaves out
            // that frame's deaths.
            fx.Advance(dt);
            counts.push_back(fx.LiveCount());
        }
        return counts;
    }
};

TEST_F(Effect, EmissionCarriesTheFractionAndStopsAtTheLimit) {
    const struct {
        double rate;
        float dt;
        int maxParticles;
        std::vector<int> counts;
    } cases[] = {
        {100, 0.016f, 1000, {1, 3, 4, 6}},  // 1.6, 2.2, 1.8, 2.4 per frame
        {30, 0.016f, 1000, {0, 0, 1, 1}},   // 0.48, 0.96, 1.44, 0.92
        {1000, 0.016f, 5, {5, 5, 5, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        QlivEffect e = PlainEffect();
        e.maxParticles = c.maxParticles;
        e.Constant(21, c.rate);
        auto fx = Make(e);
        fx->StartEmittingAt(100, 100);
        EXPECT_EQ(Counts(*fx, int(c.counts.size()), c.dt), c.counts);
    }
}

TEST_F(Effect, FirstParticleMovesAsItsSpeedAndAccelerationsSay) {
    QlivEffect e = PlainEffect();
    e.Constant(4, 50).Constant(5, 50);   // gravity
    e.Constant(7, 20).Constant(8, 20);   // radial
    e.Constant(10, 30).Constant(11, 30);  // tangential
    auto fx = Make(e);
    fx->StartEmittingAt(100, 200);
    // The first step gives birth to the particle but does not move it, so it is still exactly on
    // the emitter.
    fx->Advance(0.1f);
    ASSERT_EQ(fx->LiveCount(), 1);
    const EffectParticle& first = fx->Particle(0);
    EXPECT_EQ(first.x, 100.0f);
    EXPECT_EQ(first.y, 200.0f);
    EXPECT_NEAR(first.directionY, -1.0f, 1e-6f) << "direction 0 is up";
    // By hand, dt 0.1: on the emitter no radial or tangential push, then
    // pushes along (0, -1) and its quarter turn.
    const struct {
        float x, y;
    } expected[] = {{100.0f, 190.5f}, {100.3f, 181.3f}, {100.903f, 172.405f}};
    // Speed changes before position. The start speed of 100 upwards becomes -100 + 5 = -95, so y
    // goes from 200 to 190.5. Next, gravity adds 5, the radial push takes off 2 and the tangential
    // push gives x a speed of 3: y speed is -92, and the particle reaches 100.3, 181.3.
    for (const auto& at : expected) {
        fx->Advance(0.1f);
        EXPECT_NEAR(fx->Particle(0).x, at.x, 0.01f);
        EXPECT_NEAR(fx->Particle(0).y, at.y, 0.01f);
    }
}

TEST_F(Effect, EmitterMotionModes) {
    // Steps of one case run on from each other: the frames add up, and the position is checked
    // after each group.
    struct Step {
        int frames;
        float x, y;
    };
    const struct {
        const char* what;
        void (*setup)(QlivEffect&);
        std::vector<Step> steps;
    } cases[] = {
        {"none", [](QlivEffect& e) { e.motion = 0; }, {{5, 300, 200}}},
        {"circle",
         [](QlivEffect& e) {
             // Radii of 100 and 50, and a quarter turn per second. Ten frames of 0.1 s take the
             // emitter from the right of the centre to 50 below it, and thirty more complete the
             // turn.
             e.motion = 1;
             e.Constant(29, 100).Constant(30, 50).Constant(32, 1.5707964);
         },
         {{0, 400, 200}, {10, 300, 250}, {30, 400, 200}}},
        // Both axes bounce within the x radius; the emitter moves by the
        // whole step even where the offset is held at the bound.
        {"offset",
         [](QlivEffect& e) {
             // The angle has cosine 0.8 and sine 0.6, and 50 per second is 5 a frame, so one step
             // is (4, 3). The third step would bring the x offset to 12: it is held at 10 and both
             // axes turn back. Five steps of 4 then lead to -10, at x 292, where they turn again.
             e.motion = 2;
             e.Constant(29, 10).Constant(30, 3).Constant(31, 0.6435011).Constant(32, 50);
         },
         {{1, 304, 203}, {1, 308, 206}, {1, 312, 209}, {1, 308, 206}, {4, 292, 194}, {1, 296, 197}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QlivEffect e = PlainEffect();
        c.setup(e);
        auto fx = Make(e);
        fx->StartEmittingAt(300, 200);
        for (const Step& s : c.steps) {
            for (int i = 0; i < s.frames; ++i) fx->Advance(0.1f);
            EXPECT_NEAR(fx->EmitterX(), s.x, 0.01f);
            EXPECT_NEAR(fx->EmitterY(), s.y, 0.01f);
        }
    }
}

// A picture of the path follower's pixels from rows of text: '.' clear,
// 'M' the start, 'B' the path, 'R' a crossing or an end.
ImagePathRecord PathOf(const std::vector<std::string>& rows) {
    // The rows must be equally long and there must be at least one, because the width comes from
    // the first row and the pixels are laid end to end.
    ImagePathRecord path;
    path.texture = reinterpret_cast<TextureHandle>(intptr_t{16});  // any texture: only the pixels are read
    path.width = int(rows[0].size());
    path.height = int(rows.size());
    for (const std::string& row : rows) {
        for (char c : row) {
            path.pixels.push_back(c == 'M'   ? ImagePathRecord::kStart
                                  : c == 'B' ? ImagePathRecord::kPath
                                  : c == 'R' ? ImagePathRecord::kMark
                                             : 0u);
        }
    }
    // Needs the size and pixels filled in, since it searches them for the start pixel.
    path.FindStart();
    return path;
}

// Lists the position after each step, so the start itself does not appear and a rest shows as the
// same point twice.
std::string Walk(ImagePathRecord& path, int steps) {
    std::string out;
    for (int i = 0; i < steps; ++i) {
        int dx, dy;
        path.Step(&dx, &dy);
        out += "(" + std::to_string(path.x) + "," + std::to_string(path.y) + ")";
    }
    return out;
}

TEST(ImagePath, CrossesOverRedAndNeverCutsACorner) {
    ImagePathRecord cross = PathOf({
        "...B...",
        "...B...",
        "MBBRBBR",
        "...B...",
        "...B...",
    });
    EXPECT_EQ(cross.startX, 0);
    EXPECT_EQ(cross.startY, 2);
    // At the red crossing three ways are open; the walk keeps its heading from (3,2) to (4,2) and
    // does not turn up or down.
    EXPECT_EQ(Walk(cross, 7), "(1,2)(2,2)(3,2)(4,2)(5,2)(6,2)(6,2)") << "straight over, then rests on the red end";

    ImagePathRecord corner = PathOf({
        "MBB.",
        "..B.",
        "..B.",
    });
    // From (1,0) a diagonal to (2,1) would be shorter, but the walk goes through (2,0) first. A
    // path that ends without a red pixel gives a rest at its end too.
    EXPECT_EQ(Walk(corner, 5), "(1,0)(2,0)(2,1)(2,2)(2,2)");

    ImagePathRecord noStart = PathOf({"...", ".B."});
    // Without a start pixel the position stays at the origin, even though there is a path pixel
    // elsewhere.
    EXPECT_EQ(noStart.x, 0);
    EXPECT_EQ(noStart.y, 0);
}

TEST_F(Effect, ImagePathMovesTheEmitterAlongThePath) {
    contentgen::Image img(16, 8, 0);
    img.Set(2, 3, ImagePathRecord::kStart);
    // Start at 2 and red end at 9 leave seven steps to walk, which is why the furthest offset
    // below is 7.
    for (int x = 3; x <= 8; ++x) img.Set(x, 3, ImagePathRecord::kPath);
    img.Set(9, 3, ImagePathRecord::kMark);
    SavePng("path.png", img);
    QlivEffect e = PlainEffect();
    e.motion = 3;
    e.pathName = "path.png";
    // At 0.1 s a frame this is one pixel a frame, so the list of offsets can be compared exactly.
    e.Constant(32, 10);  // path pixels per second
    auto fx = Make(e);
    fx->StartEmittingAt(300, 200);
    std::vector<float> xs;
    for (int i = 0; i < 10; ++i) {
        fx->Advance(0.1f);
        xs.push_back(fx->EmitterX() - 300.0f);
    }
    // One pixel a frame to the red end, a frame's rest there (the last step
    // is then none), and back along the path.
    EXPECT_EQ(xs, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 7, 6, 5}));
    EXPECT_EQ(fx->EmitterY(), 200.0f);

    // A speed no frame could walk must not stall it.
    e.Constant(32, 1e30);
    auto fast = Make(e);
    fast->StartEmittingAt(300, 200);
    // Where it ends up is left open; it only has to return and to stay on the path, between the
    // start and the red end 7 pixels away.
    fast->Advance(0.1f);
    EXPECT_GE(fast->EmitterX(), 300.0f);
    EXPECT_LE(fast->EmitterX(), 307.0f);
}

TEST_F(Effect, SplineMovesTheEmitterByDistanceRelativeToItsStart) {
    // The origin truncates to (10, 20): the path runs from (5, 5) to (205, 5).
    for (uint32_t samples : {24u, 0u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(samples);
        contentgen::SplinePath path;
        // Besides an ordinary count, the file may hold 0 or the largest value. Both must still
        // give the same path, with no division by zero and no endless sampling.
        path.samplesPerSegment = samples;
        // The fractions show that the origin is cut, not rounded: 15 - 10 = 5, where rounding to
        // 11 would give 4.
        path.originX = 10.7f;
        path.originY = 20.2f;
        path.points = {{15, 25}, {115, 25}, {215, 25}};
        std::vector<uint8_t> bytes = contentgen::EncodeSplinePath(path);
        bytes.insert(bytes.end(), {1, 2, 3});  // an incomplete record is not used
        Save("path.spl", bytes);
        QlivEffect e = PlainEffect();
        e.motion = 4;
        e.pathName = "path.spl";
        e.Constant(32, 100);  // distance per second
        auto fx = Make(e);
        fx->StartEmittingAt(300, 200);
        // The emitter stands on the first path point as soon as it starts, before a single step.
        EXPECT_NEAR(fx->EmitterX(), 305.0f, 0.01f);
        EXPECT_NEAR(fx->EmitterY(), 205.0f, 0.01f);
        for (int i = 0; i < 10; ++i) fx->Advance(0.1f);
        // One second at 100 per second is 100 along the path, from 305 to 405; half a second more
        // adds 50.
        EXPECT_NEAR(fx->EmitterX(), 405.0f, 0.01f);
        for (int i = 0; i < 5; ++i) fx->Advance(0.1f);
        EXPECT_NEAR(fx->EmitterX(), 455.0f, 0.01f);
        EXPECT_NEAR(fx->EmitterY(), 205.0f, 0.01f);
    }
}

TEST_F(Effect, ParticlesExpireAtTheirLifeUnlessTheyNeverDo) {
    QlivEffect e = PlainEffect();
    e.Constant(1, 0.5).Constant(2, 0.5).Constant(21, 8);  // one a frame at dt 0.125
    auto fx = Make(e);
    fx->StartEmittingAt(0, 0);
    // A particle lives four frames of 0.125 s. From the fifth frame on, one dies for each one
    // born, so the count stays at 4. The frame time is a binary fraction, so no rounding shifts
    // the frame of death.
    EXPECT_EQ(Counts(*fx, 6, 0.125f), (std::vector<int>{1, 2, 3, 4, 4, 4}));

    // Life 0 that never expires: the graphs over its life are not stepped
    // (they would divide by the life).
    e.neverExpire = true;
    e.Constant(1, 0).Constant(2, 0);
    e.Points(19, {{0, 0}, {255, 0.5}, {0, 1}}, true);
    e.Points(3, {{0, 0}, {50, 1}}, true);
    auto forever = Make(e);
    forever->StartEmittingAt(0, 0);
    EXPECT_EQ(Counts(*forever, 3, 0.125f), (std::vector<int>{1, 2, 3}));
    for (int i = 0; i < forever->LiveCount(); ++i) {
        // A division by the zero life would leave an infinity or a NaN here, which a plain
        // comparison could miss.
        EXPECT_TRUE(std::isfinite(forever->Particle(i).alpha));
        EXPECT_TRUE(std::isfinite(forever->Particle(i).y));
    }
    // The argument decides what becomes of living particles: false leaves them to finish, true
    // removes them at once.
    forever->StopEmitting(false);
    forever->Advance(0.125f);
    EXPECT_EQ(forever->LiveCount(), 3) << "they stay until removed";
    forever->StopEmitting(true);
    EXPECT_EQ(forever->LiveCount(), 0);
}

// Eight frames of 0.125 s add up to exactly 1.0, so the eighth frame is the one that meets the end
// of the timeline.
TEST_F(Effect, DurationEndsOrLoopsTheTimeline) {
    QlivEffect e = PlainEffect();
    e.duration = 1.0f;
    e.Constant(21, 8);
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop);
        e.loop = loop;
        e.Points(13, {{1, 0}, {3, 1}}, false);
        auto fx = Make(e);
        fx->StartEmittingAt(0, 0);
        EXPECT_EQ(Counts(*fx, 8, 0.125f), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, loop ? 8 : 7}))
            << "the frame that reaches the end emits nothing unless it loops";
        EXPECT_EQ(fx->Stopped(), !loop);
        if (loop) {
            EXPECT_EQ(fx->Age(), 0.0f);
            EXPECT_EQ(fx->Graph(GRAPH_SIZE).value, 1.0f) << "the graphs start over with the timeline";
        } else {
            // Seven frames reach 0.875, and a graph from 1 to 3 is then at 1 + 2 x 0.875 = 2.75.
            EXPECT_NEAR(fx->Graph(GRAPH_SIZE).value, 2.75f, 1e-4f) << "stepped up to the last frame before the end";
        }
    }
}

// Position on a graph is a share of the duration, and an endless emitter has none, so its graphs
// stay where they begin.
TEST_F(Effect, EndlessEmitterKeepsItsGraphsAtTheirFirstPoints) {
    QlivEffect e = PlainEffect();
    e.duration = -1.0f;
    e.loop = true;
    e.Points(21, {{10, 0}, {100, 1}}, false);
    auto fx = Make(e);
    fx->StartEmittingAt(0, 0);
    EXPECT_EQ(fx->Age(), druxParticleEffect::kEndless);
    for (int i = 0; i < 40; ++i) fx->Advance(0.125f);
    EXPECT_EQ(fx->Age(), druxParticleEffect::kEndless);
    EXPECT_EQ(fx->Graph(GRAPH_EMISSION_RATE).value, 10.0f);
    // 40 frames of 0.125 s are 5 s, and 5 x 10 = 50. Had the rate begun to climb towards 100,
    // there would be more.
    EXPECT_EQ(fx->LiveCount(), 50);
}

// Life is four frames and three particles are born in three frames, so after the stop one goes on
// each of the fifth, sixth and seventh frames.
TEST_F(Effect, StoppedEffectLetsItsParticlesFinishThenRests) {
    QlivEffect e = PlainEffect();
    e.Constant(1, 0.5).Constant(2, 0.5).Constant(21, 8);
    // The circle is there for the last check: an emitter that was still being stepped would show
    // it by moving.
    e.motion = 1;
    e.Constant(29, 100).Constant(30, 100).Constant(32, 1);
    auto fx = Make(e);
    fx->StartEmittingAt(300, 200);
    Counts(*fx, 3, 0.125f);
    fx->StopEmitting(false);
    const float y = fx->Particle(0).y;
    EXPECT_EQ(Counts(*fx, 3, 0.125f), (std::vector<int>{3, 2, 1})) << "no births; each dies at its life";
    EXPECT_NE(fx->Particle(0).y, y) << "still moving";
    fx->Advance(0.125f);
    ASSERT_EQ(fx->LiveCount(), 0);
    const float ex = fx->EmitterX(), ey = fx->EmitterY();
    fx->Advance(0.125f);
    EXPECT_EQ(fx->EmitterX(), ex) << "without particles a stopped effect does nothing at all";
    EXPECT_EQ(fx->EmitterY(), ey);
}

TEST_F(Effect, PlacingTheEmitter) {
    QlivEffect e = PlainEffect();
    // Eight births in each frame of 0.1 s.
    e.Constant(21, 80);
    auto fx = Make(e);
    fx->StartEmittingAt(100, 100);
    Counts(*fx, 3, 0.1f);
    std::vector<float> before;
    for (int i = 0; i < fx->LiveCount(); ++i) before.push_back(fx->Particle(i).x);
    // With true, the living particles are carried along by the same shift as the emitter, here 50
    // in x; with false, as further down, they stay where they are.
    fx->SetEmitterPosition(150, 120, true);
    for (int i = 0; i < fx->LiveCount(); ++i) EXPECT_FLOAT_EQ(fx->Particle(i).x, before[size_t(i)] + 50);

    // A running emitter restarted elsewhere starts there, not on a line
    // from the old place: the old particles are blank and go at once.
    fx->StartEmittingAt(512, 768);
    fx->Advance(0.1f);
    // Eight are the new births alone; the old particles are gone after a single step.
    ASSERT_EQ(fx->LiveCount(), 8);
    for (int i = 0; i < fx->LiveCount(); ++i) {
        EXPECT_EQ(fx->Particle(i).x, 512.0f);
        EXPECT_EQ(fx->Particle(i).y, 768.0f);
    }

    // Moved while running, the next births spread along the way.
    fx->SetEmitterPosition(512, 668, false);
    fx->Advance(0.1f);
    std::set<int> ys;
    // Indices 0 to 7 are the births of the frame before, so counting starts at 8. Eight births
    // over 100 pixels lie about 12 apart; bands of 10 pixels show the spread without fixing the
    // exact places.
    for (int i = 8; i < fx->LiveCount(); ++i) ys.insert(int(fx->Particle(i).y) / 10);
    EXPECT_GE(ys.size(), 4u);
}

// The spread is a full turn, so without steps the directions could be anything. Four steps leave
// four directions a quarter turn apart.
TEST_F(Effect, StepsGiveFixedDirectionsOutsideTheRing) {
    QlivEffect e = PlainEffect();
    e.spawn = 1;
    e.steps = 4;
    e.Constant(23, 6.2831855).Constant(21, 1000);
    auto fx = Make(e);
    fx->StartEmittingAt(0, 0);
    // 1000 per second for 0.1 s gives 100 births, enough for all four directions to turn up.
    fx->Advance(0.1f);
    ASSERT_EQ(fx->LiveCount(), 100);
    std::set<std::pair<int, int>> directions;
    for (int i = 0; i < fx->LiveCount(); ++i)
        directions.insert({int(std::lround(fx->Particle(i).directionX)), int(std::lround(fx->Particle(i).directionY))});
    // Right, down, left, up on the screen: without the quarter turn of the
    // unstepped rule.
    EXPECT_EQ(directions, (std::set<std::pair<int, int>>{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}));
}

// Places are picked at random until one falls on an opaque pixel, so a mask with none needs a
// limit on the tries or the birth would never end.
TEST_F(Effect, MaskPickSpawnsOnOpaquePixelsAndGivesUpOnAnEmptyMask) {
    contentgen::Image one(16, 8, 0);
    one.Set(5, 3, 0xFF808080);
    SavePng("one.png", one);
    SavePng("none.png", contentgen::Image(16, 8, 0));
    QlivEffect e = PlainEffect();
    e.spawn = 2;
    e.Constant(26, 2).Constant(27, 0);  // scale 2, not turned
    e.maskName = "one.png";
    auto fx = Make(e);
    fx->StartEmittingAt(100, 100);
    fx->Advance(0.1f);
    ASSERT_EQ(fx->LiveCount(), 1);
    // Pixels are measured from the middle of the 16 x 8 mask, at (8, 4), and then scaled: (5, 3)
    // lies at (-3, -1), which doubled gives 94, 98.
    EXPECT_EQ(fx->Particle(0).x, 100.0f + (5 - 8) * 2);
    EXPECT_EQ(fx->Particle(0).y, 100.0f + (3 - 4) * 2);

    // A mask without opaque pixels: 4,096 tries, each drawing x then y,
    // then the emission point itself; the draws after it follow on.
    e.maskName = "none.png";
    auto empty = Make(e);
    empty->StartEmittingAt(100, 100);
    // Seeded after the start, so that only the draws made by the one step below are counted.
    drux().SeedRandom(99);
    empty->Advance(0.1f);
    ASSERT_EQ(empty->LiveCount(), 1);
    EXPECT_EQ(empty->Particle(0).x, 100.0f);
    // The next number shows how far the generator has got. Seeding again and making the expected
    // 8,200 draws by hand must lead to the same number.
    const int next = drux().NextRandomInt(0, 1 << 30);
    drux().SeedRandom(99);
    const int drawsPerBirth = 3 + 2 * 4096 + 1 + 1 + 3;  // life, position, tries, angle, speed, accelerations
    for (int i = 0; i < drawsPerBirth; ++i) drux().NextRandomFloat(0, 1);
    EXPECT_EQ(drux().NextRandomInt(0, 1 << 30), next);
}

TEST_F(Effect, FirstValuesOfTheShapeTakeEffectAtTheNextStart) {
    QlivEffect e = PlainEffect();
    e.spawn = 1;
    e.Constant(26, 10).Constant(27, 10).Constant(21, 2000);
    auto fx = Make(e);
    fx->SetGraphFirstValue(GRAPH_SHAPE_A, 1024);
    fx->SetGraphFirstValue(GRAPH_SHAPE_B, 0);
    fx->SetGraphFirstValue(GRAPH_COLOUR, 5);  // ignored
    fx->SetGraphFirstValue(40, 5);            // ignored
    // The new first value is stored but not yet in use: the running value is still the 10 from the
    // file.
    EXPECT_EQ(fx->Graph(GRAPH_SHAPE_A).value, 10.0f);
    fx->StartEmittingAt(512, 768);
    // 2000 per second for 0.1 s gives about 200 births, so both ends of the width are very likely
    // to be reached.
    fx->Advance(0.1f);
    float left = 1e9f, right = -1e9f;
    for (int i = 0; i < fx->LiveCount(); ++i) {
        left = std::min(left, fx->Particle(i).x);
        right = std::max(right, fx->Particle(i).x);
        EXPECT_EQ(fx->Particle(i).y, 768.0f);
    }
    // A width of 1024 about x 512 covers 0 to 1024, so births must come within 100 of either end;
    // a height of 0 keeps them all at y 768.
    EXPECT_LT(left, 100.0f);
    EXPECT_GT(right, 924.0f);
}

// Three particles from a resting emitter give three equal quads, so the same checks fit all of
// them.
TEST_F(Effect, DrawsEachParticleAtItsSizeWithAClampedTint) {
    QlivEffect e = PlainEffect();
    e.blend = 0;
    e.Constant(13, 0.5).Constant(14, 2);  // half the frame, doubled
    e.Constant(19, 300);                  // beyond opaque
    e.Constant(18, 0xFF00FF);
    e.Constant(21, 30);
    auto fx = Make(e);
    fx->StartEmittingAt(200, 100);
    fx->Advance(0.1f);
    ASSERT_EQ(fx->LiveCount(), 3);
    const std::vector<QuadRecord> quads = QuadsOf([&] { fx->Draw(); });
    ASSERT_EQ(quads.size(), 3u);
    for (const QuadRecord& q : quads) {
        EXPECT_FLOAT_EQ(q.v[1].x - q.v[0].x, 64.0f);
        // A width of 64 centred on the emitter at 200 puts the left edge at 168.
        EXPECT_FLOAT_EQ(q.v[0].x, 200.0f - 32.0f) << "about the hot spot";
        EXPECT_EQ(q.v[0].colour, 0xFFFF00FFu) << "alpha held at 255, not spilled into red";
        EXPECT_EQ(q.blend, 0) << "the file's blend mode";
    }

    // Without a picture the simulation runs and nothing is drawn.
    auto bare = Make(e, false);
    bare->StartEmittingAt(200, 100);
    bare->Advance(0.1f);
    EXPECT_EQ(bare->LiveCount(), 3);
    EXPECT_TRUE(QuadsOf([&] { bare->Draw(); }).empty());
}

TEST_F(Effect, KnownSeedReproducesTheEffect) {
    contentgen::GameFolder game;
    std::string error;
    ASSERT_TRUE(contentgen::AddParticleContent(game, &error)) << error;
    Save("particle3.qliv", *game.File(contentgen::Source::Data, "particle3.qliv"));
    auto run = [&](unsigned seed) {
        // Seeded before the effect is made, so that any draw made while loading is part of the
        // repeated sequence too.
        drux().SeedRandom(seed);
        druxParticleEffect fx("particle3.qliv", Animation());
        fx.SetGraphFirstValue(GRAPH_SHAPE_A, 1024);
        fx.StartEmittingAt(512, 768);
        std::vector<float> trace;
        for (int frame = 0; frame < 60; ++frame) {
            // The emitter climbs 12 pixels a frame, so births spread along its way are covered by
            // the comparison as well.
            fx.SetEmitterPosition(512, 768 - 12.0f * frame, false);
            fx.Advance(0.016f);
        }
        for (int i = 0; i < fx.LiveCount(); ++i) {
            const EffectParticle& p = fx.Particle(i);
            trace.insert(trace.end(), {p.x, p.y, p.size, p.alpha, p.life});
        }
        return trace;
    };
    const std::vector<float> first = run(2024);
    // Five values are kept per particle, so this asks for more than 500 living ones; a short or
    // empty trace would prove little.
    EXPECT_GT(first.size(), 5u * 500);
    // Compared exactly, not within a tolerance: the same seed must give the same numbers to the
    // last bit.
    EXPECT_EQ(run(2024), first);
    EXPECT_NE(run(2025), first);
}

// Settings read once can make an effect without going back to the file. Both ways are run from the
// same seed, so a setting lost on one of them would show in the trace.
TEST_F(Effect, SettingsReadOnceMakeTheSameEffectAsTheFile) {
    contentgen::GameFolder game;
    std::string error;
    ASSERT_TRUE(contentgen::AddParticleContent(game, &error)) << error;
    Save("bubbles2.qliv", *game.File(contentgen::Source::Data, "bubbles2.qliv"));
    const ParticleEffectSettings settings = druxParticleEffect::ReadSettings("bubbles2.qliv");
    EXPECT_GT(settings.maxParticles, 0);
    auto run = [&](bool fromFile) {
        drux().SeedRandom(77);
        auto fx = fromFile ? std::make_unique<druxParticleEffect>("bubbles2.qliv", Animation())
                           : std::make_unique<druxParticleEffect>(settings, Animation());
        fx->StartEmittingAt(300, 400);
        for (int frame = 0; frame < 40; ++frame) fx->Advance(0.016f);
        std::vector<float> trace;
        for (int i = 0; i < fx->LiveCount(); ++i) {
            const EffectParticle& p = fx->Particle(i);
            trace.insert(trace.end(), {p.x, p.y, p.size, p.alpha});
        }
        return trace;
    };
    const std::vector<float> fromFile = run(true);
    // Two empty traces would be equal, so the first one must hold something before the comparison
    // counts.
    EXPECT_FALSE(fromFile.empty());
    EXPECT_EQ(run(false), fromFile);
    EXPECT_EQ(druxParticleEffect::ReadSettings("missing.qliv").maxParticles, 0) << "no file: cleared settings";
}

}  // namespace
