// The comic before level index 30. For now a screen that updates and draws nothing; its
// behaviour comes with the work that builds this screen.
#pragma once

#include "engine/core/druxWidget.h"

class cBriefing2 : public druxWidget {
public:
    bool Update(float) override { return false; }
};
