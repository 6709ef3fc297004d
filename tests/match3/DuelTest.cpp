// The enemy duel on a fixed seed: the opponent's file, its aim and waits,
// the turns through the real input queue and the move timer, the sign rules
// of a move with shields and mirrors, the cell bonuses, both sides'
// purchases of power-ups and the duel's result.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "Match3Fixture.h"
#include "support/GlyphFont.h"
#include "engine/core/CrtRandom.h"
#include "engine/platform/TickCount.h"
#include "game/ProfileBlock.h"
#include "game/match3/Enemy.h"
#include "game/match3/cMatch3Snake.h"
#include "game/messages/cjMessage.h"
#include "game/pieces/cGameObj.h"
#include "tools/contentgen/Image.h"
#include "tools/contentgen/ResourceScript.h"

namespace {

// Row 0 holds the only run: the opponent aiming at 3 cells takes the
// same three stars a player's path takes.
constexpr const char* kThreeStars =
    "aaabbcccdd######\n"
    "################\n"
    "abcdabcdab######\n";

// Fixture that starts a test on a duel board built in memory, without a level or enemy file. Tests
// that walk a table of cases replace board_ by a fresh one per case, because a move uses up
// pieces, points and mana.
class Duel : public Match3Test {
protected:
    void SetUp() override {
        Match3Test::SetUp();
        gProfile.tutorialDismissed = 1;
        // The profile's life and mana are the ceilings of the player's own: a life bonus stops at
        // 20 here and gathered mana at 30. The running life and mana live on the board and its
        // opponent.
        gProfile.playerLife = 20;
        gProfile.playerMana = 30;
        board_ = MakeBoard();
    }
    // Gives a running duel with the player to move, 20 life against 40 points and 10 mana on both
    // sides. Those round figures are the base of the sums in the tests below, so changing one
    // shifts the expected numbers.
    std::unique_ptr<cMatch3Snake> MakeBoard() {
        auto b = std::make_unique<cMatch3Snake>();
        b->boardX = b->boardY = 64.0f;
        const int kinds[4] = {PIECE_STAR, PIECE_URCHIN_BLUE, PIECE_URCHIN_VIOLET, PIECE_MEDUZA};
        // Collected cells are refilled from these quotas. With no quota, or with the quotas full,
        // NextPiece gives no piece and the holes would stay.
        b->ballCount = 4;
        for (int i = 0; i < 4; ++i) {
            b->ballKinds[i] = kinds[i];
            b->ballMaxima[i] = 192;
        }
        b->running = true;
        b->duelOn = true;
        b->enemyPoints = b->enemyMaxPoints = 40;
        b->playerLife = 20;
        Enemy& e = *b->opponent;
        // Zero skill and zero randomizer make the opponent predictable: it aims at 3 + 6 x 0 / 100
        // = 3 cells, and it buys no power-ups, so its mana changes only by what its path brings.
        e.iq = 0;
        e.randomizer = 0;
        e.minLengthSnake = 3;
        e.maxLengthSnake = 9;
        e.minWaitTime = 100;
        e.maxWaitTime = 300;
        e.manaMaximum = 30;
        e.enemyMana = e.playerMana = 10;
        test::SetBoard(*b, kThreeStars);
        return b;
    }
    Enemy& Opponent() { return *board_->opponent; }
    // Frames until done holds; false after limit frames.
    bool PlayUntil(const std::function<bool()>& done, int limit = 400) {
        for (int f = 0; f < limit; ++f) {
            if (done()) return true;
            PlayFrames(*board_, 1);
        }
        return done();
    }
    // The opponent's turn from its first elapsed timer: the plan, its
    // second on show, the move.
    void OpponentMoves() {
        // Hands the turn over by force and lets the timer run out at once, skipping the random
        // wait. The two waits are both needed: planReady first rises when the plan is shown and
        // falls again only when it is played. A mouse button still held would stall the second
        // one.
        board_->playerToMove = false;
        board_->moveTimer.Restart(0);
        ASSERT_TRUE(PlayUntil([&] { return board_->planReady; })) << "no plan";
        ASSERT_TRUE(PlayUntil([&] { return !board_->planReady; })) << "the plan was not played";
    }
    // Drags over the three stars at the left of row 0. It has to be the player's turn, as
    // otherwise the drag makes no path.
    void PlayerMoves() { DragPath(*board_, {{0, 0}, {1, 0}, {2, 0}}, 2); }
    void Press(int x, int y, bool down) {
        // The events are stamped one frame ahead, so they take effect only when the test plays
        // frames afterwards. The move is queued before the button so that the press lands on the
        // given point.
        const uint32_t t = DruxTickCount() + kFrameMs;
        backend().QueueEvent(t, test::MouseMove(x, y));
        backend().QueueEvent(t, down ? test::ButtonDown(1, x, y) : test::ButtonUp(1, x, y));
    }
    // The frames between press and release let the board see the button held before it comes up;
    // those after it let the release be handled before the caller checks.
    void Click(int x, int y) {
        Press(x, y, true);
        PlayFrames(*board_, 2);
        Press(x, y, false);
        PlayFrames(*board_, 3);
    }

