/*
 * Walks the credits lines from top to bottom, adding each one's gap to y to place it.
 */
#include "frontend/CreditsRoll.h"

#include <algorithm>
#include <cmath>

bool PlaceCreditsRoll(const druxArray<AboutLine>& lines, float scroll, float pulse, std::vector<RollPlacement>& out) {
    out.clear();
    float y = 700.0f - scroll;
    for (int i = 0; i < lines.Count(); ++i) {
        const bool headline = lines.Get(i).kind == ABOUT_HEADLINE;
        y += headline ? 75.0f : 40.0f;
        // At y 600 the alpha is 100 and at y 50 it is 50; the clamp makes lines off screen
        // transparent.
        const float fade = y <= 384.0f ? y : 700.0f - y;
        const uint32_t alpha = uint32_t(std::clamp(fade, 0.0f, 255.0f));
        out.push_back({y, alpha << 24 | (headline ? kHeadlineRgb : kLineRgb),
                       kRollScale + kRollRipple * std::sin(pulse + 0.005f * y)});
    }
    return !out.empty() && out.back().y < 0.0f;
}
