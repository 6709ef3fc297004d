/*
 * Swims a fish by steering: the wander timer, the band limits and the other objects change target,
 * and Turn eases heading toward it. Update moves first by the heading left from the frame before,
 * then turns, checks the band and last goes through the scene's list, so a meeting bends the
 * course one frame later. Lone and school fish run the same code with different Traits. y is a
 * height above the floor and becomes a screen y only for drawing; Draw also refreshes depthScale,
 * which sizes the avoidance spheres of the next update.
 */
#include "aquarium/FishObj.h"

#include <algorithm>
#include <cmath>

#include "aquarium/DepthToScreen.h"
#include "aquarium/SceneTint.h"
#include "engine/core/DebugKeys.h"
#include "engine/core/SpheresOverlap.h"
#include "engine/core/druxTransform.h"
#include "engine/draw/druxSprite.h"
#include "engine/draw/kuxModel.h"
#include "engine/platform/render/Device3D.h"
#include "engine/resources/druxResMgr.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kKeyW = 87;

}  // namespace

const FishObj::Traits FishObj::kLone = {.startXMin = 0.0f,
                                        .startXMax = 1024.0f,
                                        .speedMax = 0.5f,
                                        .animation = 1.0f,
                                        .closeRadius = 32.0f,
                                        .closeStep = 0.05f,
                                        .school = false,
                                        .shadowAlpha = 111,
                                        .shadowScale = 1.0f / 1.5f};

// A school enters from the left, swims faster and keeps closer.
const FishObj::Traits FishObj::kSchool = {.startXMin = -30.0f,
                                          .startXMax = 0.0f,
                                          .speedMax = 1.0f,
                                          .animation = 3.0f,
                                          .closeRadius = 20.0f,
                                          .closeStep = 0.03f,
                                          .school = true,
                                          .shadowAlpha = 79,
                                          .shadowScale = 0.3f};

FishObj::FishObj(const char* modelFile) : FishObj(modelFile, kLone) {}

// The base constructor has set depthScale without the size factor, so it is applied here for the
// first update; Draw does the same afterwards.
SmallFishObj::SmallFishObj(const char* modelFile) : FishObj(modelFile, kSchool) {
    sizeFactor = platform->NextRandomFloat(0.8f, 1.2f);
    depthScale *= sizeFactor;
}

FishObj::FishObj(const char* modelFile, const Traits& traits)
    : AquaObj(AQUA_KIND_FISH), model(std::make_unique<kuxModel>()), traits_(traits) {
    model->Load(modelFile);
    time = platform->NextRandomFloat(0.0f, float(model->GetFrameCount()));
    x = platform->NextRandomFloat(traits_.startXMin, traits_.startXMax);
    y = platform->NextRandomFloat(0.0f, 400.0f);
    z = platform->NextRandomFloat(4.0f, 600.0f);
    speed = platform->NextRandomFloat(0.1f, traits_.speedMax);
    shadow = gResMgr ? gResMgr->SpriteByName("fish_shadow") : nullptr;
    // The first update's avoidance radii already need it.
    DepthToScreen(y, z, &depthScale);
}

FishObj::~FishObj() = default;

// Sends the fish toward the nearer side edge: at x 300 target.x turns negative, at x 700 positive.
// Speed may pass 1.5 here and stays so until Turn next clamps it or the fish wraps round.
void FishObj::Resteer() {
    target.x = x < 512.0f ? platform->NextRandomFloat(-0.1f, -0.9f) : platform->NextRandomFloat(0.1f, 0.9f);
    target.y += platform->NextRandomFloat(-0.9f, 0.9f);
    target.z += platform->NextRandomFloat(-0.9f, 0.9f);
    target.y = std::clamp(target.y, -0.3f, 0.3f);
    speed += platform->NextRandomFloat(0.15f, 0.5f);
    target.Normalize(target);
}

void FishObj::Turn(float dt) {
    if (blend < 1.0f) blend += dt;
    // blend is the share of the gap closed in this update. It restarts at 0 with each target Turn
    // picks and grows by dt, so a turn begins gently and tightens over about a second.
    heading.x += blend * (target.x - heading.x);
    heading.y += blend * (target.y - heading.y);
    heading.z += blend * (target.z - heading.z);
    timer -= dt;
    if (timer >= 0.0f) return;
    target.x += platform->NextRandomFloat(-0.4f, 0.4f);
    target.y += platform->NextRandomFloat(-0.2f, 0.2f);
    target.z += platform->NextRandomFloat(-0.4f, 0.4f);
    target.y = std::clamp(target.y, -0.2f, 0.2f);
    target.Normalize(target);
    timer = platform->NextRandomFloat(0.5f, 2.0f);
    blend = 0.0f;
    speed = std::clamp(speed + platform->NextRandomFloat(-0.05f, 0.05f), 0.1f, 1.5f);
}

void FishObj::KeepInBand() {
    if (x < -32.0f || x > 1056.0f) {
        // Wraps to exactly the opposite limit, which neither test counts as outside, so the fish
        // does not jump straight back.
        x = x < -32.0f ? 1056.0f : -32.0f;
        speed = platform->NextRandomFloat(0.1f, traits_.speedMax);
    }
    if (y < 32.0f) {
        target.y += 0.01f;
        target.Normalize(target);
    }
    if (y > 400.0f) {
        target.y -= 0.01f;
        target.Normalize(target);
    }
    // Past the near limit the fish is also put back at once, while the far and height limits only
    // bend its course and may be overshot.
    if (z < 4.0f) {
        target.z += 0.01f;
        target.Normalize(target);
        z = 4.0f;
    }
    if (z > 600.0f) {
        target.z -= 0.01f;
        target.Normalize(target);
    }
}

