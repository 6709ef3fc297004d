// The duel's opponent: its skill from "enemies.hdq", both sides' mana in
// the duel and both sides' power-ups (a shield and a mirror each), bought
// with mana. The board (cMatch3Snake) runs the turns and settles the moves;
// this holds what the two sides own and decides the opponent's purchases.
//
// "enemies.hdq":
//   LEVEL n { IQ 40 Avatar "enemyCrab" Randomizer 50 }     one per enemy
//   OPTIONS { minLengthSnake 3 maxLengthSnake 9 minWaitTime 800 maxWaitTime 2500 }
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/druxBasic.h"
#include "game/match3/EffectSprite.h"

class cjMessage;
class druxBitmapFont;
class druxSprite;
class LevelFileText;

enum : int {
    POWERUP_SHIELD = 0,  // the other side's next path takes nothing
    POWERUP_MIRROR = 1,  // the mover moves again; the damage of the next path turns round
    POWERUP_COUNT = 2,
};

// One power-up of one side.
struct PowerUpRecord {
    PowerUpRecord(int cost, int threshold, const char* picture);

    uint8_t active = 0;
    int32_t cost;
    uint8_t enabled = 1;
    int32_t minimumIq = 0;
    int32_t chanceStep = 4;
    int32_t lastUse = -1;  // nothing sets it: the opponent may buy again at any time
    int32_t threshold;
    EffectSprite picture;
};

class Enemy : public druxBasic {
public:
    // Where the player's power-ups react to a click: from x, a step of
    // "powerUpsFrameSmall"'s width each, at this height (nothing draws them).
    static constexpr float kPowerUpRowY = 40.0f;

    Enemy();
    ~Enemy() override;
    Enemy(const Enemy&) = delete;
    Enemy& operator=(const Enemy&) = delete;

    // Clears both manas, then takes block number's values and the shared
    // OPTIONS from "enemies.hdq"; without the file the rest stays as it was.
    void LoadEnemyConfig(int number);
    // Both sides' power-up id (POWERUP_*); other ids are ignored.
    void SetPowerUp(int id, bool enabled, int cost);

    // The path length the opponent aims at.
    int SnakeLength() const;
    // The opponent's wait before it plans, in ms.
    int WaitTime();

    void Update(float dt);
    // The player's purchase by a left click on a power-up's area this frame.
    void BuyPowerUp(int mouseX, int mouseY);
    // The opponent's purchases by chance (the C library generator).
    void ChoosePowerUps();

    // The hit area of the player's power-up that stands at x: the
    // "powerUpFrameOne" copy placed by its hot spot at (x, kPowerUpRowY).
    bool AreaHolds(float x, int mouseX, int mouseY) const;
    // The x of the first power-up's area and the step to the next.
    float FirstAreaX() const;
    float AreaStep() const;

    int32_t iq = 0;          // percent
    int32_t randomizer = 0;  // percent
    int32_t enemyMana = 0;
    int32_t playerMana = 0;
    int32_t manaMaximum = 0;  // of the enemy's mana

    // Taken from the resource manager; the frame and the glow are own copies.
    // Nothing draws them: the duel shows itself through the plan's arrows,
    // the texts and the scores.
    druxSprite* goldFrame = nullptr;
    druxSprite* greenBack = nullptr;
    druxSprite* redBack = nullptr;
    druxSprite* energyBlue = nullptr;
    druxSprite* energyYellow = nullptr;
    druxSprite* powerUpsFrameBig = nullptr;
    druxSprite* powerUpsFrameSmall = nullptr;
    druxSprite* powerUpsFrameDown = nullptr;
    std::unique_ptr<druxSprite> powerUpFrameOne;
    druxSprite* powerUpFrameActive = nullptr;
    druxSprite* avatar = nullptr;
    std::unique_ptr<druxSprite> rayGlow;
    float glowPhase = 0.0f;

    int32_t minLengthSnake = 0, maxLengthSnake = 0;
    int32_t minWaitTime = 0, maxWaitTime = 0;  // ms

    PowerUpRecord opponentPowerUps[POWERUP_COUNT];
    PowerUpRecord playerPowerUps[POWERUP_COUNT];

    std::unique_ptr<cjMessage> messages;

private:
    void ReadLevelBlock(LevelFileText& file, bool apply);
    void ReadOptions(LevelFileText& file);

    druxBitmapFont* font_ = nullptr;
};
