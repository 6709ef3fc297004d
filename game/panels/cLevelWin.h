// The panel that sums up a won or skipped level. It grows out of the top of
// the screen, reveals the level score, the total, the time and the time
// bonus line by line while a stream of sparks wobbles beside each new line,
// shows the cup, the record and achievement lines, waits for its OK button
// and shrinks away.
//
// The level screen fills it with SetResults after the level's bookkeeping,
// opens it, updates and draws it every frame (also while closed) and waits
// for IsClosed.
//
// States: 0 never opened, 1 growing, 2-5 revealing, 6 one step, 7 the last
// reveal, 8 waiting for OK, 9 shrinking, 10 closed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/druxBasic.h"
#include "game/panels/PanelMotion.h"

class Button;
class druxBitmapFont;
class druxPsiSystem;
class druxSprite;

class cLevelWin : public druxBasic {
public:
    static constexpr int kClosed = 10;

    cLevelWin();
    ~cLevelWin() override;
    cLevelWin(const cLevelWin&) = delete;
    cLevelWin& operator=(const cLevelWin&) = delete;

    // levelIndex is the level just played; elapsedSeconds the time it took
    // by the level clock (shown as minutes and seconds, never below 0). The
    // scores, the time left and the cup come from the player's record.
    void SetResults(int levelIndex, float elapsedSeconds, bool timeRecord, bool scoreRecord, int topTenRank,
                    bool dolphin, bool seahorse, bool seastar, bool turtle);
    void Open();
    void Update(float dt);
    void Draw();
    bool IsClosed() const { return state == kClosed; }

    int state = 0;
    PanelMotion motion;
    bool revealed[6] = {};  // the second shows the level score, the third the total, the fifth the time,
                            // the sixth the bonus

    // What SetResults took.
    int level = 0;
    int minutes = 0, seconds = 0;
    int timeBonus = 0;
    int levelScore = 0, totalScore = 0;
    bool timeRecord = false, scoreRecord = false;
    bool dolphin = false, seahorse = false, seastar = false, turtle = false;
    int topTenRank = -1;
    int cup = 0;  // 0 none, 1 bronze, 2 silver, 3 gold

private:
    void Reveal(float dt, int flag, float nextOffset);
    void DrawLine(float dy, const char* label, const char* value);
    void DrawCentred(float dy, uint32_t colour, const std::string& text);

    druxBitmapFont* font_;
    std::unique_ptr<druxSprite> panel_;
    std::unique_ptr<Button> ok_;
    std::unique_ptr<druxSprite> cups_[3];
    std::unique_ptr<druxSprite> spark_;
    std::unique_ptr<druxPsiSystem> sparks_;
    float wobble_ = 0.0f;
    float emitterX_ = 0.0f, emitterY_ = 0.0f;
    int sound_ = 0;
};