    std::unique_ptr<cMatch3Snake> board_;
};

TEST_F(Duel, EnemiesFileGivesTheAskedEnemyAndTheSharedLimits) {
    folder_.Write("enemies.hdq",
                  "// two enemies\n"
                  "OPTIONS { minLengthSnake 4 maxLengthSnake 10 minWaitTime 500 maxWaitTime 2500 }\n"
                  "LEVEL 1 { IQ 20 Randomizer 10 Avatar \"nobody\" }\n"
                  "LEVEL 2 { theIQ 80 myRandomizer 40 }\n");
    Enemy& e = Opponent();
    // Mana other than zero, so that the checks below can see the loading clear it.
    e.enemyMana = e.playerMana = 7;
    e.LoadEnemyConfig(2);
    EXPECT_EQ(e.iq, 80) << "sub-keys are found inside longer tokens";
    EXPECT_EQ(e.randomizer, 40);
    EXPECT_EQ(e.minLengthSnake, 4);
    EXPECT_EQ(e.maxWaitTime, 2500);
    // Whole-number arithmetic: 6 x 80 / 100 gives 4, so the length is 8. For the first enemy 6 x
    // 20 / 100 gives 1, hence the 5 further down.
    EXPECT_EQ(e.SnakeLength(), 4 + 6 * 80 / 100);
    EXPECT_EQ(e.enemyMana, 0);
    EXPECT_EQ(e.playerMana, 0);
    e.LoadEnemyConfig(1);
    EXPECT_EQ(e.iq, 20);
    EXPECT_EQ(e.randomizer, 10);
    EXPECT_EQ(e.avatar, nullptr) << "an undeclared avatar";
    EXPECT_EQ(e.SnakeLength(), 5);
    e.LoadEnemyConfig(5);
    EXPECT_EQ(e.iq, 20) << "an enemy the file does not hold changes nothing";

    // The same Enemy object is loaded again on purpose: its waits of 500 and 2500 come from the
    // previous file and must survive one that does not name them.
    folder_.Write("enemies.hdq", "LEVEL 1 { IQ 50 }\nOPTIONS { minLengthSnake 3 maxLengthSnake 5 }\n");
    e.LoadEnemyConfig(1);
    EXPECT_EQ(e.minLengthSnake, 3) << "OPTIONS after the blocks";
    EXPECT_EQ(e.maxLengthSnake, 5);
    EXPECT_EQ(e.minWaitTime, 500) << "a limit the file leaves out stays";
    std::filesystem::remove(folder_.Path() / "enemies.hdq");
    // The mana is cleared even when there is no file to read, while the skill keeps its last
    // value.
    e.enemyMana = 9;
    e.LoadEnemyConfig(2);
    EXPECT_EQ(e.iq, 50) << "without the file the enemy stays as it was";
    EXPECT_EQ(e.enemyMana, 0);
}

// Skill lengthens the wait. With limits 500 and 2500 a skill of 80 adds 1600, giving 1100 to 3100
// ms; at skill 0 the range would begin at -500 and is raised to 500.
TEST_F(Duel, WaitTimesStayWithinTheirLimits) {
    const struct {
        int iq, lowest, highest;
    } cases[] = {
        {80, 500 - 1000 + 1600, 500 + 1000 + 1600},
        {0, 500, 500 + 1000},  // at least the shortest wait
    };
    Enemy& e = Opponent();
    e.minWaitTime = 500;
    e.maxWaitTime = 2500;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iq);
        e.iq = c.iq;
        int low = 1 << 30, high = -1;
        // Enough draws to come near both ends of the range. The checks then hold the extremes
        // within the limits and also within 50 ms of them, so a range that is too narrow fails as
        // well.
        for (int i = 0; i < 400; ++i) {
            const int w = e.WaitTime();
            low = std::min(low, w);
            high = std::max(high, w);
        }
        EXPECT_GE(low, c.lowest);
        EXPECT_LE(low, c.lowest + 50);
        EXPECT_GE(high, c.highest - 50);
        EXPECT_LE(high, c.highest);
    }
}

