// The last screen: after the main menu's quit question it shows a plain
// colour and ends the frame loop as soon as the screen transition has run
// out, after which the application shuts down.
#pragma once

#include "engine/core/druxWidget.h"

class cExit : public druxWidget {
public:
    bool Update(float dt) override;
    bool Draw() override;
};
