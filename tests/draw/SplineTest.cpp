// Splines: coefficients that satisfy the open and the cyclic systems, the
// curve through its points, and walking it by distance.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/draw/druxSpline.h"

namespace {

struct Xy {
    int x, y;
};

void Fill(druxSpline& s, const std::vector<Xy>& points, bool closed) {
    s.closed = closed;
    for (const Xy& p : points) s.AddPoint(p.x, p.y);
}

::testing::AssertionResult Near(druxSpline::Point actual, double x, double y, double tolerance) {
    if (std::fabs(actual.x - x) <= tolerance && std::fabs(actual.y - y) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << "), expected (" << x << ", " << y
                                         << ") +-" << tolerance;
}

TEST(Spline, CoefficientsMatchHandWorkedCurves) {
    // Natural: slopes 150, 0, -150 in y; a straight line in x.
    druxSpline open;
    Fill(open, {{0, 0}, {100, 100}, {200, 0}}, false);
    ASSERT_EQ(open.SegmentCount(), 2);
    const druxSpline::Cubic y0 = open.yCoefficients.Get(0), x0 = open.xCoefficients.Get(0);
    EXPECT_NEAR(y0.a, 0, 1e-4);
    EXPECT_NEAR(y0.b, 150, 1e-4);
    EXPECT_NEAR(y0.c, 0, 1e-4);
    EXPECT_NEAR(y0.d, -50, 1e-4);
    EXPECT_NEAR(x0.b, 100, 1e-4);
    EXPECT_NEAR(x0.c, 0, 1e-4);
    EXPECT_NEAR(x0.d, 0, 1e-4);

    // A closed square: slopes 75, 75, -75, -75 in x.
    druxSpline square;
    Fill(square, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    ASSERT_EQ(square.SegmentCount(), 4);
    const druxSpline::Cubic sx0 = square.xCoefficients.Get(0);
    EXPECT_NEAR(sx0.a, 0, 1e-4);
    EXPECT_NEAR(sx0.b, 75, 1e-4);
    EXPECT_NEAR(sx0.c, 75, 1e-4);
    EXPECT_NEAR(sx0.d, -50, 1e-4);
    const druxSpline::Cubic sx3 = square.xCoefficients.Get(3), sy3 = square.yCoefficients.Get(3);
    EXPECT_NEAR(sx3.At(1), 0, 1e-4) << "the last segment closes on the first point";
    EXPECT_NEAR(sy3.At(1), 0, 1e-4);
}

// Each segment's b is the slope at its start point; every row of the
// system must hold for those slopes, the cyclic one with wrapped indexes.
TEST(Spline, SlopesSolveTheOpenAndTheCyclicSystems) {
    const std::vector<Xy> points = {{12, -40}, {300, 7}, {255, 260}, {-80, 301}, {-140, 90}, {17, 33}, {90, -5}};
    const int n = int(points.size());
    for (const bool closed : {false, true}) {
        druxSpline s;
        Fill(s, points, closed);
        ASSERT_EQ(s.SegmentCount(), closed ? n : n - 1);
        for (int axis = 0; axis < 2; ++axis) {
            const auto& cubic = axis == 0 ? s.xCoefficients : s.yCoefficients;
            auto p = [&](int i) { return double(axis == 0 ? points[size_t((i + n) % n)].x : points[size_t((i + n) % n)].y); };
            // The slope at the last point of an open spline: the end of its last segment.
            auto slope = [&](int i) {
                i = (i + n) % n;
                if (i < cubic.Count()) return double(cubic.Get(i).b);
                const druxSpline::Cubic& c = cubic.Get(i - 1);
                return double(c.b + 2 * c.c + 3 * c.d);
            };
            for (int i = 0; i < n; ++i) {
                double lhs, rhs;
                if (!closed && i == 0) {
                    lhs = 2 * slope(0) + slope(1);
                    rhs = 3 * (p(1) - p(0));
                } else if (!closed && i == n - 1) {
                    lhs = slope(n - 2) + 2 * slope(n - 1);
                    rhs = 3 * (p(n - 1) - p(n - 2));
                } else {
                    lhs = slope(i - 1) + 4 * slope(i) + slope(i + 1);
                    rhs = 3 * (p(i + 1) - p(i - 1));
                }
                EXPECT_NEAR(lhs, rhs, 0.01) << (closed ? "closed" : "open") << " axis " << axis << " row " << i;
            }
            // Through every point, with matching slopes where segments meet.
            for (int i = 0; i < cubic.Count(); ++i) {
                const druxSpline::Cubic& c = cubic.Get(i);
                EXPECT_NEAR(c.At(1), p(i + 1), 0.01) << "segment " << i;
                EXPECT_NEAR(c.b + 2 * c.c + 3 * c.d, slope(i + 1), 0.01) << "segment " << i;
            }
        }
    }
}

TEST(Spline, WalkedByDistance) {
    druxSpline line;
    Fill(line, {{0, 0}, {100, 0}, {200, 0}}, false);
    EXPECT_NEAR(line.totalLength, 200, 1e-3);
    EXPECT_EQ(line.samples.Count(), 1 + 2 * 24);
    const struct {
        float distance;
        double x, y;
    } walk[] = {{0, 0, 0}, {37.5f, 37.5, 0}, {150, 150, 0}, {-1, 0, 0}, {201, 200, 0}};
    for (const auto& w : walk) EXPECT_TRUE(Near(line.PointAt(w.distance), w.x, w.y, 1e-3)) << "at " << w.distance;
    EXPECT_TRUE(Near(line.PointAt(line.totalLength), 200, 0, 1e-3));

    // Closed: the third segment runs from (200, 0) back to (0, 0).
    druxSpline loop;
    Fill(loop, {{0, 0}, {100, 0}, {200, 0}}, true);
    ASSERT_EQ(loop.SegmentCount(), 3);
    EXPECT_GE(loop.totalLength, 400);
    for (int i = 0; i < loop.samples.Count(); ++i) EXPECT_EQ(loop.samples.Get(i).y, 0) << "sample " << i;
    const float third = loop.segmentLengths.Get(0) + loop.segmentLengths.Get(1);
    EXPECT_TRUE(Near(loop.PointAt(third), 200, 0, 1e-2));
    EXPECT_TRUE(Near(loop.PointAt(third + loop.segmentLengths.Get(2) * 0.999f), 0, 0, 1.0));

    // A curve: PointAt at each point's distance lands on the point.
    druxSpline arc;
    Fill(arc, {{0, 0}, {100, 100}, {200, 0}}, false);
    EXPECT_TRUE(Near(arc.PointAt(arc.segmentLengths.Get(0)), 100, 100, 1e-2));
    EXPECT_GT(arc.totalLength, 2 * std::sqrt(2.0) * 100);
}

TEST(Spline, FewerThanThreePointsAndClear) {
    druxSpline s;
    EXPECT_TRUE(Near(s.PointAt(5), 0, 0, 0));
    s.AddPoint(7, 9);
    EXPECT_TRUE(Near(s.PointAt(5), 7, 9, 0));
    s.AddPoint(40, -3);
    for (const float d : {-1.0f, 0.0f, 10.0f}) EXPECT_TRUE(Near(s.PointAt(d), 40, -3, 0)) << d;
    EXPECT_EQ(s.totalLength, 0);
    EXPECT_EQ(s.SegmentCount(), 0);
    EXPECT_EQ(s.samples.Count(), 0);

    s.AddPoint(80, 20);
    EXPECT_GT(s.totalLength, 0);
    s.Clear();
    EXPECT_EQ(s.totalLength, 0);
    EXPECT_EQ(s.SegmentCount(), 0);
    EXPECT_TRUE(Near(s.PointAt(1), 0, 0, 0));

    // No samples per segment: nothing measured, nothing divided by.
    Fill(s, {{0, 0}, {10, 0}, {20, 5}}, false);
    s.samplesPerSegment = 0;
    s.Rebuild();
    EXPECT_EQ(s.samples.Count(), 1);
    EXPECT_EQ(s.totalLength, 0);
    EXPECT_TRUE(Near(s.PointAt(0), 20, 5, 0));
}

}  // namespace
