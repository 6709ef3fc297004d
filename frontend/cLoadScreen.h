// The loading screen: every resource the scripts declare is loaded, one per
// frame, behind light rays turning over a picture and bubbles rising toward
// the viewer; then "Loading" slides away, "ClickMe" rises in its place, and
// a left click opens the main menu with a bubble transition.
#pragma once

#include "engine/core/druxWidget.h"

class druxSprite;

class cLoadScreen : public druxWidget {
public:
    static constexpr int kBubbles = 50;

    enum : int {
        STATE_LOADING = 0,
        STATE_WAITING = 1,    // for the click
        STATE_SWITCHING = 3,  // the next frame opens the main menu
    };

    // A bubble flies from depth 255 toward the screen, spread from its
    // centre by 255 / depth.
    struct Bubble {
        float x = 0, y = 0;  // about the screen's centre
        float depth = 0;
        float screenX = 0, screenY = 0;
        float age = 0;  // seconds, 0..1
    };

    void Enter() override;
    bool Update(float dt) override;
    bool Draw() override;

    druxSprite* light = nullptr;   // shared "ls_light"
    druxSprite* bubble = nullptr;  // shared "ls_bubble"
    int state = STATE_LOADING;
    float rotation = 0;  // degrees of the rays
    Bubble bubbles[kBubbles];
    float pulse = 0;       // phase of the texts' size
    float textOffset = 0;  // 0..80: how far the texts have moved

private:
    void Respawn(Bubble& b);
    void MoveBubbles(float dt);
};
