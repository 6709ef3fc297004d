#include "game/TextNumber.h"

#include <locale.h>
#include <stdlib.h>

#include <cfloat>
#include <climits>
#include <cmath>

namespace {

// Made once and kept for the run; null only when the C library cannot make
// even the "C" locale, and then the process's own locale is used.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

}  // namespace

int LeadingInt(const char* text) {
    if (!text) return 0;
    const long v = CLocale() ? strtol_l(text, nullptr, 10, CLocale()) : strtol(text, nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

float LeadingFloat(const char* text) {
    if (!text) return 0.0f;
    const double d = CLocale() ? strtod_l(text, nullptr, CLocale()) : strtod(text, nullptr);
    // Converting a double beyond the float range is undefined.
    if (d > FLT_MAX) return HUGE_VALF;
    if (d < -FLT_MAX) return -HUGE_VALF;
    return static_cast<float>(d);
}