TEST_F(Duel, TheOpponentAimsAtItsSnakeLength) {
    // Runs of 4 and 6: a walk from each cell of a run takes the rest of it.
    test::SetBoard(*board_, "aaaa.bbbbbb#####\n");
    // The search has to run for the opponent, since it is the opponent's aim that is tested.
    board_->playerToMove = false;
    const struct {
        int iq, count, firstCell;
    } fixed[] = {
        {0, 3, 1},    // 3 cells: the first start whose walk has exactly 3
        {34, 5, 6},   // 3 + 6 x 34 / 100 = 5
        {50, 6, 5},   // 6
        {100, 6, 5},  // 9: no walk that long, the longest shorter one
    };
    // These cases rely on the randomizer still being 0 from MakeBoard, so they come before the
    // randomized ones. For an aim of 5, cell 6 is the start: the run of six covers cells 5 to 10,
    // and from 6 exactly five are left.
    for (const auto& c : fixed) {
        SCOPED_TRACE(c.iq);
        Opponent().iq = c.iq;
        ASSERT_TRUE(board_->FindMoves());
        EXPECT_EQ(board_->hint.count, c.count);
        EXPECT_EQ(board_->hint.cells[0], c.firstCell);
    }
    const struct {
        int iq, randomizer;
        std::set<int> counts;
    } randomized[] = {
        {50, 100, {3, 4, 5, 6}},  // aims 3 to 9
        {50, 50, {4, 5, 6}},      // aims 4.5 to 7.5
        {0, 100, {3, 4, 5, 6}},   // aims 0 to 6, never below 3
    };
    for (const auto& c : randomized) {
        SCOPED_TRACE(c.randomizer);
        Opponent().iq = c.iq;
        Opponent().randomizer = c.randomizer;
        std::set<int> seen;
        // The set must match exactly: a length that does not turn up fails just like an unexpected
        // one. An aim of 4.5 is cut to 4, and aims of 7 and more fall back to the run of 6, which
        // is why 6 is the highest count.
        for (int i = 0; i < 200; ++i) {
            ASSERT_TRUE(board_->FindMoves());
            seen.insert(board_->hint.count);
        }
        EXPECT_EQ(seen, c.counts);
    }
}

