// The crab on the board: a cCrab puppet that walks from cell to cell. While
// it walks every piece of its board glides at 200 px/s, so the board waits
// for it; it walks one cell in 0.4 s.
#pragma once

#include <memory>

#include "game/pieces/cGameObj.h"

class cCrab;
class cGameObjMgr;

class cGO_Crab : public cGameObj {
public:
    // A null owner makes an icon, which touches no other piece.
    explicit cGO_Crab(cGameObjMgr* owner);
    ~cGO_Crab() override;

    void Update(float dt) override;
    void Draw(float offsetX, float offsetY) override;
    void MoveDir(int code, bool keep) override;

    cGameObjMgr* owner;
    std::unique_ptr<cCrab> puppet;
    bool walking = false;

    static constexpr float kOwnSpeed = 160.0f;
    static constexpr float kBoardSpeedWhileWalking = 200.0f;
    static constexpr float kBoardSpeed = 600.0f;

private:
    void SetBoardSpeed(float speed);
    void SetWalkPlaying(bool playing);
};
