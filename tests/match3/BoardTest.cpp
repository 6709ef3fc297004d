// The match-3 board on a fixed seed: settling to rest by the flows after a
// resolved path, the layers a path hits, new pieces within the BALL
// quotas, the power meter's special pieces, and the resume snapshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "Match3Fixture.h"
#include "game/ProfileBlock.h"
#include "game/match3/cMatch3Snake.h"
#include "game/pieces/cGameObj.h"
#include "game/pieces/cGameObjMgr.h"
#include "engine/platform/TickCount.h"

namespace {

std::string CellLayersOf(const cMatch3Snake& b, int cell) {
    const BoardCell& c = b.cells[cell];
    return std::to_string(c.pearl) + "/" + std::to_string(c.gold) + "/" + std::to_string(c.ground) + "/" +
           std::to_string(c.chain);
}

class Board : public Match3Test {
protected:
    void SetUp() override {
        Match3Test::SetUp();
        // As if a piece had just been spawned: the timer's fallback waits.
        gSpawnInterval = 1000;
        gLastSpawnTick = DruxTickCount();
        board_ = std::make_unique<cMatch3Snake>();
        Quotas({{PIECE_STAR, 60}, {PIECE_URCHIN_BLUE, 60}, {PIECE_URCHIN_VIOLET, 60}});
    }
    void Quotas(std::initializer_list<std::pair<int, int>> pairs) {
        board_->ballCount = 0;
        for (auto [kind, max] : pairs) {
            board_->ballKinds[board_->ballCount] = kind;
            board_->ballMaxima[board_->ballCount++] = max;
        }
    }
    // Resolves a path as a release does, the cells given by column and row.
    void Resolve(std::initializer_list<std::pair<int, int>> path) {
        int n = 0;
        for (auto [c, r] : path) board_->pathCells[n++] = r * kBoardColumns + c;
        for (int k = 0; k + 1 < n; ++k)
            board_->pathDirections[k] = DirectionBetween(board_->pathCells[k], board_->pathCells[k + 1]);
        board_->pathDirections[n - 1] = DIR_NONE;
        board_->pathLength = n;
        board_->ResolvePath();
        board_->pathLength = 0;
    }
    // Settling frames as the game runs them; gives the frames taken.
    int SettleToRest(int limit = 2000) {
        for (int frame = 1; frame <= limit; ++frame) {
            backend().AdvanceClock(kFrameMs);
            if (!board_->SettleStep()) return frame;
            board_->pieces->UpdateAll(kFrameMs / 1000.0f);
        }
        return -1;
    }
    bool NoFlows() const {
        for (const BoardCell& c : board_->cells)
            if (c.flow) return false;
        return true;
    }
    std::string Picture(int rows) const { return test::Rows(test::BoardPicture(*board_), rows); }
    std::unique_ptr<cMatch3Snake> board_;
};

TEST_F(Board, AStillBoardDoesNothing) {
    test::SetBoard(*board_, "abab\n");
    EXPECT_FALSE(board_->SettleStep());
    EXPECT_FALSE(board_->settling);
}

TEST_F(Board, APathIsCollectedAndTheBoardRefillsToRest) {
    test::SetBoard(*board_,
                   "aaaa############\n"
                   "baaa############\n"
                   "bcaa############\n"
                   "bcca############\n");
    gProfile.levelScore = 0;
    Resolve({{0, 1}, {0, 2}, {0, 3}});  // straight down: the column above feeds it
    EXPECT_EQ(Picture(4),
              "aaaa############\n"
              ".aaa############\n"
              ".caa############\n"
              ".cca############\n");
    EXPECT_EQ(gProfile.levelScore, 9);
    EXPECT_EQ(gProfile.powerMeter, 30);
    EXPECT_EQ(gProfile.piecesCollected[PIECE_URCHIN_BLUE], 3);
    const int frames = SettleToRest();
    ASSERT_GT(frames, 0) << "never came to rest";
    EXPECT_TRUE(NoFlows());
    const std::string after = Picture(4);
    EXPECT_EQ(after.find('.'), std::string::npos) << after;
    EXPECT_EQ(board_->PieceKindAt(3 * 16), PIECE_STAR) << "the old top piece slid down to the end: " << after;
}

TEST_F(Board, ADiagonalPathIsFedAlongItsDiagonal) {
    test::SetBoard(*board_,
                   "caaa############\n"
                   "acaa############\n"
                   "aaba############\n"
                   "aaab############\n"
                   "aaaab###########\n");
    Resolve({{2, 2}, {3, 3}, {4, 4}});
    // The feed runs back up-left from the start: (1,1) and (0,0) slide in.
    EXPECT_EQ(board_->cells[1 * 16 + 1].flow & FLOW_DOWN_RIGHT, FLOW_DOWN_RIGHT);
    EXPECT_EQ(board_->cells[0].flow & (FLOW_DOWN_RIGHT | FLOW_SPAWN), FLOW_DOWN_RIGHT | FLOW_SPAWN);
    ASSERT_GT(SettleToRest(), 0);
    EXPECT_EQ(Picture(5).find('.'), std::string::npos) << Picture(5);
    EXPECT_EQ(board_->PieceKindAt(4 * 16 + 4), PIECE_URCHIN_VIOLET) << "the violet urchins slid down the diagonal";
}

TEST_F(Board, LayersNextToAndOnAPath) {
    test::SetBoard(*board_,
                   "aaaaa###########\n"
                   "bbbbb###########\n"
                   "axaca###########\n");
    auto& c = board_->cells;
    c[16].chain = 1;                  // a chained piece in the path keeps its piece
    c[17].gold = 2;                   // ice over gold: one hit leaves the gold
    c[18].gold = 1;                   // gold goes
    c[3].ground = 1;                  // a stone beside the path takes a hit
    c[35].ground = 5;                 // a crust at its last hit breaks
    c[34].ground = 2;
    gProfile.levelScore = 0;
    Resolve({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
    EXPECT_EQ(c[16].chain, 0);
    EXPECT_NE(c[16].piece, nullptr);
    EXPECT_EQ(c[17].gold, 1);
    EXPECT_EQ(c[18].gold, 0);
    EXPECT_EQ(c[3].ground, 2);
    EXPECT_EQ(c[35].ground, 0);
    EXPECT_EQ(c[34].ground, 0);
    EXPECT_NE(c[33].piece, nullptr);
    EXPECT_NE(board_->PieceKindAt(33), PIECE_BOX) << "the box beside the path became a random piece";
    // Four pieces collected: 5 + 5 + 3 + 3 (the chained one was not).
    EXPECT_EQ(gProfile.levelScore, 16);
    ASSERT_GT(SettleToRest(), 0);
    EXPECT_EQ(Picture(3).find('.'), std::string::npos) << Picture(3);
}

TEST_F(Board, ABombBreaksACrustAtItsLastHitAndChainsToBombs) {
    // Read as: a side neighbour on a crust at its last hit floods, and is
    // collected like any other, so the blast breaks it.
    test::SetBoard(*board_,
                   "aaka\n"
                   "aBBa\n"
                   "aaaa\n");
    board_->cells[32 + 1].ground = 2;  // below the first bomb
    board_->cells[0].ground = 5;       // only diagonal to it: untouched
    board_->ExplodeBomb(16 + 1);
    EXPECT_EQ(board_->cells[32 + 1].ground, 0);
    EXPECT_EQ(board_->cells[0].ground, 5);
    EXPECT_EQ(test::Rows(test::BoardPicture(*board_), 3),
              "a.ka############\n"
              "....############\n"
              "aa.a############\n")
        << "the second bomb went off in turn, the key stayed, the broken crust kept its piece";
    EXPECT_EQ(board_->cells[16 + 1].flow & FLOW_SPAWN, FLOW_SPAWN);
    ASSERT_GT(SettleToRest(), 0);
    EXPECT_EQ(test::Rows(test::BoardPicture(*board_), 3).find('.'), std::string::npos) << test::BoardPicture(*board_);
}

TEST_F(Board, NewPiecesKeepToTheQuotas) {
    Quotas({{PIECE_STAR, 3}, {PIECE_URCHIN_BLUE, 200}});
    test::SetBoard(*board_, std::string(64, '.'));
    for (int i = 0; i < 64; ++i) board_->cells[i].flow = FLOW_SPAWN;
    SettleToRest();
    int stars = 0, blues = 0;
    for (const BoardCell& c : board_->cells) {
        stars += c.piece && c.piece->Kind() == PIECE_STAR;
        blues += c.piece && c.piece->Kind() == PIECE_URCHIN_BLUE;
    }
    EXPECT_EQ(stars, 3);
    EXPECT_EQ(blues, 61);

    // Every quota full, or no BALL pair at all: no piece, the cell stays empty.
    Quotas({{PIECE_STAR, 3}});
    EXPECT_EQ(board_->NextPiece(), nullptr);
    Quotas({});
    EXPECT_EQ(board_->NextPiece(), nullptr);
}

TEST_F(Board, AFullPowerMeterMakesSpecialPieces) {
    const struct {
        bool timeless;
        std::vector<int> allowed;
    } modes[] = {{false, {PIECE_GROZA, PIECE_CLOCK, PIECE_BOMB}}, {true, {PIECE_GROZA, PIECE_BOMB}}};
    for (const auto& m : modes) {
        gProfile.timeless = m.timeless;
        gProfile.powerMeter = 2500;
        for (int i = 0; i < 2; ++i) {
            const int kind = board_->NextPiece()->Kind();
            EXPECT_NE(std::find(m.allowed.begin(), m.allowed.end(), kind), m.allowed.end()) << kind;
        }
        EXPECT_EQ(gProfile.powerMeter, 500);
        int clocks = 0;
        for (int i = 0; i < 60; ++i) {
            gProfile.powerMeter = 1000;
            clocks += board_->NextPiece()->Kind() == PIECE_CLOCK;
        }
        EXPECT_EQ(clocks > 0, !m.timeless) << "timeless play never makes a clock";
    }
}

TEST_F(Board, TheSpawnTimerFillsHolesNoFlowReaches) {
    // A crust's flows with free cells on both sides hand one piece back and
    // forth; only the shared spawn timer fills the two holes.
    test::SetBoard(*board_, ".a.\n");
    board_->cells[1].flow = FLOW_LEFT | FLOW_RIGHT;
    board_->cells[0].flow = FLOW_RIGHT;
    board_->cells[2].flow = FLOW_LEFT;
    gSpawnInterval = 10000;
    gLastSpawnTick = DruxTickCount();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            backend().AdvanceClock(kFrameMs);
            board_->SettleStep();
            board_->pieces->UpdateAll(kFrameMs / 1000.0f);
        }
    };
    auto pieces = [&] { return int(board_->cells[0].piece != nullptr) + (board_->cells[1].piece != nullptr) +
                               (board_->cells[2].piece != nullptr); };
    auto framesUntil = [&](int count) {
        int n = 0;
        while (pieces() < count && n < 2000) {
            frames(1);
            ++n;
        }
        return n;
    };
    EXPECT_EQ(framesUntil(2), 10000 / kFrameMs + 1) << "the first fill of a run waits 10 s";
    EXPECT_EQ(gSpawnInterval, 1000u);
    EXPECT_EQ(framesUntil(3), 1000 / kFrameMs + 1) << "later fills wait a second";
    EXPECT_GT(SettleToRest(), 0) << "a full row comes to rest";
}

TEST_F(Board, TheResumeSnapshotRoundTrips) {
    WriteLevel("resume", "LEVEL 1 { TIME 100 CELL { 0 0 47 0 0 0 0 0 1 0 47 0 0 0 0 0 2 0 47 0 0 0 0 0 "
                         "3 0 47 0 0 0 0 0 4 0 13 0 0 0 0 0 } }\n");
    cMatch3Snake saved;
    gProfile.hasSavedGame = 0;
    saved.LoadLevel("resume");
    test::SetBoard(saved, "abkr#\n");
    saved.cells[0].gold = 2;
    saved.cells[1].ground = 4;
    saved.cells[2].chain = 3;
    saved.cells[3].pearl = 1;
    saved.cells[4].gold = 1;  // not playable: layers kept, no piece
    saved.SaveForResume();
    EXPECT_EQ(gProfile.hasSavedGame, 1);
    EXPECT_EQ(gProfile.savedCells[3].pieceKind, PIECE_CRAB);

    gProfile.timeLeft = 1234.0f;
    cMatch3Snake restored;
    restored.LoadLevel("resume");
    EXPECT_EQ(test::Rows(test::BoardPicture(restored), 1), "abkr############\n");
    EXPECT_EQ(restored.cells[0].gold, 2);
    EXPECT_EQ(restored.cells[1].ground, 4);
    EXPECT_EQ(restored.cells[2].chain, 3);
    EXPECT_EQ(restored.cells[3].pearl, 1);
    EXPECT_EQ(restored.cells[4].gold, 1);
    EXPECT_EQ(gProfile.timeLeft, 1234.0f) << "a restored board keeps its clock";

    // A damaged snapshot from a player file: kinds outside the pieces give
    // none, layers come back into range.
    gProfile.savedCells[0] = {7, -4, 99, 12, 40};
    gProfile.savedCells[1].pieceKind = -1;
    restored.LoadLevel("resume");
    EXPECT_EQ(test::Rows(test::BoardPicture(restored), 1), "..kr############\n");
    EXPECT_EQ(CellLayersOf(restored, 0), "1/0/5/3");

    gProfile.hasSavedGame = 0;
    restored.LoadLevel("resume");
    EXPECT_EQ(gProfile.timeLeft, 100000.0f) << "without a snapshot the clock starts afresh";
}

TEST_F(Board, SavingStopsOnABoardThatWouldSwapForEver) {
    // A crust at its last hit with free cells on both sides: its quick flows
    // hand the piece back and forth. The save caps the passes.
    test::SetBoard(*board_, ".a.\n");
    board_->cells[1].flow = FLOW_LEFT | FLOW_RIGHT;
    board_->cells[0].flow = FLOW_RIGHT;
    board_->cells[2].flow = FLOW_LEFT;
    Quotas({});
    board_->SaveForResume();
    EXPECT_EQ(gProfile.hasSavedGame, 1);
}

}  // namespace
