// The credits: over the aquarium scene of its base name the lines of the
// credits file "<base name>.txt" roll up the screen, headlines in green and
// names in white, until Escape or the OK button. Opened over the main menu,
// it gives the menu its scene and music back when it leaves.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/druxArray.h"
#include "engine/core/druxWidget.h"
#include "frontend/AboutLine.h"
#include "frontend/CreditsRoll.h"

class Button;

class cAbout : public druxWidget {
public:
    explicit cAbout(const char* baseName);
    ~cAbout() override;

    void Enter() override;
    bool Update(float dt) override;
    bool Draw() override;
    void Leave() override;

    const char* BaseName() const { return baseName_.c_str(); }

    druxArray<AboutLine> lines;
    float pulse = 0.0f;   // phase of the text size's ripple; never reset
    float scroll = 0.0f;  // pixels the roll has moved

private:
    std::string baseName_;
    std::unique_ptr<Button> okButton_;  // from Enter to Leave
    std::vector<RollPlacement> placements_;
};
