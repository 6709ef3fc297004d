// A burst of 50 to 150 bubbles released at one point.
#pragma once

#include "aquarium/Bubble.h"
#include "engine/core/druxArray.h"
#include "engine/core/druxBasic.h"

class Bubbles : public druxBasic {
public:
    // The bubbles are copies of the sprite "ls_bubble".
    Bubbles(float x, float y, float scale);
    Bubbles(const Bubbles&) = delete;
    Bubbles& operator=(const Bubbles&) = delete;
    ~Bubbles() override;

    // True once every bubble is gone.
    bool Update(float dt);
    void Draw();

    druxArray<Bubble*> bubbles;  // owned
};
