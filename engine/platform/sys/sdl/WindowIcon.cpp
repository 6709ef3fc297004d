/*
 * Paints a 32 by 32 icon in code from each pixel's distance to two centres, and hands the new
 * surface, or null on failure, to the caller to free.
 */
#include "engine/platform/sys/sdl/WindowIcon.h"

#include <cmath>
#include <cstdint>

namespace sys {

SDL_Surface* CreateWindowIcon() {
    constexpr int kSize = 32;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return nullptr;
    // A sea-green bubble with a dark rim and a white glint.
    for (int y = 0; y < kSize; ++y) {
        // Steps by pitch, in bytes, since SDL may pad rows.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(icon->pixels) + y * icon->pitch);
        for (int x = 0; x < kSize; ++x) {
            const float dx = x + 0.5f - kSize / 2.0f, dy = y + 0.5f - kSize / 2.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float gx = x + 0.5f - 11.0f, gy = y + 0.5f - 10.0f;
            // Pixels from radius 15 outwards keep this 0 and stay transparent.
            uint32_t argb = 0;
            if (r < 13.0f) {
                // Falls from 1 at the centre to 0.35 at radius 13, taking green from 240 to about
                // 181; both channels stay below 256, so the shifts cannot overlap.
                const float shade = 1.0f - r / 20.0f;
                const auto g = static_cast<uint32_t>(150 + 90 * shade);
                const auto b = static_cast<uint32_t>(120 + 80 * shade);
                argb = 0xFF000000u | (20u << 16) | (g << 8) | b;
                if (gx * gx + gy * gy < 9.0f) argb = 0xFFFFFFFFu;
            } else if (r < 15.0f) {
                argb = 0xFF0A3C46u;
            }
            row[x] = argb;
        }
    }
    return icon;
}

}  // namespace sys
