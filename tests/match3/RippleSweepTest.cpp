// The board ripple's fixed-step wave and the appear and disappear sweeps.
#include <gtest/gtest.h>

#include <set>

#include "game/match3/BoardSweep.h"
#include "game/match3/cBoardRipple.h"
#include "support/HeadlessEngine.h"

namespace {

// Feeds time by hand to the ripple and the sweeps and compares their state after single steps. The
// two treat surplus time differently: the ripple keeps it and can spend it in later calls, while
// the sweep throws it away after its one step. A ripple test pokes a cell and then steps. A sweep
// test sets the request flag, lets a call with zero time start the sweep, and then steps it, in
// some tests until Step returns false. The sweep tests share the fixture's cells and the engine's
// random generator, from which the pattern is drawn.
TEST(Ripple, StepsAtMostOncePerCallAndKeepsTheRemainder) {
    cBoardRipple r;
    r.Poke(40, 10.0f);
    r.Step(0.1f);
    EXPECT_FLOAT_EQ(r.accumulator, 0.07f);
    EXPECT_FLOAT_EQ(r.heights[40], 1.0f);  // h -= v with v = -1
    EXPECT_FLOAT_EQ(r.velocities[40], -0.84f);
    r.Step(0.0f);  // the 0.07 s left still holds a step
    EXPECT_NEAR(r.accumulator, 0.04f, 1e-6);
    // A ripple step is 0.03 s, so the remainder goes 0.07, 0.04, 0.01; this call takes the last
    // whole step and the next one finds too little.
    r.Step(0.0f);
    r.Step(0.0f);
    EXPECT_NEAR(r.accumulator, 0.01f, 1e-6);
    r.Step(0.0f);
    EXPECT_NEAR(r.accumulator, 0.01f, 1e-6) << "below one step: nothing runs";
}

TEST(Ripple, SampleIsZeroAtThePokeAndOutsideTheBoard) {
    cBoardRipple r;
    EXPECT_EQ(r.Sample(5), 0.0f) << "at rest the poke value is 0";
    r.Poke(5, 10.0f);
    r.Poke(-1, 99.0f);
    // The board has 16 x 12 = 192 cells, so 192 is the first index past the end. Either bad poke
    // would leave 99 as the poke value if it were accepted.
    r.Poke(192, 99.0f);
    EXPECT_EQ(r.pokeValue, 10.0f) << "pokes outside the board are ignored";
    r.velocities[6] = 0.5f;
    EXPECT_EQ(r.Sample(5), 0.0f);
    EXPECT_EQ(r.Sample(6), 5.0f);
    EXPECT_EQ(r.Sample(-1), 0.0f);
    EXPECT_EQ(r.Sample(192), 0.0f);
}

TEST(Ripple, ABorderPokeReachesTheInteriorAndDiesAway) {
    cBoardRipple r;
    r.Poke(0, 1.0f);
    r.Step(0.03f);
    EXPECT_FLOAT_EQ(r.heights[0], 1.0f);
    EXPECT_EQ(r.velocities[17], 0.0f) << "the interior feels it only from the next step";
    r.Step(0.03f);
    EXPECT_NE(r.velocities[17], 0.0f);
    for (int i = 0; i < 400; ++i) r.Step(0.03f);
    for (int i = 0; i < kBoardCells; ++i) EXPECT_LT(std::abs(r.velocities[i]), 1e-3f) << "cell " << i;
}

TEST(SweepPatterns, DelaysFollowTheirFormulas) {
    const int largest[10] = {11, 11, 15, 15, 12, 12, 26, 26, 26, 26};
    for (int p = 0; p < 10; ++p) EXPECT_EQ(gBoardSweepPatterns[p].largestDelay, largest[p]) << "pattern " << p;
    // Pattern 4 adds the distance from the middle pair of columns to that from the middle pair of
    // rows: row 0, column 0 gives 7 + 5 = 12, and row 5, column 7 gives 0.
    const int row0[16] = {12, 11, 10, 9, 8, 7, 6, 5, 5, 6, 7, 8, 9, 10, 11, 12};
    const int row5[16] = {7, 6, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 6, 7};
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(gBoardSweepPatterns[4].delay[c], row0[c]) << "row 0 col " << c;
        EXPECT_EQ(gBoardSweepPatterns[4].delay[5 * 16 + c], row5[c]) << "row 5 col " << c;
        EXPECT_EQ(gBoardSweepPatterns[4].delay[6 * 16 + c], row5[c]) << "row 6 mirrors row 5";
        EXPECT_EQ(gBoardSweepPatterns[4].delay[11 * 16 + c], row0[c]) << "row 11 mirrors row 0";
    }
    EXPECT_EQ(gBoardSweepPatterns[9].delay[0], 26);
    EXPECT_EQ(gBoardSweepPatterns[9].delay[191], 0);
    EXPECT_EQ(gBoardFadeRamp[15], 240);
    EXPECT_EQ(gBoardFadeRamp[16], 255);
}

