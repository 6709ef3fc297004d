#include "engine/draw/druxSpline.h"

#include <cmath>
#include <vector>

#include "engine/platform/c_DRUX.h"

namespace {

// Solves the system with the given diagonal and 1 on both neighbouring
// diagonals by forward elimination and back substitution.
std::vector<float> SolveTridiagonal(const std::vector<float>& diagonal, const std::vector<float>& rhs) {
    const size_t m = diagonal.size();
    std::vector<float> factor(m), partial(m), out(m);
    factor[0] = 1.0f / diagonal[0];
    partial[0] = rhs[0] * factor[0];
    for (size_t i = 1; i < m; ++i) {
        factor[i] = 1.0f / (diagonal[i] - factor[i - 1]);
        partial[i] = (rhs[i] - partial[i - 1]) * factor[i];
    }
    out[m - 1] = partial[m - 1];
    for (size_t i = m - 1; i-- > 0;) out[i] = partial[i] - factor[i] * out[i + 1];
    return out;
}

// The segments from every point to the next (the last one to the first when
// there are as many segments as points), given the slopes at the points.
void Segments(const druxArray<float>& p, const std::vector<float>& slope, int segments, druxArray<druxSpline::Cubic>& out) {
    const int count = p.Count();
    for (int i = 0; i < segments; ++i) {
        const int next = (i + 1) % count;
        const float p0 = p.Get(i), p1 = p.Get(next);
        const float d0 = slope[size_t(i)], d1 = slope[size_t(next)];
        out.Append({p0, d0, 3.0f * (p1 - p0) - 2.0f * d0 - d1, 2.0f * (p0 - p1) + d0 + d1});
    }
}

}  // namespace

druxSpline::druxSpline() : platform_(AcquireDrux(1)) {}

druxSpline::~druxSpline() {
    if (platform_) platform_->DropRef();
}

void druxSpline::Clear() {
    xs.Clear();
    ys.Clear();
    points.Clear();
    totalLength = 0.0f;
    Rebuild();
}

void druxSpline::AddPoint(int32_t x, int32_t y) {
    const ControlPoint point{x, y};
    AddPoints(&point, 1);
}

void druxSpline::AddPoints(const ControlPoint* added, int count) {
    for (int i = 0; i < count; ++i) {
        points.Append(added[i]);
        xs.Append(float(added[i].x));
        ys.Append(float(added[i].y));
    }
    Rebuild();
}

// The natural spline: no bending at either end.
void druxSpline::SolveOpen(const druxArray<float>& p, druxArray<Cubic>& out) {
    out.Clear();
    const int count = p.Count();
    if (count < 3) return;
    const int n = count - 1;
    std::vector<float> diagonal(static_cast<size_t>(count), 4.0f), rhs(static_cast<size_t>(count));
    diagonal.front() = diagonal.back() = 2.0f;
    rhs[0] = 3.0f * (p.Get(1) - p.Get(0));
    for (int i = 1; i < n; ++i) rhs[size_t(i)] = 3.0f * (p.Get(i + 1) - p.Get(i - 1));
    rhs[size_t(n)] = 3.0f * (p.Get(n) - p.Get(n - 1));
    Segments(p, SolveTridiagonal(diagonal, rhs), n, out);
}

// Every row is D(i-1) + 4 Di + D(i+1) = 3 (p(i+1) - p(i-1)) with the indexes
// wrapping round, so the matrix has a 1 in two corners as well. Solved by
// Sherman-Morrison: the corners come out as a rank-one correction of a
// plain tridiagonal system (diagonal 4 - g and 4 - 1/g at the ends, g = -4).
void druxSpline::SolveClosed(const druxArray<float>& p, druxArray<Cubic>& out) {
    out.Clear();
    const int count = p.Count();
    if (count < 3) return;
    const size_t m = size_t(count);
    constexpr float g = -4.0f;
    std::vector<float> diagonal(m, 4.0f), rhs(m), u(m, 0.0f);
    diagonal.front() = 4.0f - g;
    diagonal.back() = 4.0f - 1.0f / g;
    for (int i = 0; i < count; ++i) rhs[size_t(i)] = 3.0f * (p.Get((i + 1) % count) - p.Get((i + count - 1) % count));
    u.front() = g;
    u.back() = 1.0f;
    std::vector<float> y = SolveTridiagonal(diagonal, rhs);
    const std::vector<float> z = SolveTridiagonal(diagonal, u);
    const float scale = (y.front() + y.back() / g) / (1.0f + z.front() + z.back() / g);
    for (size_t i = 0; i < m; ++i) y[i] -= scale * z[i];
    Segments(p, y, count, out);
}

void druxSpline::Rebuild() {
    if (closed) {
        SolveClosed(xs, xCoefficients);
        SolveClosed(ys, yCoefficients);
    } else {
        SolveOpen(xs, xCoefficients);
        SolveOpen(ys, yCoefficients);
    }
    samples.Clear();
    segmentLengths.Clear();
    if (SegmentCount() == 0) return;  // the total length stays as it was
    Sample();
}

void druxSpline::Sample() {
    Point last{xCoefficients.Get(0).a, yCoefficients.Get(0).a};
    samples.Append(last);
    double total = 0.0;
    for (int s = 0; s < SegmentCount(); ++s) {
        const Cubic& cx = xCoefficients.Get(s);
        const Cubic& cy = yCoefficients.Get(s);
        double length = 0.0;
        // A 64-bit count: the loop ends whatever the sample count.
        for (uint64_t i = 1; i <= samplesPerSegment; ++i) {
            const float t = float(i) / float(samplesPerSegment);
            const Point next{cx.At(t), cy.At(t)};
            const double step = std::hypot(next.x - last.x, next.y - last.y);
            length += step;
            total += step;
            samples.Append(next);
            last = next;
        }
        segmentLengths.Append(float(length));
    }
    totalLength = float(total);
}

druxSpline::Point druxSpline::PointAt(float distance) const {
    if (points.Count() == 0) return {0.0, 0.0};
    const ControlPoint first = points.Get(0), final = points.Get(points.Count() - 1);
    const Point end{double(final.x), double(final.y)};
    if (samples.Count() == 0 || distance > totalLength) return end;
    if (distance < 0.0f) return {double(first.x), double(first.y)};
    float remainder = distance;
    for (int s = 0; s < SegmentCount(); ++s) {
        const float length = segmentLengths.Get(s);
        if (remainder - length < 0.0f) {
            const float t = remainder / length;
            return {xCoefficients.Get(s).At(t), yCoefficients.Get(s).At(t)};
        }
        remainder -= length;
    }
    return end;
}
