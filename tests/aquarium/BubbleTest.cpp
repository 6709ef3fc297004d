// Bubbles: a bubble's random start and its rise, a burst, and a bubble
// spring's timing.
#include <cmath>

#include "SceneFixture.h"
#include "aquarium/Bubble.h"
#include "aquarium/BubbleObj.h"
#include "aquarium/Bubbles.h"
#include "aquarium/DepthToScreen.h"
#include "engine/platform/audio/MusicStream.h"
#include "engine/resources/druxResMgr.h"
#include "game/ProfileBlock.h"
#include "tools/contentgen/Audio.h"

namespace {

using Bubbling = SceneTest;

// Seeding twice with the same number lets the test replay the constructor's draws in order: phase,
// rise, drift, size, delay. Rise, drift and size are multiplied by the scale, 2 here; phase and
// delay are not.
TEST_F(Bubbling, ABubbleStartsFromTheRandomNumbersInItsOrder) {
    drux().SeedRandom(1234);
    Bubble bubble(gResMgr->SpriteByName("ls_bubble"), 100, 200, 2.0f);
    drux().SeedRandom(1234);
    const float phase = drux().NextRandomFloat(0, 10), rise = drux().NextRandomFloat(0.1f, 160);
    const float drift = drux().NextRandomFloat(-10, 10), size = drux().NextRandomFloat(0.01f, 0.25f);
    const float delay = drux().NextRandomFloat(0, 20);
    EXPECT_EQ(bubble.phase, phase);
    EXPECT_EQ(bubble.rise, rise * 2.0f);
    EXPECT_EQ(bubble.drift, drift * 2.0f);
    EXPECT_EQ(bubble.size, size * 2.0f);
    EXPECT_EQ(bubble.delay, delay);
    EXPECT_EQ(bubble.alpha, 1.0f);
    EXPECT_TRUE(bubble.started);

    // The piece bubble draws phase, rise and drift anew, with a rise of 20 to 100 before scaling;
    // its size at this scale is 1.2 and its delay 0.
    drux().SeedRandom(99);
    bubble.StartAsPieceBubble();
    drux().SeedRandom(99);
    EXPECT_EQ(bubble.phase, drux().NextRandomFloat(0, 10));
    EXPECT_EQ(bubble.rise, drux().NextRandomFloat(20, 100) * 2.0f);
    EXPECT_EQ(bubble.drift, drux().NextRandomFloat(-10, 10) * 2.0f);
    EXPECT_EQ(bubble.size, 1.2f);
    EXPECT_EQ(bubble.delay, 0.0f);
}

TEST_F(Bubbling, ABubbleWaitsThenRisesWobblesAndFades) {
    Bubble b(gResMgr->SpriteByName("ls_bubble"), 100, 700, 1.0f);
    b.phase = 0.0f;
    b.delay = 0.3f;
    b.rise = 10.0f;
    b.drift = 0.0f;
    b.size = 1.0f;
    // Phase grows by 3 a second: 0.05 s gives 0.15, short of the 0.3 delay, and the next 0.1 s
    // makes it 0.45.
    EXPECT_FALSE(b.Update(0.05f));
    EXPECT_EQ(b.y, 700.0f) << "still before its delay";
    BeginFrame();
    b.Draw();
    EXPECT_TRUE(EndFrame().empty()) << "and unseen";

    EXPECT_FALSE(b.Update(0.1f));  // phase 0.45 passes 0.3
    EXPECT_FLOAT_EQ(b.size, 1.007f);
    // Rise goes from 10 to 20 in this step, and the new value is what moves the bubble: 20 x 0.1 =
    // 2 up, from 700 to 698.
    EXPECT_FLOAT_EQ(b.rise, 20.0f);
    EXPECT_FLOAT_EQ(b.y, 698.0f);
    EXPECT_FLOAT_EQ(b.x, 100.0f + std::sin(0.45f) * 1.007f * 0.6f);
    // 0.99 x 255 is 252.45, cut to 252, which is 0xFC.
    EXPECT_EQ(b.quad.v[0].colour, 0xFCFFFFFFu) << "alpha 0.99, truncated";
    BeginFrame();
    b.Draw();
    const auto drawn = EndFrame();
    ASSERT_EQ(drawn.size(), 1u);
    // 16 x 16 about its middle, the edges squashed by cos and sin of the phase.
    const float c = std::cos(0.45f) * 6 * b.size, s = std::sin(0.45f) * 6 * b.size;
    EXPECT_NEAR(drawn[0].v[0].x, b.x - 8 * b.size + c, 1e-3f);
    EXPECT_NEAR(drawn[0].v[0].y, b.y - 8 * b.size + s, 1e-3f);
    EXPECT_NEAR(drawn[0].v[2].x, b.x + 8 * b.size + c, 1e-3f);
    EXPECT_NEAR(drawn[0].v[3].y, b.y + 8 * b.size - s, 1e-3f);

    // The first rising step took 0.01 off alpha; at that rate fading alone ends after about 100
    // steps, so 110 leaves a little room.
    int frames = 0;
    while (!b.Update(0.1f) && frames < 1000) ++frames;
    EXPECT_LT(frames, 110) << "gone by the top of the screen or faded out within ten seconds";
}

TEST_F(Bubbling, ABurstIsFiftyToAHundredAndFiftyAndEndsWithItsLastBubble) {
    drux().SeedRandom(5);
    // The burst's size is its first draw, taken before its bubbles draw theirs, so one replayed
    // number is enough.
    const int expected = drux().NextRandomInt(50, 150);
    drux().SeedRandom(5);
    Bubbles burst(300, 700, 1.0f);
    EXPECT_EQ(burst.bubbles.Count(), expected);
    int frames = 0;
    int lastCount = burst.bubbles.Count();
    while (!burst.Update(0.1f)) {
        EXPECT_LE(burst.bubbles.Count(), lastCount);
        lastCount = burst.bubbles.Count();
        // The cap turns a burst that never ends into a failure instead of a hang.
        ASSERT_LT(++frames, 1000);
    }
    EXPECT_EQ(burst.bubbles.Count(), 0);
    BeginFrame();
    burst.Draw();
    EXPECT_TRUE(EndFrame().empty());
}

TEST_F(Bubbling, ASpringReleasesOneBurstAtATime) {
    std::vector<uint8_t> ogg;
    std::string error;
    ASSERT_TRUE(contentgen::EncodeVorbis(contentgen::Sweep(400, 800, 0.2f, contentgen::Wave::Sine, 0.5f, 22050), 0.1f,
                                         &ogg, &error))
        << error;
    folder_.Write("bubbles.ogg", std::string(ogg.begin(), ogg.end()));
    gProfile.soundVolume = 0.25f;
    AquaList none;
    // The last three arguments are the first interval and the two limits of the later ones; equal
    // limits make the next interval exactly 3000.
    BubbleObj spring(200, 0, 0, 1.0f, 0, 3000, 3000);
    EXPECT_EQ(spring.burst, nullptr);
    // No time has passed on the clock, and an interval must be exceeded, not just reached, so 0 ms
    // is not enough for an interval of 0.
    spring.Update(0.0f, none);
    EXPECT_EQ(spring.burst, nullptr) << "the first interval has not passed";
    backend().AdvanceClock(1);
    spring.Update(0.01f, none);
    ASSERT_NE(spring.burst, nullptr) << "a first interval of 0 releases at the first chance";
    const Bubbles* first = spring.burst.get();
    EXPECT_EQ(spring.timer.interval, 3000u);
    ASSERT_EQ(drux().Audio().OneShotsInUse(), 1) << "with its bubbling sound";
    for (int slot = 0; slot < AudioSystem::kOneShotSlots; ++slot) {
        if (const MusicStream* sound = drux().Audio().OneShot(slot)) {
            EXPECT_EQ(sound->Level(), 0.25f) << "at the player's sound volume";
        }
    }

    // The next one comes when the interval has passed and the burst is gone,
    // whichever is later.
    for (int i = 0; i < 40; ++i) {
        // Clock and step move together: the timer reads the clock in milliseconds, the bubbles
        // move by the seconds passed in. Forty rounds make 4000 ms, past the 3000.
        backend().AdvanceClock(100);
        spring.Update(0.1f, none);
    }
    EXPECT_EQ(spring.burst.get(), first) << "4 s on: the interval passed, but bubbles are left";
    while (spring.burst->bubbles.Count() > 0) spring.burst->Update(0.5f);
    spring.Update(0.1f, none);
    EXPECT_NE(spring.burst.get(), first);
    EXPECT_GT(spring.burst->bubbles.Count(), 0);
}

TEST_F(Bubbling, ASpringTakesItsIntervalsEitherWayRound) {
    AquaList none;
    // The limits come reversed or equal; {7, 7} leaves 7 as the one allowed interval.
    for (const auto& [shortest, longest] : {std::pair{5000, 4999}, std::pair{4000, 1000}, std::pair{7, 7}}) {
        BubbleObj spring(0, 0, 0, 1, 0, shortest, longest);
        backend().AdvanceClock(1);
        spring.Update(0.1f, none);
        ASSERT_NE(spring.burst, nullptr);
        EXPECT_GE(spring.timer.interval, uint32_t(std::min(shortest, longest))) << shortest << " " << longest;
        EXPECT_LE(spring.timer.interval, uint32_t(std::max(shortest, longest))) << shortest << " " << longest;
    }
}

}  // namespace
