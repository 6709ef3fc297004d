/*
 * Holds the opponent's settings and both sides' power-ups, and works out how the opponent plays
 * from its iq. LoadEnemyConfig reads the settings by matching keys inside tokens; SnakeLength and
 * WaitTime then place a value between the minimum and the maximum by iq percent. BuyPowerUp and
 * ChoosePowerUps both pay from their side's mana and set a power-up active, and an active one is
 * not bought again.
 */
#include "game/match3/Enemy.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/CrtRandom.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/ScriptValues.h"
#include "engine/resources/druxResMgr.h"
#include "game/levels/LevelFileText.h"
#include "game/messages/cjMessage.h"

namespace {

druxSprite* SharedSprite(const char* name) { return gResMgr ? gResMgr->SpriteByName(name) : nullptr; }

// The sizes of sprites a content folder may not declare count as 0.
float WidthOf(const druxSprite* s) { return s ? s->w : 0.0f; }

bool Contains(const char* token, const char* key) { return std::strstr(token, key) != nullptr; }

// The file's values can be anything: the formulas are worked wide and kept
// in range, which changes nothing for sane values.
int ToInt(int64_t v) { return int(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

PowerUpRecord::PowerUpRecord(int cost, int threshold, const char* picture)
    : cost(cost), threshold(threshold), picture(picture) {}

// The shared sprites belong to the resource manager and are not deleted here. Without a manager
// they stay null, which WidthOf and AreaHolds allow for.
Enemy::Enemy()
    : goldFrame(SharedSprite("goldFrame")),
      greenBack(SharedSprite("greenBack")),
      redBack(SharedSprite("redBack")),
      energyBlue(SharedSprite("energyBlue")),
      energyYellow(SharedSprite("energyYellow")),
      powerUpsFrameBig(SharedSprite("powerUpsFrameBig")),
      powerUpsFrameSmall(SharedSprite("powerUpsFrameSmall")),
      powerUpsFrameDown(SharedSprite("powerUpsFrameDown")),
      powerUpFrameOne(CopyOfSprite("powerUpFrameOne")),
      powerUpFrameActive(SharedSprite("powerUpFrameActive")),
      rayGlow(CopyOfSprite("RayGlow")),
      opponentPowerUps{{5, 50, "powerUpWave"}, {10, 20, "powerUpEye"}},
      playerPowerUps{{5, 50, "powerUpWave"}, {10, 20, "powerUpEye"}},
      messages(std::make_unique<cjMessage>()),
      font_(gResMgr ? gResMgr->FontByName("msg_font") : nullptr) {}

Enemy::~Enemy() = default;

void Enemy::LoadEnemyConfig(int number) {
    enemyMana = playerMana = 0;
    LevelFileText file(platform, "enemies.hdq");
    if (!file.Loaded()) return;
    // Tokens go in pairs at the top level: "LEVEL" and its number, or
    // "OPTIONS" and its brace; any other pair is passed over.
    druxTokenizer& t = file.Tokens();
    for (;;) {
        if (t.NextToken() == TOK_END) return;
        // Copied because t.text holds the second token of the pair by the time the key is tested.
        const std::string key = t.text;
        if (t.NextToken() == TOK_END) return;
        if (Contains(key.c_str(), "LEVEL"))
            ReadLevelBlock(file, script::ParseInt(t.text) == number);
        else if (Contains(key.c_str(), "OPTIONS"))
            ReadOptions(file);
    }
}

// Blocks of other enemies are read through as well, with apply false, so that the tokenizer ends
// up behind their closing brace. The opening brace arrives as an ordinary token and matches no
// key.
void Enemy::ReadLevelBlock(LevelFileText& file, bool apply) {
    druxTokenizer& t = file.Tokens();
    for (;;) {
        if (t.NextToken() == TOK_END) return;
        if (std::strchr(t.text, '}')) return;
        // Each sub-key found in the token reads the next token, kept only
        // for the enemy asked for.
        const std::string token = t.text;
        // The value is read before apply is looked at; otherwise a skipped block would leave its
        // values to be taken for keys.
        if (Contains(token.c_str(), "IQ")) {
            const int v = file.NextInt();
            if (apply) iq = v;
        }
        if (Contains(token.c_str(), "Avatar")) {
            const std::string name = file.NextName();
            if (apply) avatar = SharedSprite(name.c_str());
        }
        if (Contains(token.c_str(), "Randomizer")) {
            const int v = file.NextInt();
            if (apply) randomizer = v;
        }
    }
}

void Enemy::ReadOptions(LevelFileText& file) {
    druxTokenizer& t = file.Tokens();
    // Pairs each key with the member it fills, so a new option needs only a new row.
    const struct {
        const char* key;
        int32_t* value;
    } keys[] = {
        {"minLengthSnake", &minLengthSnake},
        {"maxLengthSnake", &maxLengthSnake},
        {"minWaitTime", &minWaitTime},
        {"maxWaitTime", &maxWaitTime},
    };
    for (;;) {
        if (t.NextToken() == TOK_END) return;
        if (std::strchr(t.text, '}')) return;
        const std::string token = t.text;
        for (const auto& k : keys)
            if (Contains(token.c_str(), k.key)) *k.value = file.NextInt();
    }
}

// Leaves active alone, so a power-up that is already bought stays active even when it is disabled.
void Enemy::SetPowerUp(int id, bool enabled, int cost) {
    if (id < 0 || id >= POWERUP_COUNT) return;
    for (PowerUpRecord* side : {opponentPowerUps, playerPowerUps}) {
        side[id].enabled = enabled ? 1 : 0;
        side[id].cost = cost;
    }
}

// With lengths 3 to 9 and iq 40 this gives 3 + 6 * 40 / 100 = 5, the fraction being cut off.
int Enemy::SnakeLength() const {
    return ToInt(minLengthSnake + (int64_t(maxLengthSnake) - minLengthSnake) * iq / 100);
}

// With 800 to 2500 ms and iq 40 the middle is 800 + 680 = 1480, moved by up to 1600 either way;
// results below 800 are raised to 800. When the maximum is above the minimum, a higher iq waits
// longer.
int Enemy::WaitTime() {
    // The lower bound is -INT32_MAX because negating INT32_MIN would overflow.
    const int reach = int(std::clamp<int64_t>(2 * int64_t(minWaitTime), -INT32_MAX, INT32_MAX));
    const int spread = platform ? platform->NextRandomInt(-reach, reach) : 0;
    const int64_t wait = minWaitTime + int64_t(spread) + (int64_t(maxWaitTime) - minWaitTime) * iq / 100;
    return ToInt(std::max<int64_t>(wait, minWaitTime));
}

void Enemy::Update(float dt) {
    glowPhase += 1.5f * dt;
    // Starts over about every 2.1 seconds.
    if (glowPhase > 3.14f) glowPhase = 0.0f;
    messages->UpdateAll(dt);
}

float Enemy::FirstAreaX() const { return float(int(WidthOf(powerUpsFrameBig) * 0.5f + 200.0f)); }

float Enemy::AreaStep() const { return WidthOf(powerUpsFrameSmall); }

// The left and top edges belong to the area, the right and bottom ones do not, so areas side by
// side share no point.
bool Enemy::AreaHolds(float x, int mouseX, int mouseY) const {
    if (!powerUpFrameOne) return false;  // no sprite, no area
    const druxSprite& f = *powerUpFrameOne;
    const float left = x - f.hotX, top = kPowerUpRowY - f.hotY;
    const float mx = float(mouseX), my = float(mouseY);
    return mx >= left && mx < left + f.w && my >= top && my < top + f.h;
}

void Enemy::BuyPowerUp(int mouseX, int mouseY) {
    if (!platform || !platform->KeyWentDown(1)) return;
    float x = FirstAreaX();
    for (PowerUpRecord& p : playerPowerUps) {
        // A disabled power-up takes no room: x does not advance, and the next one moves into its
        // place.
        if (!p.enabled) continue;
        // An active power-up is not sold again: the mana would buy nothing.
        if (!p.active && AreaHolds(x, mouseX, mouseY) && playerMana > p.cost) {
            p.active = 1;
            playerMana -= p.cost;
            messages->Show(font_, 512.0f, 384.0f, 0.3f, 2.0f, 0.001f, 0.7f, 0.8f,
                           gResMgr ? gResMgr->TextByName("Praising_03") : "");
        }
        x += AreaStep();
    }
}

// Two rolls decide each purchase. With iq 40 and a step of 4 the first asks for 1, 3, 4 or 6 mana
// beyond the cost. The second must reach the threshold after scaling by iq: for 20 a roll of 50 or
// more does, as 50 * 40 / 100 = 20, while 50 is out of reach below iq 51.
void Enemy::ChoosePowerUps() {
    for (PowerUpRecord& p : opponentPowerUps) {
        if (!p.enabled || iq < p.minimumIq || p.lastUse >= 0 || p.active) continue;
        // Must not be 0, as it divides the roll below.
        const int step = p.chanceStep;
        // The second roll is drawn only when the first passes, so the number of draws from the
        // shared generator varies.
        if ((CrtRand() % step + 1) * int64_t(step) * iq / 100 <= int64_t(enemyMana) - p.cost &&
            p.threshold <= CrtRand() % 100 * int64_t(iq) / 100) {
            p.active = 1;
            enemyMana -= p.cost;
        }
    }
}
