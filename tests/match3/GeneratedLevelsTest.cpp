// The generated match-3 levels: each reads, leaves its quotas room for
// every cell, keeps its gold where pieces can reach it, and is won by a
// simple player that takes the board's own hints (the ones over gold first)
// and clicks the special pieces.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "Match3Fixture.h"
#include "game/ProfileBlock.h"
#include "game/match3/cMatch3Snake.h"
#include "game/pieces/cGameObj.h"
#include "game/pieces/cGameObjMgr.h"
#include "tools/contentgen/content/Content.h"

namespace {

// The generated content is written to disk once for the suite and shared through root_. Tests only
// mount its levels folder, so one that wrote into it would change what the next one reads.
class GeneratedLevels : public Match3Test {
protected:
    // root_ is set before the first assertion, so when a failed build ends this function early,
    // TearDownTestSuite still has the folder to delete.
    static void SetUpTestSuite() {
        root_ = new test::TempFolder();
        contentgen::GameFolder game;
        std::string error;
        ASSERT_TRUE(contentgen::BuildGameContent(game, &error)) << error;
        ASSERT_TRUE(game.Write(root_->Path(), &error)) << error;
    }
    static void TearDownTestSuite() {
        delete root_;
        root_ = nullptr;
    }
    void SetUp() override {
        Match3Test::SetUp();
        ASSERT_TRUE(drux().MountSource((root_->Path() / "levels").string().c_str(), false));
    }
    // Settling frames until the board is still.
    void Settle(cMatch3Snake& b) {
        // The frame limit turns a board that cascades forever into a failure instead of a hang.
        // FAIL leaves only this helper, so the calling test carries on.
        for (int frame = 0; frame < 3000; ++frame) {
            backend().AdvanceClock(kFrameMs);
            const bool changed = b.SettleStep();
            // The crab and the pieces are updated even in the frame where SettleStep reports no
            // change, because the result is tested only after them.
            b.UpdateCrab();
            b.pieces->UpdateAll(kFrameMs / 1000.0f);
            if (!changed) return;
        }
        FAIL() << "the board never came to rest";
    }
    // Iced gold (2) counts the same as bare gold (1), so a path over one of each scores 2.
    static int GoldOn(const cMatch3Snake& b, const MoveRecord& r) {
        int n = 0;
        for (int k = 0; k < r.count; ++k) n += b.cells[r.cells[k]].gold != 0;
        return n;
    }
    static test::TempFolder* root_;
};

test::TempFolder* GeneratedLevels::root_ = nullptr;

const char* const kLevels[] = {"level01", "level02", "level03", "level04", "level05", "level06"};

TEST_F(GeneratedLevels, EachLevelLeavesRoomAndKeepsItsGoldReachable) {
    std::set<int> kinds;
    bool crust = false, stone = false, chains = false, ice = false, walls = false, pearls = false;
    for (const char* level : kLevels) {
        SCOPED_TRACE(level);
        cMatch3Snake board;
        ASSERT_TRUE(board.ReadLevelFile((std::string(level) + ".lvl").c_str()));
        int playable = 0, gold = 0, room = 0;
        for (int p = 0; p < board.ballCount; ++p) {
            room += board.ballMaxima[p];
            // A kind counts as present when a quota names it, even if no such piece lies on the
            // board at the start.
            kinds.insert(board.ballKinds[p]);
        }
        for (int i = 0; i < kBoardCells; ++i) {
            const BoardCell& c = board.cells[i];
            playable += c.Playable();
            walls |= c.type != 0 && !c.Playable();
            crust |= c.ground == 1;
            stone |= c.ground == 3;
            chains |= c.chain > 0;
            ice |= c.gold == 2;
            pearls |= c.pearl != 0;
            if (c.piece) kinds.insert(c.piece->Kind());
            // The layer flags above are gathered from every cell, so this skip has to stay below
            // them; only the gold checks follow.
            if (!c.gold) continue;
            ++gold;
            EXPECT_TRUE(c.Playable()) << "gold on cell " << i;
            const int k = board.PieceKindAt(i);
            EXPECT_TRUE(k != PIECE_KEY && k != PIECE_SUNDUK) << "gold under a blocker on cell " << i;
        }
        EXPECT_GT(gold, 0);
        EXPECT_GE(room, playable) << "the quotas must leave room for every cell";
        EXPECT_FALSE(board.duelOn);
    }
    // The set spans all the levels, so a special kind needs to turn up in just one of them.
    for (int k = PIECE_UNIVERSAL; k < PIECE_KIND_COUNT; ++k) EXPECT_TRUE(kinds.count(k)) << "no level has kind " << k;
    EXPECT_TRUE(crust && stone && chains && ice && walls && pearls);
}

TEST_F(GeneratedLevels, ASimplePlayerWinsEachLevel) {
    for (const char* level : kLevels) {
        SCOPED_TRACE(level);
        // The seed and the two profile fields are global and outlive a level. Resetting them here
        // makes each level play the same whatever the one before it left behind.
        drux().SeedRandom(7);
        gProfile.hasSavedGame = 0;
        gProfile.powerMeter = 0;
        cMatch3Snake board;
        board.LoadLevel(level);
        board.running = true;
        int moves = 0;
        // Clicks on special pieces and rounds without a move also use up the 600 turns, since
        // their continue still passes through ++moves.
        for (; moves < 600 && board.Result() == GAME_RESULT_PLAYING; ++moves) {
            Settle(board);
            // Special pieces first: a bomb only where no crab stands beside it.
            int special = -1;
            // The scan ends at the first usable special piece. A bomb next to a crab leaves
            // special at -1, so the search moves on to later cells.
            for (int i = 0; i < kBoardCells && special < 0; ++i) {
                const int k = board.PieceKindAt(i);
                if (k == PIECE_CLOCK || k == PIECE_GROZA) special = i;
                if (k == PIECE_BOMB) {
                    bool crab = false;
                    for (int d = 1; d <= 4; ++d) crab |= board.PieceKindAt(NeighbourCell(i, d)) == PIECE_CRAB;
                    if (!crab) special = i;
                }
            }
            if (special >= 0) {
                const int k = board.PieceKindAt(special);
                if (k == PIECE_BOMB) board.ExplodeBomb(special);
                // The emptied cell is flagged for a new piece only when CollectPiece reports
                // success; the clock below is collected without that flag.
                if (k == PIECE_GROZA && board.CollectPiece(special)) board.cells[special].flow |= FLOW_SPAWN;
                if (k == PIECE_CLOCK) board.CollectPiece(special);
                continue;
            }
            // With no move left, the test steps the no-moves states by hand: it lets a running one
            // finish, enters state 1 for one step, then holds state 3 until FindMoves succeeds.
            // Each wait ends after 400 steps of 0.016 s, about 6.4 s of game time.
            if (!board.FindMoves()) {
                for (int f = 0; f < 400 && board.noMovesState != 0; ++f) board.UpdateNoMoves(0.016f);
                board.noMovesState = 1;
                board.UpdateNoMoves(0.016f);
                board.noMovesState = 3;
                for (int f = 0; f < 400 && !board.FindMoves(); ++f) board.UpdateNoMoves(0.016f);
                board.noMovesState = 0;
                continue;
            }
            // The hint is copied because the FindMoves calls below overwrite it. Only a hint with
            // strictly more gold replaces the copy, so on a tie the earlier one stays.
            MoveRecord best = board.hint;
            for (int tries = 0; tries < 12; ++tries) {
                board.FindMoves();
                if (GoldOn(board, board.hint) > GoldOn(board, best)) best = board.hint;
            }
            board.pathLength = best.count;
            for (int k = 0; k < best.count; ++k) {
                board.pathCells[k] = best.cells[k];
                // A path of n cells has n - 1 steps: with three cells, directions 0 and 1 are
                // copied and the last cell gets DIR_NONE.
                board.pathDirections[k] = k + 1 < best.count ? int(best.directions[k]) : int(DIR_NONE);
            }
            board.ResolvePath();
            board.pathLength = 0;
        }
        // The loop can end right after a path is resolved, while pieces still move, so the board
        // comes to rest before the result is judged.
        Settle(board);
        EXPECT_EQ(board.Result(), GAME_RESULT_WON) << "after " << moves << " moves";
        EXPECT_GT(moves, 3) << "a level is not won at once";
    }
}

}  // namespace
