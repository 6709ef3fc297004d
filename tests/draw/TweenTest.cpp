// Tweens: the curves at hand-worked points, and the list as the frames walk
// it, with callbacks that add and remove tweens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/draw/druxTween.h"

namespace {

// A callback running a lambda; the tween that holds it deletes it.
struct Lambda : Callbacks::Callback {
    // Takes the function by value and moves it in, so the callback holds its own copy. What the
    // lambda captured by reference must still outlive the tween.
    explicit Lambda(std::function<void()> f) : f(std::move(f)) {}
    void Invoke() override { f(); }
    std::function<void()> f;
};
// Returns a raw pointer that the receiving tween takes over; a test must not delete it or give it
// to two tweens.
Callbacks::Callback* Do(std::function<void()> f) { return new Lambda(std::move(f)); }

class Tweens : public ::testing::Test {
protected:
    // The tween list is global, so leftovers would run on into the next test. Index -1 empties it.
    // No finish callback may run here, because the lambdas refer to locals of a test body that has
    // already returned.
    void TearDown() override { RemoveTween(-1, false); }
};

// Two rows traced: EASE_POWER_INOUT at 0.25 from 10 to 20 with p = 2 gives half of (2 * 0.25)^2 =
// 0.125 of the change, so 11.25. EASE_QUART_IN divides t by p, so t = 1 with p = 2 gives (1/2)^4
// of 16, which is 1. The quart rows with p = 0 come out as if p were 1.
TEST(EaseCurves, ValuesAtHandWorkedPoints) {
    const struct {
        int type;
        float t, start, end, p, expected;
    } cases[] = {
        {EASE_LINEAR, 0.25f, 0, 10, 0, 2.5f},
        {EASE_POWER_IN, 0.5f, 0, 100, 2, 25},
        {EASE_POWER_OUT, 0.5f, 0, 100, 2, 75},
        {EASE_POWER_INOUT, 0.25f, 10, 20, 2, 11.25f},
        {EASE_POWER_INOUT, 0.75f, 10, 20, 2, 18.75f},
        {EASE_SINE_IN, 0.5f, 0, 1, 0, 0.29289322f},
        {EASE_SINE_OUT, 0.5f, 0, 1, 0, 0.70710678f},
        {EASE_SINE_INOUT, 0.25f, 0, 1, 0, 0.14644661f},
        {EASE_SINE_INOUT, 0.5f, 0, 1, 0, 0.5f},
        {EASE_EXPO_IN, 0, 0, 1024, 0, 1},  // not the start: 2^-10 of the change
        {EASE_EXPO_IN, 1, 0, 1024, 0, 1024},
        {EASE_EXPO_OUT, 0.5f, 0, 1, 0, 0.96875f},
        {EASE_EXPO_INOUT, 0.25f, 0, 1, 0, 0.015625f},
        {EASE_EXPO_INOUT, 0.75f, 0, 1, 0, 0.984375f},
        {EASE_CIRC_IN, 0.6f, 0, 1, 0, 0.2f},
        {EASE_CIRC_OUT, 0.4f, 0, 1, 0, 0.8f},
        {EASE_CIRC_INOUT, 0.3f, 0, 1, 0, 0.1f},
        {EASE_CIRC_INOUT, 0.8f, 0, 1, 0, 0.9582576f},
        {EASE_ELASTIC_IN, 0, 0, 100, 0, 0},
        {EASE_ELASTIC_IN, 0.5f, 0, 100, 0, -1.5625f},
        {EASE_ELASTIC_IN, 1, 0, 100, 0, 100},
        {EASE_ELASTIC_OUT, 0, 0, 100, 0, 0},
        {EASE_ELASTIC_OUT, 0.5f, 0, 100, 0, 101.5625f},
        {EASE_ELASTIC_OUT, 1, 0, 100, 0, 100},
        {EASE_ELASTIC_OUT, 0.3f, 5, 5, 0, 5},
        {EASE_ELASTIC_INOUT, 0.25f, 0, 100, 0, 1.1969444f},
        {EASE_ELASTIC_INOUT, 0.75f, 0, 100, 0, 98.803056f},
        {EASE_BACK_IN, 0.5f, 0, 1, 0, -0.0876975f},
        {EASE_BACK_OUT, 0.5f, 0, 1, 0, 1.0876975f},
        {EASE_BACK_INOUT, 0.25f, 0, 1, 0, -0.0996818f},
        {EASE_BACK_INOUT, 0.75f, 0, 1, 0, 1.0996818f},
        {EASE_QUART_IN, 1, 0, 16, 2, 1},
        {EASE_QUART_OUT, 1, 0, 16, 2, 15},
        {EASE_QUART_INOUT, 0.25f, 0, 1, 0, 0.03125f},
        {EASE_QUART_INOUT, 0.75f, 0, 1, 0, 0.96875f},
        {EASE_ARC_UNDER, 0.5f, 0, 0, 40, -10},
        {EASE_ARC_OVER, 0.5f, 0, 0, 40, 10},
        {EASE_ARC_OVER, 1, 3, 7, 40, 7},
        {EASE_REPEAT, 0.5f, 3, 7, 0, 3},
    };
    for (const auto& c : cases) {
        // The tolerance is relative for large values and fixed for small ones: about 0.01 at 1024,
        // but 1e-5 for anything up to 1.
        EXPECT_NEAR(EaseValue(c.type, c.t, c.start, c.end, c.p), c.expected, 1e-5f * std::max(1.0f, std::fabs(c.expected)))
            << "type " << c.type << " at t " << c.t;
    }
}

TEST_F(Tweens, LinearTweenWritesEveryFrameThenEndsOnItsEndValue) {
    float value = 0, other = 0;
    std::vector<float> written;
    int finished = 0;
    float otherAtFinish = -1;
    AddTweenWithStep(&value, 10, 1, EASE_LINEAR, Do([&] { written.push_back(value); }), Do([&] {
                         ++finished;
                         otherAtFinish = other;
                     }),
                     0);
    // Added second on purpose, so it is advanced after the tween that finishes. On the sixth frame
    // its time is 1.25 of 10, giving 12.5; a finish callback run in the middle of the pass would
    // still see 10 from the frame before.
    AddTween(&other, 100, 10, EASE_LINEAR, 0, nullptr, 0);
    // Each frame writes first and moves time on afterwards, so the first one writes the start
    // value. The fifth writes exactly 10 without ending the tween, because time has to go past the
    // duration; that takes the sixth.
    for (int frame = 0; frame < 6; ++frame) AdvanceTweens(0.25f);
    // The frame past the end writes the curve (12.5), then the end value.
    EXPECT_EQ(written, (std::vector<float>{0, 2.5f, 5, 7.5f, 10, 12.5f}));
    EXPECT_EQ(value, 10);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(otherAtFinish, 12.5f) << "finish callbacks run after every tween was advanced";
    ASSERT_EQ(gTweens.Count(), 1);
    EXPECT_EQ(gTweens.Get(0)->index, 0);
}

TEST_F(Tweens, DelayLeavesTheTargetAloneAndStartIsTakenAtCreation) {
    float value = 3;
    AddTween(&value, 10, 1, EASE_LINEAR, 0, nullptr, 0.5f);
    // Changed after the start value 3 was stored. The two delayed frames leave this 7 alone, the
    // third writes the stored 3, and the fourth writes 3 + 7 * 0.25 = 4.75.
    value = 7;
    AdvanceTweens(0.25f);
    AdvanceTweens(0.25f);
    EXPECT_EQ(value, 7);
    AdvanceTweens(0.25f);
    EXPECT_EQ(value, 3);
    AdvanceTweens(0.25f);
    EXPECT_FLOAT_EQ(value, 4.75f);

    // A null target writes nothing and starts from 0.
    druxTween* blind = AddTween(nullptr, 10, 1, EASE_LINEAR, 0, nullptr, 0);
    EXPECT_EQ(blind->start, 0);
    AdvanceTweens(0.25f);
}

TEST_F(Tweens, RepeatFiresAtEveryPeriodEndAndOnceMoreAtRemoval) {
    float value = 5;
    int fired = 0;
    druxTween* counted = AddTween(&value, 9, 0.5f, EASE_REPEAT, 0, Do([&] { ++fired; }), 0);
    // Set after creation but before the first frame. Two period ends fire and restart the timer;
    // the third fires as the tween is removed, so the callback runs three times in total.
    counted->repeat = 3;
    // A period is f = 0, 0.5, 1, then the frame past the end: four frames.
    for (int frame = 0; frame < 11; ++frame) AdvanceTweens(0.25f);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(gTweens.Count(), 1);
    AdvanceTweens(0.25f);
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(gTweens.Count(), 0);
    EXPECT_EQ(value, 5) << "a repeating timer writes nothing";

    int forever = 0;
    AddTween(nullptr, 0, 0.5f, EASE_REPEAT, 0, Do([&] { ++forever; }), 0);
    // Every period starts again from 0 without carrying over the time past its end, so it keeps
    // taking four frames: 400 / 4 = 100 calls. With no repeat count set, the tween stays in the
    // list.
    for (int frame = 0; frame < 400; ++frame) AdvanceTweens(0.25f);
    EXPECT_EQ(forever, 100);
    EXPECT_EQ(gTweens.Count(), 1);
}

TEST_F(Tweens, RemoveTweenRenumbersAndCallsTheFinishOnlyWhenAsked) {
    float v[4] = {};
    int finished[4] = {};
    // The index i is captured by value because the loop variable is gone by the time a callback
    // runs; the counters are captured by reference and outlive the tweens.
    for (int i = 0; i < 4; ++i) AddTween(&v[i], 1, 1, EASE_LINEAR, 0, Do([&finished, i] { ++finished[i]; }), 0);
    RemoveTween(4, true);
    RemoveTween(-2, true);
    EXPECT_EQ(gTweens.Count(), 4) << "an index out of range does nothing";
    // Removing index 1 moves the later tweens down, so the next call takes v[0] and leaves v[2]
    // and v[3] at indexes 0 and 1.
    RemoveTween(1, true);
    RemoveTween(0, false);
    ASSERT_EQ(gTweens.Count(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(gTweens.Get(i)->index, i);
    EXPECT_EQ(gTweens.Get(0)->target, &v[2]);
    RemoveTween(-1, true);
    EXPECT_EQ(gTweens.Count(), 0);
    // Each counter has its own decimal digit, so 10 means that only tween 1 finished, and once.
    // Clearing with -1 called no finish for the last two tweens, although true was passed.
    EXPECT_EQ(finished[0] + finished[1] * 10 + finished[2] * 100 + finished[3] * 1000, 10);
    RemoveTween(0, true);  // an empty list
}

TEST_F(Tweens, StepCallbacksThatAddAndRemoveTweens) {
    // A tween added by a step is advanced in the same pass.
    float a = 0;
    druxTween* added = nullptr;
    // The check on added keeps later steps from adding more. The new tween goes to the end of the
    // list, where the running walk still reaches it, so its time is already 0.25 after one pass.
    AddTweenWithStep(&a, 1, 1, EASE_LINEAR, Do([&] {
                         if (!added) added = AddTween(nullptr, 1, 1, EASE_LINEAR, 0, nullptr, 0);
                     }),
                     nullptr, 0);
    AdvanceTweens(0.25f);
    ASSERT_EQ(gTweens.Count(), 2);
    EXPECT_EQ(gTweens.Get(1), added);
    EXPECT_EQ(added->index, 1);
    EXPECT_EQ(added->time, 0.25f);
    // The next case counts on fixed indexes and so needs an empty list. This also frees the tween
    // that added points to, which must not be used from here on.
    RemoveTween(-1, false);

    // d ends in this pass at index 2; then e's step removes b and c below it.
    // The tween that ended is still the one removed, with its finish.
    float b = 0, c = 0, d = 0, e = 0;
    int cFinished = 0, dFinished = 0;
    AddTween(&b, 1, 1, EASE_LINEAR, 0, nullptr, 0);
    AddTween(&c, 1, 1, EASE_LINEAR, 0, Do([&] { ++cFinished; }), 0);
    // The negative delay starts the tween at time 0.02, already past its duration of 0.01, so it
    // ends on its first frame. With a delay of 0 that frame would only write the start value.
    AddTween(&d, 1, 0.01f, EASE_LINEAR, 0, Do([&] { ++dFinished; }), -0.02f);
    druxTween* remover = AddTweenWithStep(&e, 1, 1, EASE_LINEAR, Do([&] {
                                              // Lets the removals happen once, while b, c, d and
                                              // this tween are all listed. Later passes see at
                                              // most three tweens and return here.
                                              if (gTweens.Count() < 4) return;
                                              RemoveTween(0, false);
                                              // The first removal moved c to index 0, so the same
                                              // index now takes c, with its finish. The tween for
                                              // d slides from index 2 to 0, so removing it later
                                              // by its old index would hit the wrong tween.
                                              RemoveTween(0, true);
                                              AddTween(nullptr, 1, 1, EASE_LINEAR, 0, nullptr, 0);
                                          }),
                                          nullptr, 0);
    AdvanceTweens(0.25f);
    EXPECT_EQ(cFinished, 1);
    EXPECT_EQ(dFinished, 1);
    EXPECT_EQ(d, 1);
    ASSERT_EQ(gTweens.Count(), 2) << "the remover and the tween it added";
    EXPECT_EQ(gTweens.Get(0), remover);
    EXPECT_EQ(remover->index, 0);
    EXPECT_EQ(gTweens.Get(1)->target, nullptr);

    // A step that removes its own tween: the walk goes on safely.
    AddTweenWithStep(nullptr, 1, 1, EASE_LINEAR, Do([&] { RemoveTween(gTweens.Count() - 1, false); }), nullptr, 0);
    AdvanceTweens(0.25f);
    EXPECT_EQ(gTweens.Count(), 2);
}

TEST_F(Tweens, MemberCallbackWithTwoArguments) {
    struct Tray {
        // The sign records the bool and the size the number, so one int per call shows both
        // arguments: (true, 4) is stored as 4 and (false, 2) as -2.
        void Layout(bool animate, int piece) { calls.push_back(animate ? piece : -piece); }
        std::vector<int> calls;
    } tray;
    float value = 0;
    // The final 2 is not a delay as it is in AddTween: four frames cover only one second, yet the
    // step runs in all of them. Times 0, 0.25, 0.5 and 0.75 give four steps, and the last is past
    // the duration of 0.5, so the finish follows.
    AddTweenWithStep(&value, 1, 0.5f, EASE_EXPO_OUT,
                     new Callbacks::ClassCallbackTwoArg<Tray, bool, int>(&tray, &Tray::Layout, true, 4),
                     new Callbacks::ClassCallbackTwoArg<Tray, bool, int>(&tray, &Tray::Layout, false, 2), 2);
    for (int frame = 0; frame < 4; ++frame) AdvanceTweens(0.25f);
    EXPECT_EQ(tray.calls, (std::vector<int>{4, 4, 4, 4, -2}));
}

}  // namespace
