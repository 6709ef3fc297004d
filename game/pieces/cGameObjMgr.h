// Owner and factory of one board's pieces.
#pragma once

#include "engine/core/druxArray.h"
#include "engine/core/druxBasic.h"

class cGameObj;

class cGameObjMgr : public druxBasic {
public:
    cGameObjMgr() = default;
    ~cGameObjMgr() override;
    cGameObjMgr(const cGameObjMgr&) = delete;
    cGameObjMgr& operator=(const cGameObjMgr&) = delete;

    // The piece of that kind, appended and owned; a kind outside 1-16 gives
    // a plain invisible piece of kind 0. Every wildcard of the board shows
    // the first one's frame and restarts it with the new one.
    cGameObj* Create(int kind);
    // A piece the manager does not hold changes nothing. The entry leaves
    // the array before the piece is deleted, so a dying piece that walks
    // the array (the crab) never meets itself.
    void Remove(cGameObj* piece);
    // Deletes every piece, first to last, nulling each entry at once.
    void Clear();
    void UpdateAll(float dt);

    // Builds a piece of a kind without an owner: the stand-alone icons of
    // the result panel and the item list.
    static cGameObj* MakePiece(int kind, cGameObjMgr* owner);

    druxArray<cGameObj*> pieces;
};
