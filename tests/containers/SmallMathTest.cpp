/*
 * Checks the small maths helpers for colours, points, boxes, vectors, spheres and key lookup,
 * mostly through tables of inputs and expected results. The tests are independent of one another.
 * They fix edge behaviour as much as ordinary results: channels out of range, zero vectors, edges
 * that touch and empty ranges. Some expectations are exact to the bit or to a truncated step, so a
 * replacement that is equal only on paper can fail them.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "engine/core/ContainsKey.h"
#include "engine/core/Point2.h"
#include "engine/core/ReciprocalSqrt.h"
#include "engine/core/SpheresOverlap.h"
#include "engine/core/druxBounds.h"
#include "engine/core/druxColour.h"
#include "engine/core/druxVec2.h"
#include "engine/core/druxVector3.h"

namespace {

constexpr float kPi = 3.14159265f;

TEST(druxColour, ToARGBTruncatesAndSpills) {
    struct Case {
        druxColour c;
        uint32_t argb;
    };
    // Channels are scaled by 255 and cut, not rounded: 0.5 gives 127.5 and so 0x7F, and 0.999
    // gives 254.7 and so 0xFE. They are then added up without clamping, which is why the last two
    // cases reach into the neighbouring channel.
    const Case cases[] = {
        {{1.0f, 0.5f, 0.0f, 1.0f}, 0xFFFF7F00u},
        {{0.0f, 0.0f, 0.0f, 0.0f}, 0x00000000u},
        {{0.999f, 0.999f, 0.999f, 0.999f}, 0xFEFEFEFEu},
        // b = 2 gives 510 = 0x1FE: one spills into green.
        {{0.0f, 0.0f, 2.0f, 1.0f}, 0xFF0001FEu},
        // r = -1.5/255 truncates to -1: borrows from alpha.
        {{-1.5f / 255.0f, 0.0f, 0.0f, 1.0f}, 0xFEFF0000u},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.c.ToARGB(), k.argb) << std::hex << "r " << k.c.r << " g " << k.c.g << " b " << k.c.b
                                        << " a " << k.c.a;
}

TEST(druxColour, FromARGBRoundTripsAndLerpClamps) {
    druxColour c;
    c.FromARGB(0x80FF4000u);
    EXPECT_FLOAT_EQ(c.a, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 64.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    for (uint32_t v : {0x00000000u, 0xFFFFFFFFu, 0x12345678u, 0x80FF4000u}) {
        druxColour d;
        // Exact values n/255 times 255 may land a hair below n; add half a
        // step before truncating to compare channels.
        d.FromARGB(v);
        const druxColour nudged{d.r + 0.5f / 255, d.g + 0.5f / 255, d.b + 0.5f / 255, d.a + 0.5f / 255};
        EXPECT_EQ(nudged.ToARGB(), v) << std::hex << v;
    }

    const druxColour black{0, 0, 0, 0}, white{1, 1, 1, 1};
    struct Case {
        float t, expect;
    };
    // The object is the start colour and t is held to 0..1, so -1 gives black and 2 gives white
    // rather than colours beyond the two ends.
    for (const Case& k : {Case{-1.0f, 0.0f}, Case{0.25f, 0.25f}, Case{2.0f, 1.0f}}) {
        druxColour out;
        EXPECT_EQ(&black.Lerp(out, white, k.t), &out);
        EXPECT_FLOAT_EQ(out.r, k.expect) << "t " << k.t;
        EXPECT_FLOAT_EQ(out.a, k.expect) << "t " << k.t;
    }
}

TEST(Point2, HeadingConvention) {
    struct Case {
        const char* what;
        float tx, ty, heading;
    };
    const Point2 p{100.0f, 100.0f};
    // y grows down the screen. Headings are degrees counted from up through left (90), down (180)
    // and right (270). Straight up is 360 rather than 0, and -1 means there is no direction
    // because the target is the point itself.
    const Case cases[] = {
        {"itself", 100, 100, -1},  {"straight up", 100, 50, 360}, {"straight down", 100, 150, 180},
        {"right", 150, 100, 270},  {"left", 50, 100, 90},         {"up-left diagonal", 50, 50, 45},
        {"down-right", 150, 150, 225},
    };
    for (const Case& c : cases) EXPECT_NEAR(p.HeadingTo(c.tx, c.ty), c.heading, 1e-3) << c.what;
    // A hair left of up is atan(0.1 / 100), about 0.06 degrees: the heading jumps from 360 to just
    // above 0 there.
    const float justLeftOfUp = p.HeadingTo(99.9f, 0.0f);
    EXPECT_GT(justLeftOfUp, 0.0f);
    EXPECT_LT(justLeftOfUp, 1.0f);
}

TEST(Point2, StepToward) {
    Point2 p{0.0f, 0.0f};
    // The step length comes first, then the target. The target (3, 4) is 5 away.
    p.StepToward(5.0f, 3.0f, 4.0f);
    EXPECT_EQ(p.x, 3.0f) << "a step equal to the distance lands exactly";
    EXPECT_EQ(p.y, 4.0f);

    Point2 q{0.0f, 0.0f};
    q.StepToward(3.0f, 0.0f, 10.0f);
    EXPECT_NEAR(q.x, 0.0f, 1e-5);
    EXPECT_NEAR(q.y, 3.0f, 1e-5) << "down the screen";
    // From (0, 3) the target is level and to the left, so only x changes.
    q.StepToward(2.0f, -10.0f, 3.0f);
    EXPECT_NEAR(q.x, -2.0f, 1e-5);
    EXPECT_NEAR(q.y, 3.0f, 1e-5);
    const Point2 from{1, 2};
    EXPECT_FLOAT_EQ(from.DistanceTo(4, 6), 5.0f);
}

TEST(druxBounds, ExtendContainsOverlaps) {
    druxBounds b;
    b.empty = true;
    // On an empty box the first point becomes both corners; the old coordinates are not consulted.
    b.Extend(10, 20);
    EXPECT_FALSE(b.empty);
    EXPECT_EQ(b.x1, 10);
    EXPECT_EQ(b.x2, 10);
    b.Extend(0, 40);
    b.Extend(5, 30);
    EXPECT_EQ(b.x1, 0);
    EXPECT_EQ(b.y1, 20);
    EXPECT_EQ(b.x2, 10);
    EXPECT_EQ(b.y2, 40);

    struct Point {
        float x, y;
        bool inside;
    };
    // The low edges belong to the box and the high edges do not: x = 0 and y = 20 are inside, x =
    // 10 and y = 40 are outside.
    for (const Point& p : {Point{0, 20, true}, Point{9.99f, 39.9f, true}, Point{10, 30, false},
                           Point{5, 40, false}, Point{-0.01f, 30, false}})
        EXPECT_EQ(b.Contains(p.x, p.y), p.inside) << p.x << "," << p.y;

    struct Pair {
        druxBounds other;
        bool overlaps;
    };
    // Boxes that only share an edge do not overlap: one starting at x = 10 misses, one starting at
    // 9.9 hits. A box wholly inside counts.
    for (const Pair& k : {Pair{{10, 20, 20, 40, false}, false}, Pair{{9.9f, 20, 20, 40, false}, true},
                          Pair{{0, 40, 10, 50, false}, false}, Pair{{2, 22, 3, 23, false}, true},
                          Pair{{11, 41, 12, 42, false}, false}})
        EXPECT_EQ(b.Overlaps(k.other), k.overlaps) << k.other.x1 << "," << k.other.y1;
}

TEST(SmallMath, ReciprocalSqrtIsTheOneStepApproximation) {
    for (float x : {0.25f, 1.0f, 2.0f, 100.0f, 12345.0f}) {
        const float approx = ReciprocalSqrt(x);
        // The allowance shrinks with the result, so it is a relative error of 0.2% for each x.
        EXPECT_NEAR(approx, 1.0f / std::sqrt(x), 0.002f / std::sqrt(x)) << x;
    }
    // The 0.4999 factor shows in the exact bits: 1.5 - 0.4999 for x = 1
    // from the seed 0x5F3759DF - (0x3F800000 >> 1).
    const float y = std::bit_cast<float>(0x5F3759DFu - (0x3F800000u >> 1));
    // Compared exactly: the result is about 0.998, so a true 1 / sqrt(x) would fail.
    EXPECT_EQ(ReciprocalSqrt(1.0f), y * (1.5f - 0.4999f * 1.0f * y * y));
    // The formula never divides, so zero gives a huge but finite number.
    EXPECT_TRUE(std::isfinite(ReciprocalSqrt(0.0f)));
}

TEST(SmallMath, Vec2TurnAndAngle) {
    druxVec2 v{1.0f, 0.0f};
    v.Turn(kPi / 2);
    EXPECT_NEAR(v.x, 0.0f, 1e-6);
    EXPECT_NEAR(v.y, 1.0f, 1e-6);
    EXPECT_NEAR(v.AngleTo(nullptr), kPi / 2, 1e-6);

    const druxVec2 zero{0, 0}, right{3, 0}, up{0, -2}, diag{1, 1};
    // A zero vector has no direction; the expected quarter turn is what a cosine of 0 gives.
    EXPECT_NEAR(zero.AngleTo(&right), kPi / 2, 1e-6) << "zero vector against any";
    EXPECT_NEAR(right.AngleTo(&up), kPi / 2, 1e-3);
    EXPECT_NEAR(right.AngleTo(&diag), kPi / 4, 5e-3);
    EXPECT_NEAR(up.AngleTo(&diag), 3 * kPi / 4, 5e-3) << "unsigned, up to pi";
}

TEST(SmallMath, Vector3Normalize) {
    druxVector3 v{3, 0, 4}, out;
    // Normalize changes the vector itself and also writes the result to out, which it returns. The
    // length here is 5.
    EXPECT_EQ(&v.Normalize(out), &out);
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(v.z, 0.8f);
    EXPECT_FLOAT_EQ(out.x, 0.6f);
    EXPECT_FLOAT_EQ(out.z, 0.8f);
    druxVector3 z{0, 0, 0};
    // The length is 0 here, and dividing by it would give NaN.
    z.Normalize(out);
    EXPECT_EQ(z.x, 0.0f);
    EXPECT_EQ(out.y, 0.0f);
    EXPECT_FALSE(std::isnan(out.z));
}

TEST(SmallMath, SpheresAndKeys) {
    // Each sphere is a centre and a radius. The centres are 5 apart and the radii add up to 5.
    EXPECT_TRUE(SpheresOverlap(0, 0, 0, 1, 3, 4, 0, 4)) << "touching counts";
    EXPECT_FALSE(SpheresOverlap(0, 0, 0, 1, 3, 4, 0, 3.99f));
    EXPECT_TRUE(SpheresOverlap(1, 1, 1, 0, 1, 1, 1, 0));

    const uint16_t values[] = {7, 5, 9};
    // 0x10005 cut to 16 bits is 5, the single value in this range.
    EXPECT_TRUE(ContainsKey(0x10005, values + 1, 1)) << "low 16 bits compared";
    EXPECT_FALSE(ContainsKey(9, values, 2)) << "only the first count values";
    EXPECT_TRUE(ContainsKey(9, values, 3));
    EXPECT_FALSE(ContainsKey(7, values, 0));
}

}  // namespace
