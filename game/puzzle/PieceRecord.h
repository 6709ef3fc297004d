// One piece of the picture puzzle: its picture, where it lies, where it
// belongs, and whether it waits in the tray, lies free or sits in place.
#pragma once

#include <memory>

#include "engine/draw/druxSprite.h"

struct PieceRecord {
    // Over the piece's own texture, which it owns; in the tray its source
    // rectangle holds the part the tray window shows.
    std::unique_ptr<druxSprite> sprite;
    float x = 0.0f, y = 0.0f;  // top-left on the screen; in the tray the drawn left edge
    float highlight = 0.0001f;  // glow strength 0..255 after a snap
    int targetX = 0, targetY = 0;  // the spot, from the picture's origin
    bool placed = false;
    bool inTray = false;
    int width = 1, height = 1;  // the piece's picture size, at least 1 x 1
    float angle = 0.0f;         // radians; a quarter turn at rest
    int key = 0;                // deal order

    // In the tray: the unclipped left edge (x is this, held inside the
    // window) and the width the window shows, both on the screen.
    float left = 0.0f;
    float shownWidth = 0.0f;

    // The tray shows every piece 80 pixels tall.
    float TrayScale() const { return 80.0f / float(height); }
};
