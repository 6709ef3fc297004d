// A picture in a window, drawn stretched over its rect with the window's
// alpha. Passive, id 0 in the menus.
#pragma once

#include "engine/gui/GUIChild.h"

class druxSprite;

class GUIImage : public GUIChild {
public:
    // Centred at (x, y) of the window; copies the sprite (null: nothing drawn).
    GUIImage(int id, GUIWindow* window, float x, float y, const druxSprite* sprite, float scale);
    ~GUIImage() override;

    void Draw() override;
    void Update(float dt) override;

    float x, y;
    float w = 0.0f, h = 0.0f;  // the picture's size
    druxSprite* picture = nullptr;  // owned copy, hot spot (0, 0)
    float scale;
};
