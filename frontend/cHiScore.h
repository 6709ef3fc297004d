// The per-level records table of the statistics panel: eight tabs of ten
// levels, each row with the player's own best time and score and everybody's
// best time and score with their holders. It grows out of the top of the
// screen like the help pages; the tab chosen stays from one opening to the
// next.
#pragma once

#include <array>
#include <memory>

#include "game/panels/GrowPanel.h"

class Button;
class druxBitmapFont;
class druxSprite;

class cHiScore : public GrowPanel {
public:
    static constexpr int kTabs = 8;
    static constexpr int kRowsPerTab = 10;

    cHiScore();
    ~cHiScore() override;
    cHiScore(const cHiScore&) = delete;
    cHiScore& operator=(const cHiScore&) = delete;

    // Every frame, also while closed.
    void Update(float dt);
    void Draw();

    int tab = 0;  // 0-7: levels 10 tab + 1 to 10 tab + 10

    // The buttons, placed by the last Draw.
    Button& OkButton() { return *ok_; }
    Button& TabButton(int t) { return *tabs_[size_t(t)]; }

private:
    druxBitmapFont* font_;  // shared: its tint and scale are set before each use
    std::unique_ptr<druxSprite> background_;
    std::unique_ptr<Button> ok_;
    std::array<std::unique_ptr<Button>, kTabs> tabs_;
};
