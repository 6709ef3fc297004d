/*
 * Makes, updates and deletes the pieces of one board. Create builds through MakePiece and appends
 * to the array, which owns its entries until Remove or Clear deletes them.
 */
#include "game/pieces/cGameObjMgr.h"

#include "engine/draw/druxAnimation.h"
#include "game/pieces/PieceKinds.h"
#include "game/pieces/cGO_Crab.h"
#include "game/pieces/cGO_Sunduk.h"
#include "game/pieces/cGO_Universal.h"

// Clears here, while the array still exists, because a dying crab walks its owner's pieces.
cGameObjMgr::~cGameObjMgr() { Clear(); }

// Only the crab uses the owner. The new piece is not added to any array, so a direct caller has to
// delete it.
cGameObj* cGameObjMgr::MakePiece(int kind, cGameObjMgr* owner) {
    switch (kind) {
        case PIECE_UNIVERSAL: return new cGO_Universal();
        case PIECE_BOX: return new cGO_Box();
        case PIECE_CRAB: return new cGO_Crab(owner);
        case PIECE_MEDUZA: return new cGO_Meduza();
        case PIECE_MONET: return new cGO_Monet();
        case PIECE_RAKUSKA: return new cGO_Rakuska();
        case PIECE_KEY: return new cGO_Key();
        case PIECE_SUNDUK: return new cGO_Sunduk();
        case PIECE_STAR: return new cGO_Star();
        case PIECE_URCHIN_BLACK: return new cGO_UrchinBlack();
        case PIECE_URCHIN_BLUE: return new cGO_UrchinBlue();
        case PIECE_URCHIN_VIOLET: return new cGO_UrchinViolet();
        case PIECE_USTRICA: return new cGO_Ustrica();
        case PIECE_BOMB: return new cGO_Bomb();
        case PIECE_CLOCK: return new cGO_Clock();
        case PIECE_GROZA: return new cGO_Groza();
        default: return new cGameObj(PIECE_NONE);
    }
}

cGameObj* cGameObjMgr::Create(int kind) {
    cGameObj* piece = MakePiece(kind, this);
    // Keeps the wildcards in step: with the first one at frame 5, the new one and all the others
    // are set to 5. The first wildcard of a board starts at frame 0.
    if (kind == PIECE_UNIVERSAL) {
        int frame = 0;
        for (cGameObj* p : pieces)
            if (p && p->Kind() == PIECE_UNIVERSAL) {
                druxAnimation* a = static_cast<cGO_ObjAni*>(p)->Animation();
                frame = a ? a->play.currentFrame : 0;
                break;
            }
        // The new piece is set on its own because it joins the array only after the loop.
        if (druxAnimation* a = static_cast<cGO_ObjAni*>(piece)->Animation()) a->ShowFrame(frame);
        for (cGameObj* p : pieces)
            if (p && p->Kind() == PIECE_UNIVERSAL)
                if (druxAnimation* a = static_cast<cGO_ObjAni*>(p)->Animation()) a->ShowFrame(frame);
    }
    pieces.Append(piece);
    return piece;
}

void cGameObjMgr::Remove(cGameObj* piece) {
    // Matches by pointer and stops at the first hit, so the shifted indices after RemoveAt do not
    // matter.
    for (int i = 0; i < pieces.Count(); ++i)
        if (pieces.Get(i) == piece) {
            pieces.RemoveAt(i);
            delete piece;
            return;
        }
}

void cGameObjMgr::Clear() {
    for (int i = 0; i < pieces.Count(); ++i) {
        delete pieces.At(i);
        pieces.At(i) = nullptr;
    }
    pieces.Clear();
}

void cGameObjMgr::UpdateAll(float dt) {
    // The count is read again on every pass, so a piece appended during an update is updated in
    // the same round.
    for (int i = 0; i < pieces.Count(); ++i)
        if (cGameObj* p = pieces.At(i)) p->Update(dt);
}
