// The comic before level index 5. For now a screen that updates and draws nothing; its
// behaviour comes with the work that builds this screen.
#pragma once

#include "engine/core/druxWidget.h"

class cBriefing1 : public druxWidget {
public:
    bool Update(float) override { return false; }
};
