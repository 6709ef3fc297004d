// Root class of the engine's objects: each holds one counted reference to
// the platform from construction to destruction.
#pragma once

#include "engine/platform/c_DRUX.h"

class druxBasic {
public:
    druxBasic() : platform(AcquireDrux(1)) {}
    // A copy is another object and holds a reference of its own.
    druxBasic(const druxBasic&) : platform(AcquireDrux(1)) {}
    druxBasic& operator=(const druxBasic&) { return *this; }
    virtual ~druxBasic() {
        if (platform) platform->DropRef();
    }

protected:
    c_DRUX* platform;
};
