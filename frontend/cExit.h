// The screen that ends the program once no transition runs. For now a screen that updates and draws nothing; its
// behaviour comes with the work that builds this screen.
#pragma once

#include "engine/core/druxWidget.h"

class cExit : public druxWidget {
public:
    bool Update(float) override { return false; }
};