TEST_F(Duel, TurnsAlternateAndTheOpponentWaitsForTheButton) {
    // Three cells collected take 3 points from the enemy's 40 and add 3 to the player's 10 mana.
    // The change of side also restarts the move timer with the opponent's random wait.
    PlayerMoves();
    EXPECT_FALSE(board_->playerToMove) << "the opponent's turn";
    EXPECT_EQ(board_->enemyPoints, 37);
    EXPECT_EQ(Opponent().playerMana, 13);
    EXPECT_GE(board_->moveTimer.interval, 100u);
    EXPECT_LE(board_->moveTimer.interval, 300u) << "100 ms give or take 200, at least 100";

    // A drag on the opponent's turn makes no path.
    test::SetBoard(*board_, kThreeStars);
    DragPath(*board_, {{0, 0}, {1, 0}, {2, 0}}, 0);
    EXPECT_EQ(board_->enemyPoints, 37);
    EXPECT_EQ(board_->pathLength, 0);

    ASSERT_TRUE(PlayUntil([&] { return board_->planReady; }));
    EXPECT_EQ(board_->plan.count, 3);
    Press(900, 740, true);  // held away from the board
    // These frames must outlast the time the plan is on show; with fewer the plan would still be
    // waiting anyway and the check would prove nothing about the button.
    PlayFrames(*board_, 120);
    EXPECT_TRUE(board_->planReady) << "a held button keeps the plan waiting";
    EXPECT_EQ(board_->playerLife, 20);
    Press(900, 740, false);
    ASSERT_TRUE(PlayUntil([&] { return !board_->planReady; }));
    EXPECT_TRUE(board_->playerToMove);
    EXPECT_EQ(board_->playerLife, 17);
    EXPECT_EQ(Opponent().enemyMana, 13);
    EXPECT_EQ(gProfile.achievementLevel[2], 0);

    // The stars were used up by the opponent's path, so the row is laid again before the player
    // can repeat the drag.
    test::SetBoard(*board_, kThreeStars);
    PlayerMoves();
    EXPECT_FALSE(board_->playerToMove);
    EXPECT_EQ(board_->enemyPoints, 34);
}

