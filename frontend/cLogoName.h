// The game's title over the main menu: "ls_logo" shrinking from full size
// to 0.9 in the first 0.6 s of a visit, then wobbling gently.
#pragma once

#include "engine/core/druxBasic.h"

class druxSprite;

class cLogoName : public druxBasic {
public:
    cLogoName();

    void Update(float dt);
    void Draw();

    druxSprite* sprite;  // shared; null when not declared
    float x = 512.0f, y = 111.0f;
    float phase = 0.0f;
    float scale = 1.0f;
};
