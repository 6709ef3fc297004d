// How the game's panels come and go: out of the top of the screen a panel
// grows to full size while its centre drops from y 100 to about y 370, in
// about 0.29 s, and shrinks away the same way (the speed decays while
// growing and builds up while shrinking).
#pragma once

struct PanelMotion {
    float x = 512.0f, y = 100.0f;  // centre
    float xScale = 0.0f, yScale = 0.0f;  // also the scale of what the panel holds
    float angle = 0.0f;                  // always 0
    float speed = 4.0f;

    // Back at the top, at scale 0.
    void Restart();
    // One step; true once full size (both scales then 1).
    bool Grow(float dt);
    // One step; true once shrunk to nothing.
    bool Shrink(float dt);
};
