// Base of what a pop-up message holds: its letters.
#pragma once

#include "engine/core/druxBasic.h"

class cjMessageObj : public druxBasic {
public:
    virtual void Draw() = 0;
    // True once the object has finished.
    virtual bool Update(float dt) = 0;
};
