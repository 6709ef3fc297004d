/*
 * Moves a crab puppet between points of the scene and scales it by depth. WalkTo sets the target
 * and starts the legs, Update steps the position until EasedWalk reports arrival and then stops
 * the legs, and Draw works out the scale for the current depth. Heights become screen y on entry,
 * so walking and drawing share one space.
 */
#include "aquarium/CrabObj.h"

#include "aquarium/DepthToScreen.h"
#include "engine/core/DebugKeys.h"
#include "engine/draw/druxAnimation.h"
#include "engine/resources/druxResMgr.h"

namespace {

constexpr int kKeyN = 78;

}  // namespace

CrabObj::CrabObj(float x_, float height, float depth)
    : AquaObj(AQUA_KIND_CRAB), puppet(std::make_unique<cCrab>()),
      shadow(gResMgr ? gResMgr->SpriteByName("fish_shadow") : nullptr) {
    SetPosition(x_, height, depth, false);
    depthScale = 1.0f;
}

void CrabObj::SetPosition(float x_, float value, float depth, bool valueIsScreenY) {
    x = x_;
    y = valueIsScreenY ? value : DepthToScreen(value, depth, &depthScale);
    z = depth;
    // Start and target move along with the crab; with an old target left in place, the next Update
    // would walk it back there.
    walk.PlaceAt(Position());
}

void CrabObj::WalkTo(float x_, float value, float depth, bool valueIsScreenY) {
    walk.Begin(Position(), {x_, valueIsScreenY ? value : DepthToScreen(value, depth), depth});
    if (puppet->walk1) puppet->walk1->StartPlaying();
    if (puppet->walk2) puppet->walk2->StartPlaying();
}

void CrabObj::Update(float dt, AquaList& /*scene*/) {
    puppet->Update(dt);
    if (DebugKeyWentDown(platform, kKeyN)) {
        const float tx = platform->NextRandomFloat(0.0f, 1024.0f);
        const float th = platform->NextRandomFloat(0.0f, 30.0f);
        const float td = platform->NextRandomFloat(0.0f, 1024.0f);
        WalkTo(tx, th, td, false);
    }
    // It stops 40 short of an exact target.
    druxVector3 p = Position();
    if (walk.Step(p, dt, 0.0315f, 40.0f)) {
        x = p.x, y = p.y, z = p.z;
        // Remembers that the legs are moving, so they are stopped in the first frame without a
        // step and left alone until the next walk.
        walking = true;
    } else if (walking) {
        // They keep their frame: the legs stand as they were.
        if (puppet->walk1) puppet->walk1->play.playing = false;
        if (puppet->walk2) puppet->walk2->play.playing = false;
        walking = false;
    }
}

void CrabObj::Draw() {
    DepthToScreen(0.0f, z, &depthScale);
    puppet->scale = depthScale * 0.465f;
    puppet->SetAlpha(255);
    puppet->Draw(x, y);
}

void CrabObj::DrawShadow() {
    if (!shadow) return;
    // Shadows come before the objects: this is last frame's depth scale.
    shadow->SetTint(0x5FFFFFFFu);
    shadow->DrawTransformed(x, y, 0.0f, depthScale, 0.0f);
}
