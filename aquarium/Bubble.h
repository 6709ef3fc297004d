// One rising air bubble: it waits for its delay, then rises faster and
// faster, wobbles, grows and fades out. Drawn as a squashed, wobbling quad.
#pragma once

#include "engine/draw/druxSprite.h"

class Bubble : public druxSprite {
public:
    // Copies the sprite (null: a bubble without a picture, which still
    // rises and finishes) and picks a scene bubble's random start.
    Bubble(const druxSprite* sprite, float x, float y, float scale);

    // Restarts with the ranges of a bubble carrying a game piece: it shows
    // at once, at size 1.2, and rises faster.
    void StartAsPieceBubble();

    // True once it has faded out or left the top of the screen.
    bool Update(float dt);
    void Draw();

    float x, y;  // centre on the screen
    float phase = 0.0f;  // the wobble, and the clock of the delay
    float size = 0.0f;
    float scale;
    float rise = 0.0f;  // upward speed, pixels per second
    float alpha = 1.0f;
    float drift = 0.0f;  // sideways speed, pixels per second
    float delay = 0.0f;  // the phase the bubble waits for
    bool started = false;
    bool hasPicture;
};
