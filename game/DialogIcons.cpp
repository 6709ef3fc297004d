#include "game/DialogIcons.h"

#include "game/pieces/cGameObjMgr.h"

DialogIcons::DialogIcons() {
    // The wildcard has no icon of its own: its slot holds a plain piece.
    pieces_[PIECE_NONE] = std::make_unique<cGameObj>(PIECE_NONE);
    pieces_[PIECE_UNIVERSAL] = std::make_unique<cGameObj>(PIECE_NONE);
    for (int kind = PIECE_BOX; kind < PIECE_KIND_COUNT; ++kind)
        pieces_[size_t(kind)].reset(cGameObjMgr::MakePiece(kind, nullptr));
}

DialogIcons::~DialogIcons() = default;

void DialogIcons::Draw(int kind, float x, float y, float scale) const {
    if (kind < 0 || kind >= PIECE_KIND_COUNT) return;
    // Every icon stays at (0, 0): the offset is where it is drawn.
    pieces_[size_t(kind)]->DrawScaled(x, y, scale);
}
