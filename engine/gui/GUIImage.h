// A picture in a window, drawn stretched over its rect with the window's
// alpha. Passive, id 0 in the menus.
#pragma once

#include <memory>

#include "engine/draw/druxSprite.h"
#include "engine/gui/GUIChild.h"

class GUIImage : public GUIChild {
public:
    // Centred at (x, y) of the window; copies the sprite (null: nothing drawn).
    GUIImage(int id, GUIWindow* window, float x, float y, const druxSprite* sprite, float scale);

    void Draw() override;
    void Update(float dt) override;

    float x, y;
    float w = 0.0f, h = 0.0f;  // the picture's size
    std::unique_ptr<druxSprite> picture;  // a copy, hot spot (0, 0); null without one
    float scale;
};
