// The help pages: eight pictures leafed through with Prev and Next and
// closed with OK, on a panel that grows out of the top of the screen. The
// level screen opens it from the HUD's Help button or F1, the level map
// from its own button; both wait for IsClosed. It opens on the page last
// shown.
#pragma once

#include <memory>

#include "game/panels/GrowPanel.h"

class Button;
class druxBitmapFont;
class druxSprite;

class cHelp : public GrowPanel {
public:
    static constexpr int kPages = 8;

    cHelp();
    ~cHelp() override;
    cHelp(const cHelp&) = delete;
    cHelp& operator=(const cHelp&) = delete;

    // Always false.
    bool Update(float dt);
    // Every frame, also while closed (then at scale 0).
    void Draw();

    int page = 0;  // 0-7

private:
    druxBitmapFont* font_;  // its tint and scale are set; no text is drawn
    std::unique_ptr<druxSprite> panel_;
    std::unique_ptr<Button> ok_, prev_, next_;
    std::unique_ptr<druxSprite> pages_[kPages];
};