TEST_F(Duel, ShieldsAndMirrorsTurnAndStopTheDamage) {
    // Each move collects 3 cells; every side starts with 10 mana, the enemy
    // with 40 points, the player with 20 life.
    enum : int { PS = 1, PM = 2, ES = 4, EM = 8 };
    // A mirror that is used up decides the next turn: its owner moves. In "a turned path into the
    // player's shield" the enemy's mirror makes the player's path the opponent's, so the enemy
    // gains 3 mana (13), the shield keeps the life at 20, both are spent and the opponent moves.
    // With both mirrors only the mover's own is used.
    const struct {
        const char* what;
        bool playerMoves;
        int active;
        int points, life, playerMana, enemyMana;
        bool playerNext;
        int activeAfter;
        // Mana ceilings with defaults, so only the last two rows name them: 10 + 3 stops at 11 for
        // the player and at 12 for the enemy.
        int profileMana = 30, manaMaximum = 30;
    } cases[] = {
        {"the player's path", true, 0, 37, 20, 13, 10, false, 0},
        {"the opponent's path", false, 0, 40, 17, 10, 13, true, 0},
        {"the player into the enemy's shield", true, ES, 40, 20, 13, 10, false, 0},
        {"the opponent into the player's shield", false, PS, 40, 20, 10, 13, true, 0},
        {"the player's shield waits for the opponent", true, PS, 37, 20, 13, 10, false, PS},
        {"the player's mirror: the player moves again", true, PM, 37, 20, 13, 10, true, 0},
        {"the enemy's mirror turns the player's path", true, EM, 40, 17, 10, 13, false, 0},
        {"the enemy's mirror: the opponent moves again", false, EM, 40, 17, 10, 13, false, 0},
        {"the player's mirror turns the opponent's path", false, PM, 37, 20, 13, 10, true, 0},
        {"a turned path into the player's shield", true, PS | EM, 40, 20, 10, 13, false, 0},
        {"both mirrors turn once", true, PM | EM, 37, 20, 13, 10, true, EM},
        {"the player's mana up to the profile's", true, 0, 37, 20, 11, 10, false, 0, 11},
        {"the enemy's mana up to its maximum", false, 0, 40, 17, 10, 12, true, 0, 30, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        board_ = MakeBoard();
        gProfile.playerMana = c.profileMana;
        // Taken after MakeBoard, because replacing the board destroys the old opponent and would
        // leave earlier references and the record pointers below dangling.
        Enemy& e = Opponent();
        e.manaMaximum = c.manaMaximum;
        PowerUpRecord* p = e.playerPowerUps;
        PowerUpRecord* o = e.opponentPowerUps;
        p[POWERUP_SHIELD].active = (c.active & PS) != 0;
        p[POWERUP_MIRROR].active = (c.active & PM) != 0;
        o[POWERUP_SHIELD].active = (c.active & ES) != 0;
        o[POWERUP_MIRROR].active = (c.active & EM) != 0;
        if (c.playerMoves)
            PlayerMoves();
        else
            OpponentMoves();
        EXPECT_EQ(board_->enemyPoints, c.points);
        EXPECT_EQ(board_->playerLife, c.life);
        EXPECT_EQ(e.playerMana, c.playerMana);
        EXPECT_EQ(e.enemyMana, c.enemyMana);
        EXPECT_EQ(board_->playerToMove, c.playerNext);
        // Packs the four flags back into the bits of the table, so one comparison catches both a
        // power-up that was not spent and one spent wrongly.
        const int after = (p[POWERUP_SHIELD].active ? PS : 0) | (p[POWERUP_MIRROR].active ? PM : 0) |
                          (o[POWERUP_SHIELD].active ? ES : 0) | (o[POWERUP_MIRROR].active ? EM : 0);
        EXPECT_EQ(after, c.activeAfter);
    }
}

TEST_F(Duel, CellBonusesGoToTheMover) {
    // The player: a life bonus up to the profile's life, a mana bonus.
    board_->playerLife = 15;
    board_->cells[0].bonus = 1;
    board_->cells[1].bonus = 2;
    PlayerMoves();
    EXPECT_EQ(board_->playerLife, 20);
    EXPECT_EQ(Opponent().playerMana, 10 + 10 + 3);

    // The opponent: life bonuses are the enemy's points, up to their
    // maximum; mana up to the duel's maximum.
    board_ = MakeBoard();
    board_->enemyPoints = 35;
    board_->cells[0].bonus = 1;
    board_->cells[1].bonus = 2;
    // A second mana bonus brings the sum to 10 + 20 + 3 = 33, past the maximum of 30. The life
    // bonus likewise stops at 40 points, and the path still costs the player 3 life.
    board_->cells[2].bonus = 2;
    OpponentMoves();
    EXPECT_EQ(board_->enemyPoints, 40);
    EXPECT_EQ(Opponent().enemyMana, 30);
    EXPECT_EQ(board_->playerLife, 17);
    EXPECT_EQ(Opponent().playerMana, 10);
}

TEST_F(Duel, ThePlayerBuysAPowerUpByAClickOnItsArea) {
    contentgen::Image sheet(128, 64, 0xFFFFFFFF);
    const std::vector<uint8_t> png = sheet.EncodePng();
    folder_.Write("sheet.png", std::string(png.begin(), png.end()));
    contentgen::ResourceScript script("test.zev");
    script.Texture({"sheet", "sheet.png"});
    const struct {
        const char* name;
        float w, h, hotX, hotY;
    } sprites[] = {
        {"powerUpsFrameBig", 100, 50, 0, 0},  // the areas from x = 250
        {"powerUpsFrameSmall", 60, 50, 0, 0},  // 60 apart
        {"powerUpFrameOne", 50, 40, 25, 20},   // 50 x 40 about the hot spot
    };
    // The sprites' sizes alone fix the clickable areas. The first spans x 225 to 275 and y 20 to
    // 60 about the point (250, 40), the next lies 60 further right, so 224 and 61 in the cases
    // below miss by one pixel.
    for (const auto& s : sprites) {
        contentgen::SpriteDecl d;
        d.name = s.name;
        d.texture = "sheet";
        d.w = s.w;
        d.h = s.h;
        d.hotX = s.hotX;
        d.hotY = s.hotY;
        script.Sprite(d);
    }
    folder_.Write("msg.fnt", test::PrintableFontFile(12, 20));
    // The font and the text serve the praise shown after a purchase, which the cases check through
    // the opponent's messages.
    script.Font({"msg_font", "msg.fnt"});
    script.Text("Praising_03", "Super!");
    folder_.Write("test.zev", script.Source());
    resources_ = std::make_unique<druxResMgr>();
    resources_->LoadScript("test.zev");
    // gResMgr only borrows the manager that resources_ owns. It is set before the boards are made,
    // so their opponents find the sprites.
    gResMgr = resources_.get();

    const struct {
        const char* what;
        int x, y, mana;
        bool shieldOn = true, shieldActive = false;
        int shield, mirror, manaAfter;
    } cases[] = {
        {"the shield", 250, 40, 6, true, false, 1, 0, 1},
        {"mana must exceed the cost", 250, 40, 5, true, false, 0, 0, 5},
        {"the mirror, the next area", 310, 40, 11, true, false, 0, 1, 1},
        {"the mirror's cost", 310, 40, 10, true, false, 0, 0, 10},
        {"below the areas", 250, 61, 20, true, false, 0, 0, 20},
        {"left of the first area", 224, 40, 20, true, false, 0, 0, 20},
        {"a disabled shield leaves its place to the mirror", 250, 40, 20, false, false, 0, 1, 10},
        {"an active shield is not sold again", 250, 40, 20, true, true, 1, 0, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        board_ = MakeBoard();
        Enemy& e = Opponent();
        e.playerMana = c.mana;
        // Only the shield is set here; the mirror keeps its default cost of 10. With mana 11 a
        // mirror leaves 1, and a disabled shield moves the mirror to the first area, where 20
        // becomes 10.
        e.SetPowerUp(POWERUP_SHIELD, c.shieldOn, 5);
        e.playerPowerUps[POWERUP_SHIELD].active = c.shieldActive;
        Click(c.x, c.y);
        EXPECT_EQ(e.playerPowerUps[POWERUP_SHIELD].active, c.shield);
        EXPECT_EQ(e.playerPowerUps[POWERUP_MIRROR].active, c.mirror);
        EXPECT_EQ(e.playerMana, c.manaAfter);
        EXPECT_EQ(e.messages->active, c.manaAfter != c.mana) << "a purchase is praised";
        EXPECT_EQ(e.opponentPowerUps[POWERUP_SHIELD].active + e.opponentPowerUps[POWERUP_MIRROR].active, 0);
    }

    // Without the sprites no area reacts.
    gResMgr = nullptr;
    // A new board, so that its opponent starts without the sprites. The clicks include the points
    // that sold a power-up above, and 30 mana would pay for either.
    board_ = MakeBoard();
    Opponent().playerMana = 30;
    for (int x : {0, 200, 250, 310})
        for (int y : {0, 20, 40}) Click(x, y);
    EXPECT_EQ(Opponent().playerMana, 30);
}

TEST_F(Duel, TheOpponentBuysByChanceWithinItsMana) {
    const struct {
        const char* what;
        int iq, mana;
        bool mirrorOn;
        double shieldLow, shieldHigh, mirrorLow, mirrorHigh;
    } cases[] = {
        {"no skill, no purchase", 0, 100, true, 0, 0, 0, 0},
        {"too little mana", 100, 4, true, 0, 0, 0, 0},
        {"full skill: the thresholds 50 and 20", 100, 100, true, 0.4, 0.6, 0.7, 0.9},
        {"a disabled mirror", 100, 100, false, 0.4, 0.6, 0, 0},
    };
    // A fixed seed makes the counts repeat from run to run. At full skill a threshold of 50 means
    // about half the trials buy a shield, and one of 20 means about four in five buy a mirror.
    CrtSrand(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Enemy e;
        e.iq = c.iq;
        e.SetPowerUp(POWERUP_MIRROR, c.mirrorOn, 10);
        int shields = 0, mirrors = 0;
        constexpr int kTrials = 400;
        for (int i = 0; i < kTrials; ++i) {
            // Mana and flags are reset for a new trial, so an earlier purchase neither blocks this
            // one nor leaves it short of mana.
            e.enemyMana = c.mana;
            e.opponentPowerUps[0].active = e.opponentPowerUps[1].active = 0;
            e.ChoosePowerUps();
            const int shield = e.opponentPowerUps[POWERUP_SHIELD].active, mirror = e.opponentPowerUps[POWERUP_MIRROR].active;
            shields += shield;
            mirrors += mirror;
            ASSERT_EQ(e.enemyMana, c.mana - 5 * shield - 10 * mirror) << "each purchase is paid";
            // The second call may buy only what the first did not. If the first took a shield (100
            // to 95) and the second a mirror, the mana must be 85; paying for the shield again
            // would give 80.
            e.ChoosePowerUps();
            ASSERT_LE(e.opponentPowerUps[0].active + e.opponentPowerUps[1].active, 2);
            ASSERT_EQ(e.enemyMana, c.mana - 5 * shield - 10 * mirror - 5 * (e.opponentPowerUps[0].active - shield) -
                                       10 * (e.opponentPowerUps[1].active - mirror))
                << "an active power-up is not bought again";
        }
        EXPECT_GE(shields, int(c.shieldLow * kTrials));
        EXPECT_LE(shields, int(c.shieldHigh * kTrials));
        EXPECT_GE(mirrors, int(c.mirrorLow * kTrials));
        EXPECT_LE(mirrors, int(c.mirrorHigh * kTrials));
        EXPECT_EQ(e.playerPowerUps[0].active + e.playerPowerUps[1].active, 0);
    }
}

TEST_F(Duel, ResultComesFromPointsAndLife) {
    const struct {
        int points, life;
        bool crabLost;
        int result;
    } cases[] = {
        {0, 20, false, GAME_RESULT_WON},  // gold left on the board plays no part
        {5, 0, false, GAME_RESULT_LOST},
        {0, 0, false, GAME_RESULT_WON},
        {5, 20, false, GAME_RESULT_PLAYING},
        {0, 20, true, GAME_RESULT_LOST},
    };
    // The order of the rules shows in the mixed rows: the lost flag outweighs a beaten enemy, and
    // an enemy at 0 points outweighs a player at 0 life.
    for (const auto& c : cases) {
        board_->cells[0].gold = 1;
        board_->enemyPoints = c.points;
        board_->playerLife = c.life;
        board_->lost = c.crabLost;
        EXPECT_EQ(board_->Result(), c.result) << c.points << " points, " << c.life << " life";
    }

    // The level screen ticks the board on while it shows the win: the
    // beaten opponent plans and plays nothing more.
    board_->lost = false;
    board_->enemyPoints = 0;
    board_->playerLife = 20;
    board_->playerToMove = false;
    // With the opponent to move and its timer run out, a live duel would plan within these frames.
    // The life is checked besides planReady because a plan already played would have cleared that
    // flag.
    board_->moveTimer.Restart(0);
    PlayFrames(*board_, 200);
    EXPECT_FALSE(board_->planReady);
    EXPECT_EQ(board_->playerLife, 20);
}

}  // namespace
