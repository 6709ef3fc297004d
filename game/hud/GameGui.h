// The level's top bar: time bar and clock, score, level name and the
// buttons Pause, Menu, Help and Settings (and, in the hidden-object game,
// Hint and Skip) with rotating glows, hover zoom and tooltips. It slides in
// from above the screen and out again, and its clock and score run toward
// the player's real values.
//
// The level screen resets and shows it when a level begins, updates and
// draws it every frame and asks Result once per frame after Update. A
// button is clicked by a release over it of a press the bar saw while it
// was in and still, in an earlier frame or, for a tap, in the same one
// before the release: the release of a press made on the screen before (the
// map's Play lies where Pause is) or while the bar slid is nobody's click.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/druxBasic.h"

class druxBitmapFont;
class druxSprite;

// What Result reports: the first button clicked this frame.
enum : int {
    GAMEGUI_NONE = 0,
    GAMEGUI_PAUSE = 1,
    GAMEGUI_MENU = 2,
    GAMEGUI_HINT = 3,
    GAMEGUI_HELP = 4,
    GAMEGUI_SKIP = 5,
    GAMEGUI_SETTINGS = 6,
};

class GameGui : public druxBasic {
public:
    GameGui();
    ~GameGui() override;
    GameGui(const GameGui&) = delete;
    GameGui& operator=(const GameGui&) = delete;

    // Hidden at -100, counters at 0, counting on.
    void Reset();
    // Slides in and takes the level's time, limit, number and score; ignored
    // while shown or sliding.
    void Show();
    // Slides out; only while shown and still.
    void Hide();
    bool IsShown() const { return showing_ && !sliding_; }
    bool IsSliding() const { return sliding_; }
    // Up above the screen and still.
    bool IsHidden() const { return !showing_ && !sliding_; }
    int BarOffset() const;
    // The counters run only while counting: the level's bookkeeping stops
    // them once the level score has gone into the total, and the next start
    // lets them run again.
    void SetCounting(bool on) { counting_ = on; }

    // Hint and Skip are there, and can be hovered and clicked, only in the
    // hidden-object game.
    void Update(float dt, bool hiddenObject);
    int Result() const;
    // A press at (x, y) is the bar's: it lies in a button's hover rectangle
    // while the bar is in and still.
    bool TakesPressAt(float x, float y, bool hiddenObject) const;
    void Draw(bool hiddenObject, bool hintReady, bool match3, bool clockStarted);

    // What the bar shows, for the draw and for tests.
    float ShownTime() const { return shownTime_; }
    float ShownScore() const { return shownScore_; }
    float TooltipSize() const { return tooltip_; }
    // Red to yellow to green as the time left falls from the limit; a limit
    // of 0 or less is a full green bar.
    static uint32_t TimeBarTint(float shownMs, float limitMs);
    // The lowest pixels of a bar of height h that stay lit, 0..h.
    static float TimeBarFill(float shownMs, float limitMs, float h);
    static std::string ClockText(float shownMs);  // "mm:ss" of a truncated time
    static std::string ScoreText(float shownScore);  // eight digits
    // The level's title from the language texts "LevelName" and
    // "LevelName_NN".
    static std::string LevelTitle(int levelNumber);

    // Buttons in the order of their hit test.
    enum Button { kPause, kMenu, kHint, kHelp, kSettings, kSkip, kButtons };
    bool Hovered(Button b) const { return hovered_[b]; }
    bool Clicked(Button b) const { return clicked_[b]; }

private:
    struct Rect {
        float x1, y1, x2, y2;
    };
    Rect HitRect(Button b) const;
    bool Covers(Button b, float x, float y, bool hiddenObject) const;
    void Slide(float dt);
    void HoverButtons(float dt, bool hiddenObject);
    void Count(float dt);

    void DrawTimeBar(float o);
    void DrawGlow(float x, float y, float alpha, float angle, float scale);
    void DrawButton(druxSprite* normal, druxSprite* hover, bool hovered, float x, float y, float scale = 1.0f);
    void DrawHiddenObjectButtons(float o, bool hintReady);
    void DrawTexts(float o, bool clockStarted);
    void DrawTooltips(float o);
    void DrawTooltip(float x, float y, bool mirrored, const char* key);

    float tooltip_ = 0.0f;  // 0 to 1, the balloon's size
    druxBitmapFont* numberFont_;
    druxBitmapFont* nameFont_;     // "font4"
    druxBitmapFont* tooltipFont_;  // "arial_pro"
    druxSprite* bar_;
    druxSprite* emptyFrame_;
    druxSprite* clearFrame_;  // looked up for the content's sake, never drawn
    druxSprite* normal_[kButtons];
    druxSprite* hover_[kButtons];
    std::unique_ptr<druxSprite> glow_;
    druxSprite* balloon_;
    druxSprite* timeScroll_;
    druxSprite* scoreText_;
    druxSprite* timeText_;

    float offset_ = -100.0f;
    float phase_ = 0.0f;            // the glows' turn, radians
    float hoverGlow_[kButtons] = {};  // Hint has none of its own
    float skipScale_ = 1.0f;
    float slideSpeed_ = 0.1f;
    bool showing_ = false;
    bool sliding_ = false;
    bool clicked_[kButtons] = {};
    bool hovered_[kButtons] = {};
    // The left button went down while the bar was in and still, and has not
    // come up since: only such a press ends in a click.
    bool pressSeen_ = false;
    float shownTime_ = 0.0f;
    float timeLimit_ = 1.0f;
    int levelNumber_ = 0;
    float shownScore_ = 0.0f;
    bool counting_ = true;
};
