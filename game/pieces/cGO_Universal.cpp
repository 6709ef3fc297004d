/*
 * Lays a splash animation over the ordinary animated piece and replays it at random intervals,
 * timed by the tick count and not by dt.
 */
#include "game/pieces/cGO_Universal.h"

#include "engine/draw/druxAnimation.h"
#include "engine/platform/TickCount.h"
#include "engine/resources/druxResMgr.h"

cGO_Universal::cGO_Universal() : cGO_ObjAni(PIECE_UNIVERSAL, "aniRom", Start::Playing) {
    druxAnimation* shared = gResMgr ? gResMgr->AnimationByName("aniSplash") : nullptr;
    if (shared) {
        // A copy of its own, so the frame time set below stays with this piece.
        splash = std::make_unique<druxAnimation>(*shared);
        splash->StartPlaying();
        splash->play.frameTime = 0.0625f;  // 16 frames a second whatever the script says
    }
    splashInterval = platform ? uint32_t(platform->NextRandomInt(2000, 5000)) : 2000u;
    splashTick = DruxTickCount();
}

cGO_Universal::~cGO_Universal() = default;

void cGO_Universal::Update(float dt) {
    cGO_ObjAni::Update(dt);
    if (splash) splash->Advance(dt);
    const uint32_t now = DruxTickCount();
    // The unsigned difference stays right when the tick count wraps past zero.
    if (now - splashTick > splashInterval) {
        splashInterval = platform ? uint32_t(platform->NextRandomInt(2000, 5000)) : 2000u;
        splashTick = now;
        if (splash) splash->StartPlaying();
    }
}

void cGO_Universal::Draw(float offsetX, float offsetY) {
    cGO_ObjAni::Draw(offsetX, offsetY);
    // Capped after the base draw, so that draw uses the alpha as set before, while the splash gets
    // at most 79.
    if (alpha > 79) alpha = 79;
    if (!splash) return;
    splash->SetTint(Tint());
    splash->DrawAt(offsetX + position.x - 5.0f, offsetY + position.y - 5.0f);
}
