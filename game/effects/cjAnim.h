// Base of the board games' fire-and-forget effects: the effect manager owns
// each one from Add on, updates and draws it, and deletes it once Update
// reports it finished. Each effect owns the copies of its pictures.
#pragma once

#include "engine/core/druxBasic.h"

class cjAnim : public druxBasic {
public:
    virtual void Draw() = 0;
    // True once the effect has finished.
    virtual bool Update(float dt) = 0;
};
