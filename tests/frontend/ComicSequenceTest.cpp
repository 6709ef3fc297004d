/*
 * Steps comic pages through fixed 60 Hz frames and checks each panel's opacity, the size of the
 * button and what a click yields. A sequence is built from the panel count of each page, and one
 * step counter runs through all pages: a page's panels first, then one button step. The helper
 * drives the sequence frame by frame and keeps the last outcome other than None, so a test can run
 * on past a page turn or the end and still see it. Time adds up over the calls within a test, so
 * their order matters.
 */
#include <gtest/gtest.h>

#include "frontend/ComicSequence.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Runs frames until `seconds` have passed; clicks on every button step.
ComicSequence::Outcome Play(ComicSequence& seq, float seconds, bool click = false) {
    ComicSequence::Outcome last = ComicSequence::Outcome::None;
    // The frame count is rounded up: any positive time runs at least one frame, and a span can
    // overshoot by up to about one frame.
    for (float t = 0.0f; t < seconds; t += kFrame) {
        // The button step is asked for before the frame runs, so a frame that only arrives at the
        // button step passes no click.
        const auto o = seq.Step(kFrame, click && seq.InButtonStep());
        if (o != ComicSequence::Outcome::None) last = o;
    }
    return last;
}

TEST(ComicSequence, PanelsFadeInTwoSecondsApartThenTheButtonGrows) {
    ComicSequence seq({3});
    EXPECT_FLOAT_EQ(seq.Alpha(0, 0), 0.1f);
    Play(seq, 1.0f);
    EXPECT_FLOAT_EQ(seq.Alpha(0, 0), 1.0f);  // full after about 0.9 s
    EXPECT_FLOAT_EQ(seq.Alpha(0, 1), 0.1f);
    EXPECT_EQ(seq.step, 0);
    // 2.1 seconds in all, just past the change to the second panel at two seconds.
    Play(seq, 1.1f);
    EXPECT_EQ(seq.step, 1);
    // 6.1 seconds in all: three panels of two seconds each are over, and step 3 is the button
    // step.
    Play(seq, 4.0f);
    EXPECT_EQ(seq.step, 3);
    EXPECT_TRUE(seq.InButtonStep());
    EXPECT_FLOAT_EQ(seq.Alpha(0, 2), 1.0f);
    Play(seq, 0.3f);
    EXPECT_FLOAT_EQ(seq.buttonScale, 1.0f);  // 5 per second
    // The button waits for its click however long it takes.
    Play(seq, 10.0f);
    EXPECT_EQ(seq.step, 3);
    EXPECT_EQ(seq.Step(kFrame, true), ComicSequence::Outcome::Finished);
}

TEST(ComicSequence, APressShowsTheFirstPageAtOnce) {
    ComicSequence seq({2});
    Play(seq, 0.2f);
    seq.Press();
    EXPECT_TRUE(seq.InButtonStep());
    EXPECT_FLOAT_EQ(seq.Alpha(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(seq.Alpha(0, 1), 1.0f);
    // A press on the button step changes nothing.
    seq.Press();
    EXPECT_TRUE(seq.InButtonStep());
}

TEST(ComicSequence, TurnedPageFadesTheOldOneWithTheButtonAndIgnoresEarlyPresses) {
    ComicSequence seq({5, 4});
    seq.Press();
    // Page 0 takes steps 0 to 4 for its panels and 5 for its button; page 1 then has panels 6 to 9
    // and button step 10.
    EXPECT_EQ(seq.step, 5);
    Play(seq, 0.3f);
    EXPECT_EQ(seq.Step(kFrame, true), ComicSequence::Outcome::PageTurned);
    EXPECT_EQ(seq.step, 6);
    EXPECT_EQ(seq.Page(), 1);
    EXPECT_TRUE(seq.PageShown(0));
    // The press that follows the turn comes too early to skip page 2.
    seq.Press();
    EXPECT_EQ(seq.step, 6);
    Play(seq, 0.2f);
    // The button shrinks by 3 per second, so 0.2 seconds leave 0.4. One frame is worth 0.05, which
    // the tolerance covers.
    EXPECT_NEAR(seq.buttonScale, 1.0f - 3.0f * 0.2f, 0.06f);
    EXPECT_FLOAT_EQ(seq.Alpha(0, 2), seq.buttonScale);
    // 0.6 seconds in all would give 1 - 1.8; the scale stops at 0, and only then does the old page
    // stop being shown.
    Play(seq, 0.4f);
    EXPECT_FLOAT_EQ(seq.buttonScale, 0.0f);
    EXPECT_FALSE(seq.PageShown(0));
    seq.Press();  // past half a second in the step
    EXPECT_EQ(seq.step, 10);
    for (int p = 0; p < 4; ++p) EXPECT_FLOAT_EQ(seq.Alpha(1, p), 1.0f);
    EXPECT_EQ(Play(seq, 0.5f, true), ComicSequence::Outcome::Finished);
}

TEST(ComicSequence, TwoOnePanelPagesRunStepsZeroToFour) {
    ComicSequence seq({1, 1});
    EXPECT_EQ(Play(seq, 2.2f), ComicSequence::Outcome::None);
    EXPECT_EQ(seq.step, 1);
    EXPECT_EQ(Play(seq, 0.1f, true), ComicSequence::Outcome::PageTurned);
    EXPECT_EQ(seq.step, 2);
    Play(seq, 2.1f);
    EXPECT_EQ(seq.step, 3);
    EXPECT_EQ(Play(seq, 0.1f, true), ComicSequence::Outcome::Finished);
    // The last click moves the counter one past the final button step, which is 3.
    EXPECT_EQ(seq.step, 4);
    seq.Restart();
    EXPECT_EQ(seq.step, 0);
    EXPECT_FLOAT_EQ(seq.Alpha(1, 0), 0.1f);
    EXPECT_FLOAT_EQ(seq.buttonScale, 0.0f);
}

}  // namespace