class Sweep : public HeadlessEngine {
protected:
    // Runs steps of 1/30 s (one sweep step each) until the sweep ends.
    int RunToEnd(BoardSweep& s, bool running) {
        // 1/30 s is more than the sweep's step of 0.025 s, and the surplus is dropped, so a call
        // takes one step and never two.
        int steps = 0;
        while (s.Step(1.0f / 30.0f, running, cells, drux())) ++steps;
        return steps + 1;  // the call that ended it took a step too
    }
    BoardCell cells[kBoardCells];
};

TEST_F(Sweep, AppearRowByRowThenStaysJustBelowFull) {
    BoardSweep s;
    // A start never draws the pattern used before it, so the previous pattern must be something
    // other than the 0 this test needs.
    s.pattern = 3;
    // Force pattern 0: draw until the random pattern is 0.
    for (unsigned seed = 1;; ++seed) {
        drux().SeedRandom(seed);
        BoardSweep probe;
        probe.requested = true;
        probe.Step(0.0f, true, cells, drux());
        if (probe.pattern == 0) {
            // The probe has used up random numbers, so the seed is set again for the real sweep to
            // draw the same ones.
            drux().SeedRandom(seed);
            break;
        }
    }
    s.requested = true;
    EXPECT_TRUE(s.Step(0.0f, true, cells, drux()));
    EXPECT_EQ(s.pattern, 0);
    EXPECT_EQ(cells[0].alpha, 0.0f) << "the request hides every cell and takes no step";

    EXPECT_TRUE(s.Step(1.0f / 30.0f, true, cells, drux()));
    EXPECT_EQ(cells[0].alpha, 0.0f) << "row 0 at ramp 0";
    EXPECT_EQ(cells[0].drawOffsetY, -255.0f);
    EXPECT_EQ(cells[16].alpha, 0.0f);
    EXPECT_TRUE(s.Step(1.0f / 30.0f, true, cells, drux()));
    EXPECT_NEAR(cells[0].alpha, 16 * 0.0039215f, 1e-6);
    EXPECT_NEAR(cells[0].scale, 2.0f - 16 * 0.0039215f, 1e-6);
    EXPECT_EQ(cells[16].drawOffsetY, -255.0f) << "row 1 starts one step later";

    const int steps = 2 + RunToEnd(s, true);
    // The last row waits 11 steps and then needs ramp entries 0 to 16, so the step counter runs
    // from 0 to 11 + 16 = 27, which is 28 steps.
    EXPECT_EQ(steps, 28);
    EXPECT_FLOAT_EQ(cells[0].alpha, 1.0f);
    EXPECT_NEAR(cells[191].alpha, 255 * 0.0039215f, 1e-6) << "the last row ends just below 1";
    EXPECT_GT(cells[191].scale, 1.0f);
    EXPECT_FALSE(s.Step(1.0f, true, cells, drux()));
}

TEST_F(Sweep, TwoSweepsNeverShareAPatternAndSlowFramesTakeOneStep) {
    BoardSweep s;
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        const int before = s.pattern;
        s.requested = true;
        s.Step(0.0f, i % 2 == 0, cells, drux());
        EXPECT_NE(s.pattern, before);
        seen.insert(s.pattern);
    }
    EXPECT_GT(seen.size(), 5u);

    // A slow frame runs one step and drops the rest; a fast one none.
    s.requested = true;
    s.Step(0.0f, true, cells, drux());
    s.Step(0.1f, true, cells, drux());
    EXPECT_EQ(s.stepCounter, 1.0f);
    EXPECT_EQ(s.accumulator, 0.0f);
    s.Step(0.02f, true, cells, drux());
    EXPECT_EQ(s.stepCounter, 1.0f) << "0.8 of a step waits";
}

TEST_F(Sweep, APauseRightAfterAStartShowsAllAndFadesOut) {
    BoardSweep s;
    s.requested = true;
    s.Step(0.0f, true, cells, drux());
    s.Step(0.1f, true, cells, drux());
    s.requested = true;
    // The start above has hidden the cells. This request must show them all again first, or the
    // fade-out would begin from a board that is mostly invisible.
    s.Step(0.0f, false, cells, drux());
    for (const BoardCell& c : cells) {
        ASSERT_EQ(c.alpha, 1.0f);
        ASSERT_EQ(c.scale, 1.0f);
    }
    RunToEnd(s, false);
    // Every cell has faded out; those of the largest delay end their ramp
    // at full scale, the others shrank to nothing after it.
    for (const BoardCell& c : cells) ASSERT_EQ(c.alpha, 0.0f);
    const SweepPattern& p = gBoardSweepPatterns[s.pattern];
    for (int i = 0; i < kBoardCells; ++i)
        ASSERT_EQ(cells[i].scale, p.delay[i] == p.largestDelay ? 1.0f : 0.0f) << "cell " << i;
}

}  // namespace
