// Moves through the real input queue: drags that collect and score, drags
// that are refused, the path finder's bridge, and clicks on the special
// pieces.
#include <gtest/gtest.h>

#include <vector>

#include "Match3Fixture.h"
#include "game/ProfileBlock.h"
#include "game/match3/cMatch3Snake.h"
#include "game/messages/cjMessage.h"
#include "game/pieces/cGameObj.h"
#include "game/pieces/cGameObjMgr.h"

namespace {

class Moves : public Match3Test {
protected:
    void SetUp() override {
        Match3Test::SetUp();
        // The font and texts are loaded before the board is constructed, so gResMgr is already set
        // when its constructor runs.
        DeclareMessageFont();
        board_ = std::make_unique<cMatch3Snake>();
        board_->boardX = 64.0f;
        board_->boardY = 64.0f;
        board_->ballCount = 1;
        board_->ballKinds[0] = PIECE_URCHIN_VIOLET;
        board_->ballMaxima[0] = 192;
        board_->running = true;  // no appear sweep: the drag starts at once
        gProfile.levelScore = 0;
        gProfile.powerMeter = 0;
    }
    // With framesAfter at 0 the run ends just after the release, so a test sees the immediate
    // result of the move.
    void Drag(const std::vector<std::pair<int, int>>& cells, int framesAfter = 4) { DragPath(*board_, cells, framesAfter); }
    // A drag over a single cell: press and release at the same point, two frames apart.
    void Click(int column, int row) { Drag({{column, row}}); }
    std::string Picture(int rows) const { return test::Rows(test::BoardPicture(*board_), rows); }
    std::unique_ptr<cMatch3Snake> board_;
};

TEST_F(Moves, AFivePathScoresItsPiecesAndGold) {
    test::SetBoard(*board_,
                   "bbbbbbb#########\n"
                   "aaaaaca#########\n"
                   "bbbbbbb#########\n");
    // Cells are numbered row by row, 16 to a row, so 16 + 1 is column 1 of row 1.
    board_->cells[16 + 1].gold = 1;
    board_->cells[16 + 3].gold = 2;
    Drag({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}, 0);
    // Three plain cells give 9 and the two gold cells 10, which is 19 in all.
    EXPECT_EQ(gProfile.levelScore, 15 + 2 + 2) << "3 a piece, 5 on gold";
    // Ten for each of the five cells.
    EXPECT_EQ(gProfile.powerMeter, 50) << "no chain tier below 6";
    EXPECT_EQ(board_->cells[16 + 1].gold, 0);
    // A path takes one layer off a cell: 2 becomes 1 here, while the 1 above becomes 0.
    EXPECT_EQ(board_->cells[16 + 3].gold, 1) << "ice first";
    EXPECT_EQ(gProfile.piecesCollected[PIECE_STAR], 5);
    EXPECT_FALSE(board_->messages->active);
    EXPECT_NE(board_->ripple.velocities[16], 0.0f) << "the path's cells poke the ripple";
}

TEST_F(Moves, SixCellsReachTheFirstChainTier) {
    test::SetBoard(*board_,
                   "bbbbbbb#########\n"
                   "aaaaaab#########\n"
                   "bbbbbbb#########\n");
    Drag({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, 0);
    // Six cells give 60, and the first tier adds 30. The score below depends on the reward drawn:
    // 6 * 3 = 18 alone, or 18 + 6 * 6 = 54 with the multiplier. The test accepts both, so it does
    // not hang on the random seed.
    EXPECT_EQ(gProfile.powerMeter, 60 + 30);
    // Either a praise or "x2" with 6 points a cell.
    EXPECT_TRUE(gProfile.levelScore == 18 || gProfile.levelScore == 18 + 36) << gProfile.levelScore;
    EXPECT_GT(board_->messages->LiveCount(), 0) << "the praise falls in letters";
}

TEST_F(Moves, DraggingBackShortensAndTheFinderBridgesThroughTheKind) {
    test::SetBoard(*board_,
                   "bbbbbbbb########\n"
                   "baaaabab########\n"
                   "bbbbbaab########\n"
                   "bbbbbbbb########\n");
    // Back over the path to its second cell, then on: the drop of the
    // release collects only what is left.
    Drag({{1, 1}, {2, 1}, {3, 1}, {2, 1}, {2, 2}}, 0);
    // Going back to (2,1) drops (3,1) from the path, and (2,2) is a blue urchin that cannot join
    // stars. Two cells remain, one short of a move.
    EXPECT_EQ(gProfile.levelScore, 0) << "two cells and a refused step: nothing collected";
    // Row 1 starts at character 17, after the 16 cells and the newline of row 0.
    EXPECT_EQ(Picture(2).substr(17, 8), "baaaabab");

    // From (1,1) straight to (6,1): the route runs through stars only,
    // down round the blue urchin at (5,1).
    Drag({{1, 1}, {6, 1}}, 0);
    // The pointer jumps five columns in one move, so the cells between come from the path finder.
    // It passes (5,1) with two diagonal steps, and the star at (6,2) stays because going through
    // it would be longer.
    EXPECT_EQ(gProfile.piecesCollected[PIECE_STAR], 6) << "(1,1)-(4,1), (5,2), (6,1)";
    EXPECT_EQ(gProfile.piecesCollected[PIECE_URCHIN_BLUE], 0);
}

TEST_F(Moves, ShortAndWildcardOnlyPathsAreRefused) {
    test::SetBoard(*board_,
                   "bbbbbbbb########\n"
                   "aabuuubb########\n"
                   "bbbbbbbb########\n");
    Drag({{0, 1}, {1, 1}});
    Drag({{3, 1}, {4, 1}, {5, 1}});
    EXPECT_EQ(gProfile.levelScore, 0);
    EXPECT_EQ(Picture(3).substr(17, 8), "aabuuubb");
    // A wildcard joins any kind: two blues and a wildcard are a path.
    Drag({{2, 1}, {3, 1}, {2, 2}});
    // Two blues and the wildcard count 3 points each; the wildcard earns the same as the others.
    EXPECT_EQ(gProfile.levelScore, 9);
}

TEST_F(Moves, TheSpecialPiecesFire) {
    test::SetBoard(*board_,
                   "bbbbbbbb########\n"
                   "aCbbaGab########\n"
                   "bbkbbbbb########\n"
                   "bbBrbbbb########\n");
    // The exact comparison below needs a clock that stands still: a running one would lose 16 ms
    // in each frame the click plays.
    gProfile.timeless = 1;
    gProfile.timeLeft = 1000.0f;
    Click(1, 1);
    EXPECT_EQ(gProfile.timeLeft, 51000.0f) << "a clock adds 50 s, even in timeless play";
    EXPECT_NE(board_->PieceKindAt(17), PIECE_CLOCK) << "a new piece takes its place";

    // Sums the collected pieces without the lightning itself, whose own use is counted too and
    // would turn 15 into 16.
    auto collected = [] {
        int n = 0;
        for (int k = 0; k < PIECE_KIND_COUNT; ++k) n += k == PIECE_GROZA ? 0 : gProfile.piecesCollected[k];
        return n;
    };
    // Taken after the clock was clicked, so that only what the lightning collects enters the
    // difference.
    const int before = collected();
    Click(5, 1);
    const int struck = collected() - before;
    EXPECT_EQ(struck, 15) << "fifteen strikes on a board with plenty to strike";
    EXPECT_EQ(gProfile.piecesCollected[PIECE_GROZA], 1);
    EXPECT_EQ(gProfile.piecesCollected[PIECE_KEY], 0) << "keys, crabs, bombs and clocks are never struck";
    EXPECT_EQ(gProfile.piecesCollected[PIECE_CRAB], 0);

    // Asked before the bomb goes off, because losing the crab turns the same board into a lost
    // one.
    EXPECT_EQ(board_->Result(), GAME_RESULT_WON) << "no gold left";
    Click(2, 3);  // the bomb beside the crab
    EXPECT_EQ(gProfile.piecesCollected[PIECE_CRAB], 1);
    // The key sits directly above the bomb at (2,3), as close to it as the crab on its right.
    EXPECT_EQ(board_->PieceKindAt(2 * 16 + 2), PIECE_KEY) << "a key beside a bomb is left alone";
    EXPECT_EQ(board_->Result(), GAME_RESULT_LOST);
}

// The board starts at 64 and a cell reaches 32 px to either side of its point, so 95.9 is still
// column 0 and 96 is column 1. Positions outside are pulled to the nearest edge: x = 2000 in row 3
// gives 3 * 16 + 15 = 63.
TEST_F(Moves, TheMouseCellIsClampedToTheBoard) {
    const struct {
        float x, y;
        int cell;
    } cases[] = {{64, 64, 0}, {95.9f, 64, 0}, {96, 64, 1}, {2000, 64 + 64 * 3, 3 * 16 + 15}, {64, -50, 0},
                 {31, 64 + 64 * 11, 11 * 16}, {1023, 767, 191}};
    for (const auto& c : cases) EXPECT_EQ(board_->MouseCell(c.x, c.y), c.cell) << c.x << "," << c.y;
}

}  // namespace
