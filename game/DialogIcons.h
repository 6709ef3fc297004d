// The item icons of the build panel's balloon: one board piece per item
// kind (indexes 2-16 the pieces of those kinds, 0 and 1 plain pieces that
// show nothing), made once with the balloon and drawn with the piece's
// scaled draw. Icons are never updated, so they stand still.
#pragma once

#include <array>
#include <memory>

#include "game/pieces/cGameObj.h"

class DialogIcons {
public:
    DialogIcons();
    DialogIcons(const DialogIcons&) = delete;
    DialogIcons& operator=(const DialogIcons&) = delete;
    ~DialogIcons();

    // The kind's piece about its hot spot at (x, y); nothing for a kind
    // outside 0-16 or one whose piece shows nothing.
    void Draw(int kind, float x, float y, float scale) const;

private:
    std::array<std::unique_ptr<cGameObj>, PIECE_KIND_COUNT> pieces_;
};