void FishObj::MeetFish(const AquaObj& other) {
    const druxVector3 p = other.Position();
    // Both spheres take this fish's radius: at depthScale 0.6 a lone fish uses 19.2 and a school
    // fish 12.
    const float r = depthScale * traits_.closeRadius;
    if (SpheresOverlap(x, y, z, r, p.x, p.y, p.z, r)) {
        const float step = traits_.closeStep;
        target.z += p.z > z ? -step : step;
        target.x += p.x > x ? -step : step;
        target.Normalize(target);
        return;
    }
    if (!traits_.school) return;
    // School fish keep near their fellows.
    const float near = depthScale * 220.0f;
    if (!SpheresOverlap(x, y, z, near, p.x, p.y, p.z, near)) return;
    // A tenth of the school's push above: fellows draw together slowly and part quickly.
    target.x += p.x > x ? 0.003f : -0.003f;
    target.y += p.y > y ? 0.00001f : -0.00001f;
    target.z += p.z > z ? 0.003f : -0.003f;
    target.Normalize(target);
}

void FishObj::MeetSolid(const AquaObj& solid, float dt) {
    // The solid's y is a screen y, the fish's a height: the test mixes the
    // two, as the scenes were laid out with.
    const druxVector3 p = solid.Position();
    const AquaExtent e = solid.Extent();
    // An object with a zero extent never passes, since x cannot lie strictly between equal edges.
    if (!(std::abs(z - p.z) < 20.0f && e.left < x && x < e.right && p.y - e.height > y)) return;
    z -= heading.z * speed * dt * 100.0f;  // undoes this frame's step in depth
    target.x -= 0.03f;
    target.Normalize(target);
}

void FishObj::MeetHeroine(const AquaObj& heroine) {
    const druxVector3 p = heroine.Position();
    const AquaExtent e = heroine.Extent();
    if (std::abs(z - p.z) < 20.0f && e.left < x && x < e.right && e.height > y) Resteer();
}

void FishObj::Update(float dt, AquaList& scene) {
    time += model->GetRate() * dt * speed * traits_.animation;
    if (time > float(model->GetFrameCount() - 1)) time = 0.0f;
    const float step = dt * speed * 100.0f;
    x += step * heading.x;
    y += step * heading.y;
    z += step * heading.z;
    Turn(dt);
    KeepInBand();
    swimPhase += dt * speed * 30.0f;
    for (int i = 0; i < scene.Count(); ++i) {
        const AquaObj* other = scene.Get(i);
        if (other == this) continue;
        const int kind = other->Kind();
        if (kind == AQUA_KIND_FISH)
            MeetFish(*other);
        else if (kind & AQUA_KIND_SOLID)
            MeetSolid(*other, dt);
        else if (kind == AQUA_KIND_TAVRIL && !traits_.school)
            MeetHeroine(*other);
    }
    if (!traits_.school && DebugKeyWentDown(platform, kKeyW)) Resteer();
}

void FishObj::Draw() {
    const float screenY = DepthToScreen(y, z, &depthScale);
    // DepthToScreen has just overwritten the scale, so the size factor goes in again; both come
    // before the device test because Update needs the scale even when nothing is drawn.
    depthScale *= sizeFactor;
    Device3D* device = platform->Direct3DDevice();
    if (!device) return;
    platform->SetViewTransform(0, 0, 0, 0, 0, 0, 0);  // flushes the 2-D batch
    druxTransform transform;
    // The first angle follows the course in x and depth and is 0 when swimming straight right; the
    // second rocks the body by up to 0.1 as swimPhase grows.
    transform.SetRotation(-std::atan2(heading.z, heading.x), 0.1f * std::sin(swimPhase), std::atan(-heading.y) + kPi);
    transform.SetScale(2.0f * depthScale, 2.0f * depthScale, 2.0f * depthScale);
    transform.SetTranslation(x, screenY, z + 64.0f);
    device->SetTransform(DEVICE_TRANSFORM_WORLD, transform.UpdateWorld());
    platform->EnableDepthTest(true);
    model->Draw(time);
    // The flush draws the model's triangles under its world transform.
    platform->SetViewTransform(0, 0, 0, 0, 0, 0, 0);
    // Put back only after the flush, or the model's triangles would lose their placing; left as it
    // was, the fish's transform would move what is drawn next.
    device->SetTransform(DEVICE_TRANSFORM_WORLD, identity);
    platform->EnableDepthTest(false);
}

void FishObj::DrawShadow() {
    if (!shadow) return;
    float a = 1.0f;
    const float floorY = DepthToScreen(0.0f, z, &a);
    // With the scene scale at 1100 and a height of 200 the lift is about 70 pixels, which leaves a
    // lone fish about 59 of its 111; at depth 350 half of that remains, roughly 30.
    const float lift = std::min(floorY - DepthToScreen(y, z), 150.0f);
    // Fainter the higher it swims and the farther back.
    const int m = AlphaCount(float(traits_.shadowAlpha) - float(traits_.shadowAlpha) * std::min(lift / 150.0f, 1.0f));
    const int alpha = AlphaCount(float(m) - float(m) * std::min(z / 700.0f, 1.0f));
    shadow->SetTint(WhiteTint(alpha));
    shadow->DrawTransformed(x, floorY, 0.0f, a * traits_.shadowScale, 0.0f);
}
