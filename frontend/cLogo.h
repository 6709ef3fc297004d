// The splash pictures; the only screen activated not modal. For now a screen that updates and draws nothing; its
// behaviour comes with the work that builds this screen.
#pragma once

#include "engine/core/druxWidget.h"

class cLogo : public druxWidget {
public:
    bool Update(float) override { return false; }
};
