#include "aquarium/CausticObj.h"

#include "aquarium/SceneTint.h"
#include "engine/draw/druxAnimation.h"
#include "engine/resources/druxResMgr.h"

CausticObj::CausticObj(float y_, int alpha) : AquaObj(AQUA_KIND_CAUSTIC), y(y_) {
    const druxAnimation* shared = gResMgr ? gResMgr->AnimationByName("caustic") : nullptr;
    if (!shared) return;
    animation = std::make_unique<druxAnimation>(*shared);
    animation->StartPlaying();
    // The top edge as drawn is clear, the bottom edge at the given alpha.
    animation->SetTint(0x00000000u, 0);
    animation->SetTint(0x00000000u, 1);
    animation->SetTint(WhiteTint(alpha), 2);
    animation->SetTint(WhiteTint(alpha), 3);
}

CausticObj::~CausticObj() = default;

void CausticObj::Update(float dt, AquaList& /*scene*/) {
    if (animation) animation->Advance(dt);
}

void CausticObj::Draw() {
    if (!animation) return;
    // The lower half repeats the upper one turned half round, so the band is
    // clear at y and y + 300 and strongest along y + 150.
    animation->DrawStretched(0.0f, y, 400.0f, y + 150.0f);
    animation->DrawStretched(400.0f, y, 1024.0f, y + 150.0f);
    animation->DrawStretched(400.0f, y + 300.0f, 0.0f, y + 150.0f);
    animation->DrawStretched(1024.0f, y + 300.0f, 400.0f, y + 150.0f);
}
