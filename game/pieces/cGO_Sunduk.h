// The chest: shows frame 1 of "sunduk" small, facing the screen's middle,
// and never wobbles, glows or zooms.
#pragma once

#include "game/pieces/cGO_ObjAni.h"

class cGO_Sunduk : public cGO_ObjAni {
public:
    cGO_Sunduk();
    void Draw(float offsetX, float offsetY) override;
};
