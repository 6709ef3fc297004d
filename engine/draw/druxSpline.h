// A 2-D cubic spline through integer control points, open (natural) or
// closed, walked by distance: every segment is sampled to measure it, and
// PointAt answers the point a given distance along the curve. Particle
// emitters follow one along their path.
#pragma once

#include <cstdint>

#include "engine/core/druxArray.h"

class c_DRUX;

class druxSpline {
public:
    // One coordinate along one segment: ((d t + c) t + b) t + a, t 0 to 1.
    struct Cubic {
        float a, b, c, d;
        float At(float t) const { return ((d * t + c) * t + b) * t + a; }
    };
    struct ControlPoint {
        int32_t x, y;
    };
    struct Point {
        double x, y;
    };

    druxSpline();
    druxSpline(const druxSpline&) = delete;
    druxSpline& operator=(const druxSpline&) = delete;
    virtual ~druxSpline();

    // No control points, total length 0.
    void Clear();
    void AddPoint(int32_t x, int32_t y);
    // As AddPoint for each, with one Rebuild at the end: the same spline
    // without rebuilding it once a point (a path file may hold thousands).
    void AddPoints(const ControlPoint* added, int count);
    // Coefficients, samples and lengths again; owners call it after they
    // change samplesPerSegment or closed.
    void Rebuild();
    // Before the start the first control point, beyond the end (and at it,
    // when rounding leaves a remainder) the last; (0, 0) without points.
    Point PointAt(float distance) const;

    int SegmentCount() const { return xCoefficients.Count(); }

    // With fewer than 3 control points there are no segments, samples or
    // lengths. n + 1 points give n segments, or n + 1 when closed (the last
    // one back to the first point).
    druxArray<Cubic> yCoefficients;
    druxArray<Cubic> xCoefficients;
    druxArray<float> xs, ys;  // the control points as floats
    druxArray<ControlPoint> points;
    // The start of the first segment, then samplesPerSegment points of
    // every segment in order.
    druxArray<Point> samples;
    druxArray<float> segmentLengths;
    float totalLength = 0.0f;
    uint32_t samplesPerSegment = 24;
    bool closed = false;

private:
    // Both empty `out` and leave it empty below 3 points.
    static void SolveOpen(const druxArray<float>& p, druxArray<Cubic>& out);
    static void SolveClosed(const druxArray<float>& p, druxArray<Cubic>& out);
    void Sample();

    c_DRUX* platform_;
};
