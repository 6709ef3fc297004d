// The level files of the four kinds: what each reader takes from small
// files, and what it does with damaged ones (skipped entries, never a write
// outside a table).
#include <gtest/gtest.h>

#include <cstring>

#include "Match3Fixture.h"
#include "game/ProfileBlock.h"
#include "game/levels/HogLevelFile.h"
#include "game/levels/MemoryLevelFile.h"
#include "game/levels/PuzzleLevelFile.h"
#include "game/match3/Enemy.h"
#include "game/match3/cMatch3Snake.h"
#include "game/pieces/cGameObj.h"

namespace {

using LevelFiles = Match3Test;

// Joins the layers in the fixed order type/gold/ground/chain/pearl, so one string comparison
// checks five fields and a failure prints them together. "47/2/0/2/0" is type 47, two gold, no
// ground, two chains, no pearl. The index is row * 16 + column and is not checked here.
std::string CellLayers(const cMatch3Snake& b, int cell) {
    const BoardCell& c = b.cells[cell];
    return std::to_string(c.type) + "/" + std::to_string(c.gold) + "/" + std::to_string(c.ground) + "/" +
           std::to_string(c.chain) + "/" + std::to_string(c.pearl);
}

// A CELL entry is column, row, type, gold, piece, ground, chain, pearl. The piece number is 0 for
// none, or a one-based index into the BALL pairs; 100 means that an explicit kind follows, which
// makes the entry nine numbers long. BALL pairs are a kind and its maximum: with 5 for the star
// and 0 for the rest, the random draw of the second entry can give nothing but a star, so the
// expected picture is fixed.
TEST_F(LevelFiles, Match3KeysBuildTheBoard) {
    WriteLevel("one",
               "// a comment\n"
               "stray words before LEVEL\n"
               "LEVEL 1 {\n"
               "  TIME 95 MUSIC \"08.ogg\" AQUARIUM \"reef\"\n"
               "  POSITIONS 32.7 48\n"
               "  BALL = { 9 5 2 0 7 0 11 0 }\n"  // only the stars have room
               "  unknown 1 2\n"
               "  CELL {\n"
               "    0 0 47 1 0 0 0 1\n"     // gold with a pearl, no piece
               "    1 0 47 0 1 0 0 0\n"     // pair 1 (star): a random piece by the quotas
               "    2 0 47 0 2 3 0 0\n"     // pair 2 (box), on a three-hit crust
               "    3 0 47 2 3 0 2 0\n"     // pair 3 (key), gold under ice, two chains
               "    4 0 47 0 100 15 0 0 0\n"  // an explicit clock
               "    5 0 12 0 0 0 0 0\n"     // scenery
               "  }\n"
               "}\n");
    cMatch3Snake board;
    ASSERT_TRUE(board.ReadLevelFile("one.lvl"));
    // TIME is written in seconds and kept in milliseconds, so 95 becomes 95000.
    EXPECT_EQ(gProfile.timeLimit, 95000);
    EXPECT_STREQ(gProfile.levelMusic, "08.ogg");
    EXPECT_STREQ(gProfile.levelAquarium, "reef");
    EXPECT_EQ(board.boardX, 32.7f);
    // The board keeps the fraction of POSITIONS, and the cut to whole pixels happens when a cell's
    // place is asked for: 32.7 gives 32 + 64 = 96 for column 1, not 96.7.
    EXPECT_EQ(board.CellX(1), 32.0f + 64.0f) << "pieces stand on whole pixels";
    EXPECT_EQ(board.ballCount, 4);
    // The first cell is '.' because it is playable without a piece, while cell 5 is '#' because
    // type 12 carries no playable cell. Cells the file does not name are '#' too.
    EXPECT_EQ(test::Rows(test::BoardPicture(board), 1), ".axkC###########\n");
    EXPECT_EQ(CellLayers(board, 0), "47/1/0/0/1");
    EXPECT_EQ(CellLayers(board, 2), "47/0/3/0/0");
    EXPECT_EQ(CellLayers(board, 3), "47/2/0/2/0");
    EXPECT_EQ(CellLayers(board, 5), "12/0/0/0/0");
    EXPECT_FALSE(board.duelOn);
}

// The read succeeds in spite of the bad entries. A rejected entry must still use up its own
// numbers, eight or nine of them, or the next one would start in the wrong place; the good entry
// at column 4 after six bad ones shows that the reader stays in step.
TEST_F(LevelFiles, Match3DamagedEntriesAreSkippedWhole) {
    std::string ball = "BALL = {";
    // The kept 64 pairs also set the limit for the piece numbers in CELL: 65 is the first that has
    // no pair, so that entry is dropped.
    for (int i = 0; i < 70; ++i) ball += " 9 200";  // 70 pairs, 64 kept
    ball += " }\n";
    WriteLevel("bad",
               "LEVEL 1 {\n  TIME 99999999999\n  " + ball +
                   "  CELL {\n"
                   "    16 0 47 0 0 0 0 0\n"        // column beyond the board
                   "    0 12 47 0 0 0 0 0\n"        // row beyond the board
                   "    -1 3 47 0 0 0 0 0\n"
                   "    1 1 47 0 65 0 0 0\n"        // piece beyond the BALL pairs
                   "    2 1 47 0 100 17 0 0 0\n"    // explicit kind beyond the kinds
                   "    3 1 47 0 100 -2 0 0 0\n"
                   "    4 1 47 0 1 0 0 0\n"         // a good one
                   "    5 1 47 0 0\n");             // cut short by the end of the file
    cMatch3Snake board;
    ASSERT_TRUE(board.ReadLevelFile("bad.lvl"));
    EXPECT_EQ(board.ballCount, 64);
    // A plain multiplication by 1000 would overflow: an int holds at most 2147483647 ms, about
    // 24.8 days. The time is held at that limit, not wrapped to a negative or small one.
    EXPECT_EQ(gProfile.timeLimit, INT32_MAX) << "seconds beyond an int of milliseconds";
    // Columns 0 to 3 stay '#' although the entries for 1, 2 and 3 had a readable type 47, so
    // nothing of a rejected entry is stored. Column 5 is '.' since the file ended after its type,
    // gold and piece 0 had been read.
    EXPECT_EQ(test::Rows(test::BoardPicture(board), 2),
              "################\n"
              "####a.##########\n")
        << "the entry cut short still names its cell";

    // A missing file changes nothing.
    board.cells[0].gold = 2;
    // The gold was set by hand after the good read, so it would be lost if a failed read cleared
    // the board before finding out that there is no file.
    EXPECT_FALSE(board.ReadLevelFile("missing.lvl"));
    EXPECT_EQ(board.cells[0].gold, 2);
    EXPECT_EQ(board.ballCount, 64);
}

// Checks both the stored position and the place of the last cell, because the second one goes
// through a conversion to int that is undefined for values outside its range. The bound of one
// million also stays below 2^24, up to which a float holds whole numbers exactly, so cell offsets
// are not rounded away.
TEST_F(LevelFiles, Match3BoardPositionsBeyondAnyScreenAreHeldWherePiecesCanStand) {
    const std::string beyondAFloat = "1" + std::string(60, '0');
    // Here x is the expected position on both axes, as the same text is written twice. NaN needs
    // its own case: it compares false with any bound, so a plain comparison against the limits
    // would let it through.
    const struct {
        std::string text;
        float x;
    } cases[] = {
        {beyondAFloat, 1.0e6f},  // the cut to whole pixels would overflow
        {"-" + beyondAFloat, -1.0e6f},
        {"3000000000", 1.0e6f},  // a float, but beyond an int
        {"nan", 0.0f},
        {"999999.5", 999999.5f},  // far off the screen, still kept as written
    };
    for (const auto& c : cases) {
        WriteLevel("far", "LEVEL 1 { POSITIONS " + c.text + " " + c.text + " CELL { 15 11 47 0 1 0 0 0 } }\n");
        cMatch3Snake board;
        ASSERT_TRUE(board.ReadLevelFile("far.lvl"));
        EXPECT_EQ(board.boardX, c.x) << c.text;
        EXPECT_EQ(board.boardY, c.x) << c.text;
        // Cell 191 is column 15 of row 11, the last of the 16 x 12 board. For 999999.5 the cut
        // gives 999999, and 64 * 15 = 960 more makes 1000959.
        EXPECT_EQ(board.CellX(191), float(int(c.x) + 64 * 15)) << c.text;
        EXPECT_EQ(board.CellY(191), float(int(c.x) + 64 * 11)) << c.text;
    }
}

// Separates what adds up from what is replaced. Blocks of one file share a board, so their cells
// gather and a repeated key takes the later value. A new file starts with fresh cells but inherits
// position, BALL pairs and time when it does not give them.
TEST_F(LevelFiles, Match3BlocksAddUpAndAFileWithoutBallKeepsTheLastOnes) {
    WriteLevel("two",
               "LEVEL 1 { TIME 60 POSITIONS 10 20 BALL = { 9 50 } CELL { 0 0 47 0 1 0 0 0 } }\n"
               "LEVEL 2 { TIME 70 CELL { 1 0 47 0 1 0 0 0 0 0 47 1 0 0 0 0 } }\n");
    WriteLevel("plain", "LEVEL 3 { CELL { 2 0 47 0 1 0 0 0 } }\n");
    cMatch3Snake board;
    ASSERT_TRUE(board.ReadLevelFile("two.lvl"));
    EXPECT_EQ(gProfile.timeLimit, 70000) << "the later TIME wins";
    // Cell 0 got a star from the first block, then gold without a piece from the second. The later
    // entry replaces the whole cell, so the star is gone and '.' remains.
    EXPECT_EQ(test::Rows(test::BoardPicture(board), 1), ".a##############\n")
        << "both blocks' cells apply; a cell named again keeps its last entry";
    EXPECT_EQ(board.cells[0].gold, 1);
    // The same board object must be read into again here: the star at column 2 needs the BALL pair
    // left by the first file, while the star at column 1 has to disappear.
    ASSERT_TRUE(board.ReadLevelFile("plain.lvl"));
    EXPECT_EQ(board.boardX, 10.0f);
    EXPECT_EQ(board.ballCount, 1);
    EXPECT_EQ(test::Rows(test::BoardPicture(board), 1), "##a#############\n");
    EXPECT_EQ(gProfile.timeLimit, 70000) << "a level without TIME keeps the last one";
}

// The duel draws on three sources: the ENEMY block, the enemies file, where enemyID 2 selects
// LEVEL 2 and so IQ 77, and the profile, which supplies the player's life. The profile value and
// the enemies file are therefore set up before the read.
TEST_F(LevelFiles, Match3EnemyBlockSubKeysAndPowerUps) {
    gProfile.playerLife = 33;
    folder_.Write("enemies.hdq", "LEVEL 1 { IQ 10 } LEVEL 2 { IQ 77 }\n");
    WriteLevel("duel",
               "LEVEL 1 {\n"
               "  ENEMY {\n"
               "    enemyID 2 maxPoints 40 maxMagicPoints 25\n"
               "    bonusLifePropability 10 bonusManaPropability 20\n"
               "    bonusLifeIncrement 7 bonusManaIncrement 8\n"
               "    levelLifeAvard 5 levelManaAvard 6\n"
               "    POWERUPS {\n"
               "      POWERUP = 0 1 5\n"
               "      POWERUP = 1 0 12\n"
               "      POWERUP = 7 1 1\n"  // no such power-up
               "    }\n"
               "    levelAward \"noSuchSprite\"\n"  // after POWERUPS: ENEMY goes on
               "  }\n"
               "  TIME 44\n"
               "}\n");
    cMatch3Snake board;
    ASSERT_TRUE(board.ReadLevelFile("duel.lvl"));
    EXPECT_TRUE(board.duelOn);
    EXPECT_EQ(board.opponent->iq, 77) << "\"ID\" is found inside a longer token";
    // maxPoints fills both the current and the maximum points, so the opponent starts at full
    // strength.
    EXPECT_EQ(board.enemyPoints, 40);
    EXPECT_EQ(board.enemyMaxPoints, 40);
    EXPECT_EQ(board.playerLife, 33);
    EXPECT_EQ(board.opponent->manaMaximum, 25);
    EXPECT_EQ(board.lifeChance, 10);
    EXPECT_EQ(board.manaChance, 20);
    EXPECT_EQ(board.lifeIncrement, 7);
    EXPECT_EQ(board.manaIncrement, 8);
    EXPECT_EQ(board.lifeAward, 5);
    EXPECT_EQ(board.manaAward, 6);
    // A POWERUP line is index, enabled, cost, and it goes to both sides alike: "1 0 12" leaves the
    // mirror disabled at cost 12. Index 7 is outside the table and is dropped without disturbing
    // its neighbours.
    for (const PowerUpRecord* side : {board.opponent->playerPowerUps, board.opponent->opponentPowerUps}) {
        EXPECT_EQ(side[POWERUP_SHIELD].cost, 5);
        EXPECT_EQ(side[POWERUP_SHIELD].enabled, 1);
        EXPECT_EQ(side[POWERUP_MIRROR].cost, 12);
        EXPECT_EQ(side[POWERUP_MIRROR].enabled, 0);
    }
    EXPECT_EQ(board.awardSprite, nullptr);
    EXPECT_EQ(gProfile.timeLimit, 44000) << "the block goes on after ENEMY";

    // Reading a plain level switches the duel off.
    WriteLevel("calm", "LEVEL 1 { TIME 10 }\n");
    // Duel settings, unlike the time or the BALL pairs, do not carry over: the life award of 5
    // from the file before must be back at 0.
    ASSERT_TRUE(board.ReadLevelFile("calm.lvl"));
    EXPECT_FALSE(board.duelOn);
    EXPECT_EQ(board.lifeAward, 0);
}

// STATIC gives sprite, three numbers for the place, scale and name. Two entries with the same
// sprite and name both stay in the list, and the stray word between entries does not end the
// block.
TEST_F(LevelFiles, HiddenObjectStatics) {
    WriteLevel("hog",
               "LEVEL 1 {\n  TIME 300 AQUARIUM \"wreck\"\n"
               "  STATIC \"itemAnchor\" 100 200.5 30 0.8 \"anchor\"\n"
               "  STATIC \"itemAnchor\" 300 210 35 0.7 \"anchor\"\n"
               "  junk\n"
               "  STATIC \"itemVase\" 500 220 40 1 \"" + std::string(80, 'v') + "\"\n"
               "}\n");
    std::vector<HogStaticEntry> statics;
    ASSERT_TRUE(ReadHogLevelFile(&drux(), "hog.lvl", &statics));
    ASSERT_EQ(statics.size(), 3u);
    EXPECT_EQ(statics[0].sprite, "itemAnchor");
    EXPECT_EQ(statics[0].y, 200.5f);
    EXPECT_EQ(statics[1].scale, 0.7f);
    EXPECT_EQ(statics[2].name.size(), 63u) << "names are cut to their field";
    EXPECT_STREQ(gProfile.levelAquarium, "wreck");
    EXPECT_FALSE(ReadHogLevelFile(&drux(), "none.lvl", &statics));
}

// Four OYSTER entries give three oysters. Kind 9 has no animation of its own, so it counts only
// when the entry names one; kind 3 may leave it empty, and the empty string is passed on as it is.
TEST_F(LevelFiles, MemoryOysters) {
    WriteLevel("mem",
               "LEVEL 1 {\n  TIME 200\n"
               "  OYSTER 3 100 20 50 \"\"\n"        // the kind's own animation
               "  OYSTER 9 200 20 50 \"\"\n"        // no item to show: left out
               "  OYSTER 9 300 20 50 \"pearlAni\"\n"
               "}\n"
               "LEVEL 2 { OYSTER 1 400 25 60 \"\" }\n");
    std::vector<OysterEntry> oysters;
    ASSERT_TRUE(ReadMemoryLevelFile(&drux(), "mem.lvl", &oysters));
    ASSERT_EQ(oysters.size(), 3u);
    EXPECT_EQ(oysters[0].kind, 3);
    EXPECT_EQ(oysters[0].animation, "");
    EXPECT_EQ(oysters[1].animation, "pearlAni");
    EXPECT_EQ(oysters[2].x, 400.0f) << "list entries of both blocks add up";
    EXPECT_EQ(gProfile.timeLimit, 200000);
}

// COUNT has to come before PARTS and POINTS, since it says how many groups they hold: with 2,
// PARTS takes 2 * 4 numbers and POINTS 2 * 2, which leaves 50 and 60 over. Picture names are the
// ELEMENTS prefix and a one-based number, so index 1 is "pz_2.png".
TEST_F(LevelFiles, PuzzleKeysAreFoundInsideTokens) {
    WriteLevel("pz",
               "LEVEL 1 {\n"
               "  BACK \"sea.jpg\" ASSUMPTION 30 xTIMEx 240 MUSIC \"p.ogg\"\n"
               "  ELEMENTS \"pz_\" COUNT 2\n"
               "  PARTS 0 0 100 80 0 0 120 90\n"
               "  POINTS 10 20 30 40 50 60\n"  // a pair beyond COUNT is skipped as stray tokens
               "}\n");
    PuzzleLevelFile p;
    ASSERT_TRUE(ReadPuzzleLevelFile(&drux(), "pz.lvl", &p));
    // The fields are optional, and each fallback differs from the expected value, so a key that
    // was not found fails the comparison.
    EXPECT_EQ(p.back.value_or(""), "sea.jpg");
    EXPECT_EQ(p.snapTolerance.value_or(0), 30);
    EXPECT_EQ(gProfile.timeLimit, 240000);
    EXPECT_STREQ(gProfile.levelMusic, "p.ogg");
    EXPECT_EQ(p.count.value_or(0), 2);
    ASSERT_TRUE(p.parts);
    ASSERT_EQ(p.parts->size(), 2u);
    EXPECT_EQ((*p.parts)[1].width, 120);
    EXPECT_EQ((*p.parts)[1].picture, "pz_2.png");
    EXPECT_EQ((*p.parts)[1].targetX, 30);
    EXPECT_EQ((*p.parts)[1].targetY, 40);
    EXPECT_EQ(PuzzleResultPicture(*p.elements), "pz_result.png");

    // COUNT 0 reads no values; POINTS beyond the pieces read write nowhere.
    WriteLevel("pz0", "LEVEL 1 { COUNT 0 PARTS POINTS TIME 5 }\n");
    PuzzleLevelFile empty;
    ASSERT_TRUE(ReadPuzzleLevelFile(&drux(), "pz0.lvl", &empty));
    // PARTS with no pieces still yields a list, an empty one. TIME right after it is read as a
    // key, which shows that neither PARTS nor POINTS took a token too many.
    EXPECT_EQ(empty.parts->size(), 0u);
    EXPECT_EQ(gProfile.timeLimit, 5000);
    // The second COUNT comes after PARTS has made one piece. POINTS must go by the pieces that
    // exist, not by the new count: 1 and 2 go to piece 0, and 3 and 4 are left over.
    WriteLevel("pzbig", "LEVEL 1 { COUNT 1 PARTS 0 0 5 5 COUNT 1000000 POINTS 1 2 3 4 }\n");
    PuzzleLevelFile big;
    ASSERT_TRUE(ReadPuzzleLevelFile(&drux(), "pzbig.lvl", &big));
    ASSERT_EQ(big.parts->size(), 1u);
    EXPECT_EQ((*big.parts)[0].targetX, 1);
}

}  // namespace
