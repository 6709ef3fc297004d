// The last screen, which the main menu opens after the quit question: a plain
// colour, and the end of the frame loop once the screen transition into it
// has finished.
#pragma once

#include <cstdint>

#include "engine/core/druxWidget.h"

class cExit : public druxWidget {
public:
    static constexpr uint32_t kColour = 0xFF0F67A7;

    // The menu windows run on, as they close; true (end the program) once
    // no transition runs.
    bool Update(float dt) override;
    bool Draw() override;
};
