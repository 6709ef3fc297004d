// Base of every screen. A screen is registered once with its engine and may
// then be activated and deactivated any number of times.
#pragma once

#include "engine/core/druxBasic.h"

class druxEngine;

class druxWidget : public druxBasic {
public:
    ~druxWidget() override = default;

    // Once, when the screen is registered.
    virtual void Init() {}
    // On every activation.
    virtual void Enter() {}
    // On every deactivation.
    virtual void Leave() {}
    // Once per frame while the screen is reached in the update walk; true
    // asks the application to end the frame loop.
    virtual bool Update(float dt) = 0;
    // Once per frame while the screen is active; true stops the drawing of
    // the screens activated after it for this frame.
    virtual bool Draw() { return false; }

    druxEngine* owner = nullptr;  // set by registration
    int id = -1;                  // set by registration
    bool modal = false;           // set by every activation
};
