/*
 * Lets a fan of rays flare up and die away independently. Each ray's timer starts a flare, Update
 * runs its phase from 0 to pi, and Draw makes a sine-shaped alpha of it, tinting the one shared
 * sprite anew for each ray.
 */
#include "aquarium/SunRayObj.h"

#include <cmath>

#include "aquarium/SceneTint.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/druxResMgr.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kDegreesToRadians = 0.017453292f;

}  // namespace

SunRayObj::SunRayObj(float x_, float angleDegrees)
    : AquaObj(AQUA_KIND_SUNRAY), sprite(gResMgr ? gResMgr->SpriteByName("sunlight") : nullptr), baseX(x_),
      baseAngle(angleDegrees) {
    for (Ray& ray : rays) ray.timer.Restart(platform->NextRandomInt(30, 5000));
}

void SunRayObj::Update(float dt, AquaList& /*scene*/) {
    for (Ray& ray : rays) {
        // A ray already flaring takes the new interval too; its flare goes on.
        if (ray.timer.Elapsed()) {
            ray.active = true;
            ray.timer.Restart(platform->NextRandomInt(30, 5000));
        }
        if (!ray.active) continue;
        // At half a radian a second a flare lasts about 6.3 seconds.
        ray.phase += 0.5f * dt;
        if (ray.phase > kPi) {
            ray.phase = 0.0f;
            ray.active = false;
        }
    }
}

void SunRayObj::Draw() {
    if (!sprite) return;
    for (int i = 0; i < kRays; ++i) {
        if (!rays[i].active) continue;
        // Peaks at alpha 55, so even a full flare stays faint.
        const float a = std::sin(rays[i].phase) * 55.0f;
        if (!(a > 0.0f)) continue;
        // The tint stays on the shared sprite.
        sprite->SetTint(WhiteTint(AlphaCount(a)));
        // Each ray turns 9 degrees back from the one before: with a base of 20, ray 2 gets 2
        // degrees and stands 80 pixels right of baseX.
        const float rayAngle = (baseAngle - 9.0f * float(i)) * kDegreesToRadians;
        sprite->DrawTransformed(baseX + 40.0f * float(i), -50.0f, rayAngle, 4.0f, 4.0f);
    }
}
