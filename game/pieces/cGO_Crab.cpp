#include "game/pieces/cGO_Crab.h"

#include "aquarium/cCrab.h"
#include "engine/draw/druxAnimation.h"
#include "game/pieces/cGameObjMgr.h"
#include "game/ProfileBlock.h"

cGO_Crab::cGO_Crab(cGameObjMgr* owner_) : cGameObj(PIECE_CRAB), owner(owner_), puppet(std::make_unique<cCrab>()) {
    speed = kOwnSpeed;
}

cGO_Crab::~cGO_Crab() {
    // The crab may die inside Clear (earlier entries already null) or
    // Remove (its own entry already gone); it never touches itself.
    SetBoardSpeed(kBoardSpeed);
}

void cGO_Crab::SetBoardSpeed(float value) {
    if (!owner) return;
    for (cGameObj* p : owner->pieces)
        if (p && p != this) p->SetSpeed(value);
}

void cGO_Crab::SetWalkPlaying(bool playing) {
    // The walk animations are shared resources: every crab walks or stops
    // with them.
    for (druxAnimation* a : {puppet->walk1, puppet->walk2}) {
        if (!a) continue;
        if (playing)
            a->StartPlaying();
        else
            a->play.playing = false;
    }
}

void cGO_Crab::Draw(float offsetX, float offsetY) {
    puppet->SetAlpha(alpha);
    puppet->Draw(position.x + offsetX, position.y + offsetY);
}

void cGO_Crab::MoveDir(int code, bool keep) {
    cGameObj::MoveDir(code, keep);
    if (!moving) return;
    walking = true;
    SetWalkPlaying(true);
    if (platform) platform->PlayOneShot("crab_walk.ogg", gProfile.soundVolume);
    SetBoardSpeed(kBoardSpeedWhileWalking);
    speed = kOwnSpeed;
}

void cGO_Crab::Update(float dt) {
    puppet->Update(dt);
    cGameObj::Update(dt);
    if (!moving && walking) {
        walking = false;
        SetWalkPlaying(false);
        SetBoardSpeed(kBoardSpeed);
    }
    speed = kOwnSpeed;
}
