/*
 * Filters out NaN and out-of-range doubles so the final cast is defined.
 */
#include "engine/core/TruncateToInt.h"

int TruncateToInt(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}
