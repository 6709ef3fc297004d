// The two help pages of the main menu (overlay). For now a screen that updates and draws nothing; its
// behaviour comes with the work that builds this screen.
#pragma once

#include "engine/core/druxWidget.h"

class cMMHelp : public druxWidget {
public:
    bool Update(float) override { return false; }
};
