// The level map's statistics panel: the top ten, the player's cups and the
// four badge series. It grows out of the top of the screen; then a little
// stream of sparks circles over each cup and badge in turn, half a second
// each, and reveals it, and only then its OK and Details buttons come up.
// Details opens the per-level records table (cHiScore) in its place.
//
// The map calls SetBadgeLevels and Open, then Update and Draw every frame
// (also while the panel is closed), and waits for IsClosed.
//
// States: 0 never opened, 1 growing, 2-8 revealing (bronze, silver and gold
// cup, dolphin, seahorse, sea star, turtle), 9 open, 10 shrinking, 11
// closed, 100 the records table shown.
#pragma once

#include <array>
#include <memory>

#include "engine/core/druxBasic.h"
#include "game/panels/PanelMotion.h"

class Button;
class cHiScore;
class druxBitmapFont;
class druxPsiSystem;
class druxSprite;

class cAchieve : public druxBasic {
public:
    enum : int {
        kNeverOpened = 0,
        kOpening = 1,
        kFirstReveal = 2,
        kOpen = 9,
        kClosing = 10,
        kClosed = 11,
        kRecordsShown = 100,
    };
    // The reveal flags, in the order they are revealed.
    enum : int { kBronzeCup, kSilverCup, kGoldCup, kDolphin, kSeahorse, kSeastar, kTurtle, kRevealed };
    static constexpr int kSeries = 4;  // dolphin, seahorse, sea star, turtle
    static constexpr float kRevealTime = 10.0f;  // of the timer, which runs 20 per second: half a second

    cAchieve();
    ~cAchieve() override;
    cAchieve(const cAchieve&) = delete;
    cAchieve& operator=(const cAchieve&) = delete;

    // Each 0-3 (none, bronze, silver, gold); the map passes the profile's
    // achievement levels before every opening.
    void SetBadgeLevels(int dolphin, int seahorse, int seastar, int turtle);
    void Open();
    bool IsClosed() const { return state == kClosed; }
    void Update(float dt);
    void Draw();

    int state = kNeverOpened;
    PanelMotion motion;
    std::array<bool, kRevealed> revealed{};
    std::array<int, kSeries> badgeLevel{};
    float timer = 0.0f;
    float emitterX = 0.0f, emitterY = 0.0f;  // centre of the sparks' circle

    cHiScore& Records() { return *hiScore_; }
    const druxPsiSystem& Sparks() const { return *emitter_; }
    // Placed by the last Draw.
    Button& OkButton() { return *ok_; }
    Button& DetailsButton() { return *details_; }

private:
    void Reveal(float dt);
    void DrawTopTen(float x, float y, float xs, float ys);
    void DrawCups(float x, float y, float xs, float ys);
    void DrawBadges(float x, float y, float xs, float ys);

    druxBitmapFont* font_;  // shared: its tint and scale are set before each use
    std::unique_ptr<druxSprite> background_;
    std::unique_ptr<Button> ok_, details_;
    std::unique_ptr<cHiScore> hiScore_;
    // Per series gray, bronze, silver, gold; then the bronze, silver and gold
    // cups. Null for a picture nobody declared.
    std::array<std::array<std::unique_ptr<druxSprite>, 4>, kSeries> badges_;
    std::array<std::unique_ptr<druxSprite>, 3> cups_;
    std::unique_ptr<druxSprite> spark_;
    std::unique_ptr<druxPsiSystem> emitter_;
    int sound_ = 0;
};
