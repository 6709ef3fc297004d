#include "game/DialogIcons.h"

// SEAM (board pieces): the pieces (cGameObj and the cGO_* kinds) are not
// built yet. Once they are, the constructor makes the seventeen pieces, the
// destructor deletes them and Draw calls the piece's scaled draw; until then
// the item list shows its counts without icons.
DialogIcons::DialogIcons() = default;
DialogIcons::~DialogIcons() = default;
void DialogIcons::Draw(int /*kind*/, float /*x*/, float /*y*/, float /*scale*/) {}
