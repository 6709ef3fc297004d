#include "engine/draw/EaseCurve.h"

#include <cmath>

namespace {

// The constants as the curves have always been computed, in floats.
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kHalfPi = kPi / 2.0f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45000002f;  // 0.3f * 1.5f
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float Pow2(float exponent) { return std::pow(2.0f, exponent); }
float Fourth(float x) { return x * x * x * x; }

// The swing of the elastic curves at u, a quarter period late.
float ElasticWave(float u, float period) { return std::sin((u - period / 4.0f) * kTwoPi / period); }

// Overshoots by k before it settles; v = t - 1 runs from -1 to 0.
float BackOut(float v, float k) { return v * v * ((k + 1.0f) * v + k) + 1.0f; }

// The fraction of the change reached at t, for the curves that are
// start + fraction x change.
float Fraction(int type, float t, float p) {
    const float u = 2.0f * t;
    switch (type) {
    case EASE_LINEAR: return t;
    case EASE_POWER_IN: return std::pow(t, p);
    case EASE_POWER_OUT: return 1.0f - std::pow(1.0f - t, p);
    case EASE_POWER_INOUT: return u < 1.0f ? std::pow(u, p) / 2.0f : (2.0f - std::pow(2.0f - u, p)) / 2.0f;
    case EASE_SINE_IN: return 1.0f - std::cos(t * kHalfPi);
    case EASE_SINE_OUT: return std::sin(t * kHalfPi);
    case EASE_SINE_INOUT: return (1.0f - std::cos(kPi * t)) / 2.0f;
    case EASE_EXPO_IN: return Pow2(10.0f * (t - 1.0f));
    case EASE_EXPO_OUT: return 1.0f - Pow2(-10.0f * t);
    case EASE_EXPO_INOUT:
        return u < 1.0f ? Pow2(10.0f * (u - 1.0f)) / 2.0f : (2.0f - Pow2(-10.0f * (u - 1.0f))) / 2.0f;
    case EASE_CIRC_IN: return 1.0f - std::sqrt(1.0f - t * t);
    case EASE_CIRC_OUT: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case EASE_CIRC_INOUT:
        return u < 1.0f ? (1.0f - std::sqrt(1.0f - u * u)) / 2.0f
                        : (1.0f + std::sqrt(1.0f - (u - 2.0f) * (u - 2.0f))) / 2.0f;
    case EASE_ELASTIC_IN: {
        if (t <= 0.0f) return 0.0f;
        if (t >= 1.0f) return 1.0f;
        const float v = t - 1.0f;
        return -Pow2(10.0f * v) * ElasticWave(v, kElasticPeriod);
    }
    case EASE_ELASTIC_OUT:
        if (t <= 0.0f) return 0.0f;
        if (t >= 1.0f) return 1.0f;
        return 1.0f + Pow2(-10.0f * t) * ElasticWave(t, kElasticPeriod);
    case EASE_ELASTIC_INOUT: {
        if (t <= 0.0f) return 0.0f;
        if (t >= 1.0f) return 1.0f;
        const float v = u - 1.0f;
        const float wave = ElasticWave(v, kElasticInOutPeriod);
        return u < 1.0f ? -Pow2(10.0f * v) * wave / 2.0f : 1.0f + Pow2(-10.0f * v) * wave / 2.0f;
    }
    case EASE_BACK_IN: return t * t * ((kBack + 1.0f) * t - kBack);
    case EASE_BACK_OUT: return BackOut(t - 1.0f, kBack);
    case EASE_BACK_INOUT:
        return u < 1.0f ? u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f
                        : (BackOut(u - 2.0f, kBackInOut) + 1.0f) / 2.0f;
    case EASE_QUART_IN: return Fourth(t / p);
    case EASE_QUART_OUT: return 1.0f - Fourth(t / p - 1.0f);
    case EASE_QUART_INOUT: return u < 1.0f ? Fourth(u) / 2.0f : (2.0f - Fourth(u - 2.0f)) / 2.0f;
    default: return 0.0f;
    }
}

}  // namespace

float EaseValue(int type, float t, float start, float end, float p) {
    const float change = end - start;
    switch (type) {
    // The arcs bend by p whatever the change, so they are not a fraction.
    case EASE_ARC_UNDER: return start + t * change - p * t * (1.0f - t);
    case EASE_ARC_OVER: return start + t * change + p * t * (1.0f - t);
    default: return start + Fraction(type, t, p) * change;
    }
}
