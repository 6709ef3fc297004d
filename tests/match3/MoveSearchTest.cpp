// The move search on known boards, the hint it keeps, the rescue of a
// board without moves, the crab's key and chest, and the tutorial hints.
#include <gtest/gtest.h>

#include "Match3Fixture.h"
#include "aquarium/cAquarium.h"
#include "game/Dialog.h"
#include "game/ProfileBlock.h"
#include "game/match3/cMatch3Snake.h"
#include "game/pieces/cGameObj.h"
#include "game/pieces/cGameObjMgr.h"

namespace {

class MoveSearch : public Match3Test {
protected:
    void SetUp() override {
        Match3Test::SetUp();
        board_ = std::make_unique<cMatch3Snake>();
        board_->ballCount = 2;
        board_->ballKinds[0] = PIECE_STAR;
        board_->ballKinds[1] = PIECE_URCHIN_BLUE;
        board_->ballMaxima[0] = board_->ballMaxima[1] = 192;
    }
    // The hint record as "cell:direction" pairs.
    std::string Hint() const {
        std::string out;
        for (int k = 0; k < board_->hint.count; ++k)
            out += std::to_string(board_->hint.cells[k]) + ":" + std::to_string(board_->hint.directions[k]) + " ";
        return out;
    }
    std::unique_ptr<cMatch3Snake> board_;
};

TEST_F(MoveSearch, FindsPathsOfThreeOrMore) {
    const struct {
        const char* what;
        const char* board;
        bool move;
    } cases[] = {
        {"three in a row", "aaab\nbbba\n", true},
        {"an L-shape", "ab\nab\naab\n", true},
        {"two and a wildcard", "aub\nbcb\n", true},
        {"three wildcards alone", "uuub\ncbcb\n", true},
        {"pairs only", "aanbbnaa\nnnnnnnnn\nbbnaanbb\n", false},
        {"three apart", "anana\nnnnnn\n", false},
        {"blockers do not count", "aBa\nnxa\nCGk\n", false},
        {"pieces on crust do not count", "aaab\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::SetBoard(*board_, c.board);
        if (std::string(c.what).find("crust") != std::string::npos) board_->cells[1].ground = 1;
        EXPECT_EQ(board_->FindMoves(), c.move);
        EXPECT_EQ(board_->hint.count >= 3, c.move);
    }
}

TEST_F(MoveSearch, AWalkEndsWhereItWouldRevisitACell) {
    // A ring of stars: the walk goes round and stops before its start.
    test::SetBoard(*board_,
                   "aab#############\n"
                   "aab#############\n");
    ASSERT_TRUE(board_->FindMoves());
    EXPECT_EQ(board_->hint.count, 4) << Hint();
    EXPECT_EQ(board_->hint.directions[board_->hint.count - 1], DIR_PATH_END);
    for (int k = 0; k + 1 < board_->hint.count; ++k)
        EXPECT_EQ(NeighbourCell(board_->hint.cells[k], board_->hint.directions[k]), board_->hint.cells[k + 1]);
}

TEST_F(MoveSearch, TheHintPrefersAPathWithADiagonal) {
    // One straight path and one with a diagonal: outside a duel the hint
    // looks for the diagonal first.
    test::SetBoard(*board_,
                   "aaab########bbbb\n"
                   "bbbb########cbbb\n"
                   "cccb########bcbb\n"
                   "bbbb########bbcb\n");
    for (unsigned seed = 1; seed <= 20; ++seed) {
        drux().SeedRandom(seed);
        ASSERT_TRUE(board_->FindMoves());
        bool diagonal = false;
        for (int k = 0; k < board_->hint.count; ++k)
            diagonal |= board_->hint.directions[k] >= DIR_DOWN_LEFT && board_->hint.directions[k] <= DIR_DOWN_RIGHT;
        EXPECT_TRUE(diagonal) << "seed " << seed << ": " << Hint();
    }
}

TEST_F(MoveSearch, ABoardWithoutMovesIsRescued) {
    // Stars and blue urchins apart, rows of black urchins between: no
    // three of a kind touch.
    test::SetBoard(*board_,
                   "abababababababab\n"
                   "nnnnnnnnnnnnnnnn\n"
                   "babababababababa\n");
    board_->running = true;
    ASSERT_FALSE(board_->FindMoves());
    PlayFrames(*board_, 1);
    EXPECT_EQ(board_->noMovesState, 2) << "\"No_moves\" and its wait";
    PlayFrames(*board_, 120);
    EXPECT_EQ(board_->noMovesState, 0);
    EXPECT_TRUE(board_->FindMoves());
}

TEST_F(MoveSearch, ABoardOfBlockersIsReRolledAfterAWhile) {
    // Black urchins side by side with nothing to copy: the rescue finds no
    // piece to convert, so after a while the ordinary pieces are drawn anew.
    test::SetBoard(*board_,
                   "nnnnnnnnnnnnnnnn\n"
                   "nnnnnnnnnnnnnnnn\n"
                   "nnnnnnnnnnnnnnnn\n");
    board_->running = true;
    board_->noMovesState = 1;
    PlayFrames(*board_, 40 + cMatch3Snake::kRescueFramesBeforeReroll);
    EXPECT_EQ(board_->noMovesState, 0);
    EXPECT_TRUE(board_->FindMoves());
}

TEST_F(MoveSearch, TheCrabTakesTheKeyThenOpensTheChestFromTheMiddleSide) {
    cAquarium scene;
    cAquarium* before = gAquarium;
    gAquarium = &scene;
    test::SetBoard(*board_,
                   "ab..............\n"
                   "ar..............\n"
                   "ak..............\n");
    board_->UpdateCrab();
    EXPECT_EQ(board_->PieceKindAt(32 + 1), PIECE_NONE) << "the crab above the key takes it";
    EXPECT_EQ(scene.FindByKind(AQUA_KIND_KEY) != nullptr, true);
    EXPECT_EQ(board_->cells[32 + 1].flow & FLOW_SPAWN, FLOW_SPAWN);

    // A chest left of the middle opens from its right side only.
    const struct {
        const char* board;
        bool opens;
    } cases[] = {{"sr..............\n", true}, {"rs..............\n", false},
                 {"..............rs\n", true}, {"..............sr\n", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        test::SetBoard(*board_, c.board);
        board_->boardX = 64.0f;
        board_->UpdateCrab();
        bool chest = false;
        for (const BoardCell& cell : board_->cells) chest |= cell.piece && cell.piece->Kind() == PIECE_SUNDUK;
        EXPECT_EQ(!chest, c.opens);
    }
    scene.Clear();
    gAquarium = before;
}

TEST_F(MoveSearch, TutorialHintsShowOnceEachInTheirOrder) {
    test::SetBoard(*board_,
                   "aaabbbbb########\n"
                   "bbbbbbbb########\n");
    board_->cells[5].gold = 1;
    board_->running = true;
    ASSERT_TRUE(board_->FindMoves());
    std::vector<uint32_t> shown;
    for (int round = 0; round < 6; ++round) {
        backend().AdvanceClock(5001);
        const uint32_t before = gProfile.hintsShown;
        board_->UpdateHints();
        shown.push_back(gProfile.hintsShown & ~before);
        board_->hintBalloon->Hide();
    }
    // Select, Length, Time (timed play), Ground1, Ground2, then none of the
    // rest applies to this board.
    EXPECT_EQ(shown, (std::vector<uint32_t>{0x1, 0x2, 0x4, 0x8, 0x10, 0}));
    EXPECT_TRUE(board_->planReady) << "the first hint draws its arrows";

    gProfile.tutorialDismissed = 1;
    board_->hintBalloon->Show(0, 0, DIALOG_HINT, 0.7f, 0.7f, "x");
    board_->UpdateHints();
    EXPECT_EQ(board_->hintBalloon->state, DIALOG_STATE_CLOSING) << "a dismissed tutorial closes its balloon";
}

}  // namespace
