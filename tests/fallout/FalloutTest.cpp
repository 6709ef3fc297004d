// What the board sends into the scene, each run to its end at 60 frames
// per second.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "aquarium/DepthToScreen.h"
#include "aquarium/MatchFallout.h"
#include "engine/draw/druxAnimation.h"
#include "engine/platform/DRUX_Impl.h"
#include "support/ScriptedScene.h"

namespace {

// Each hot spot is the middle of its picture, for example 64, 48 in the 128 x 96 chest, so object
// positions in these tests are picture centres.
constexpr const char* kScript =
    "ANIMATION aniMeduza { RECT = 0, 0, 64, 64 HOTSPOT = 32, 32 FRAMES = 4 FPS = 10 MODE = LOOP }\n"
    "ANIMATION sunduk { RECT = 0, 0, 128, 96 HOTSPOT = 64, 48 FRAMES = 2 }\n"
    "ANIMATION key { RECT = 0, 0, 48, 48 HOTSPOT = 24, 24 FRAMES = 4 FPS = 10 MODE = LOOP }\n"
    "SPRITE RayGlow { RECT = 0, 0, 128, 128 HOTSPOT = 64, 64 }\n"
    "SPRITE HiddenPearl1 { RECT = 0, 0, 40, 40 HOTSPOT = 20, 20 }\n"
    "SPRITE HiddenPearl2 { RECT = 0, 0, 40, 40 HOTSPOT = 20, 20 }\n"
    "SPRITE HiddenPearl3 { RECT = 0, 0, 40, 40 HOTSPOT = 20, 20 }\n"
    "SPRITE HiddenPearl4 { RECT = 0, 0, 40, 40 HOTSPOT = 20, 20 }\n"
    "SPRITE HiddenPearl5 { RECT = 0, 0, 40, 40 HOTSPOT = 20, 20 }\n"
    "SPRITE fish_shadow { RECT = 0, 0, 90, 20 HOTSPOT = 45, 10 }\n"
    "SPRITE bubbles { RECT = 0, 0, 64, 64 HOTSPOT = 32, 32 }\n";

// Holds what the objects share: a scene to pass to Update and a coin animation to lend by pointer.
// The coin is released in TearDown, after the test's own objects have gone and before the base
// shuts down.
class Fallout : public ScriptedScene {
protected:
    void SetUp() override {
        ScriptedScene::SetUp();
        UseScript(kScript);
        drux().SeedRandom(11);
        // 21 frames of 64 px fill the 1344 px strip exactly.
        coin_ = std::make_unique<druxAnimation>(BlankTexture(1344, 64), 21, 30.0f, 0.0f, 0.0f, 64.0f, 64.0f);
    }
    void TearDown() override {
        coin_.reset();
        ScriptedScene::TearDown();
    }
    // Updates until finished (or maxFrames); the states seen, in order, and
    // the frames taken.
    template <typename Obj>
    int Run(Obj& o, std::vector<int>* states = nullptr, int maxFrames = 3000) {
        int frames = 0;
        // Finishing is tested before each update, so the last state is still recorded. The limit
        // ends the loop for an object that never finishes, and callers that care must check
        // IsFinished themselves.
        while (!o.IsFinished() && frames < maxFrames) {
            o.Update(kFrame, scene_);
            ++frames;
            // Objects without a state member compile too, as the recording is dropped for them.
            // Repeats in a row are merged, so the list shows changes and not frames. The first
            // entry is the state after the first update.
            if constexpr (requires { o.state; })
                if (states && (states->empty() || states->back() != o.state)) states->push_back(o.state);
        }
        return frames;
    }

    AquaList scene_;
    std::unique_ptr<druxAnimation> coin_;
};

TEST_F(Fallout, JellyfishStaysInItsBandAndLeavesOnlyBySideways) {
    // One start in the middle, one below the band and one above it. The first and last drift up,
    // the 700 one down, so the outer two begin by moving further away.
    for (float startY : {400.0f, 700.0f, 60.0f}) {
        Meduse2Obj jelly(512, startY, 350);
        // Without sideways speed the jellyfish stays at x = 512, and the side exit can't end the
        // run.
        jelly.vx = 0.0f;
        jelly.vy = startY > 400.0f ? 1.0f : -1.0f;  // heading out of the band
        for (int i = 0; i < 600; ++i) {
            jelly.Update(kFrame, scene_);
            // The first two seconds are left unchecked, to give the jellyfish time to come back
            // from 700 or 60 to between 90 and 660.
            if (i > 120) {
                EXPECT_GT(jelly.y, 90.0f) << "from " << startY << ", frame " << i;
                EXPECT_LT(jelly.y, 660.0f) << "from " << startY << ", frame " << i;
            }
        }
        EXPECT_FALSE(jelly.IsFinished()) << "never leaves while it drifts at the middle";
    }
    Meduse2Obj away(1000, 400, 350);
    away.vx = 1.0f;
    EXPECT_LT(Run(away), 120) << "gone past the right edge in under 2 s";
}

TEST_F(Fallout, CoinFallsLiesFlatRestsAndFades) {
    // The floor line depends on depth, so it is taken for z = 250, the same depth the coins are
    // made with.
    const float floor = DepthToScreen(0.0f, 250.0f);
    MonetObj coin(300, 200, 250, coin_.get());
    int landed = -1, frames = 0;
    while (!coin.IsFinished() && frames < 1000) {
        coin.Update(kFrame, scene_);
        ++frames;
        // Only the first frame within a pixel of the floor is kept; the time from there to the end
        // is then independent of how long the fall took.
        if (landed < 0 && coin.y > floor - 1.0f) landed = frames;
    }
    ASSERT_TRUE(coin.IsFinished());
    ASSERT_GT(landed, 0);
    EXPECT_NEAR((frames - landed) * kFrame, 2.0f, 3 * kFrame) << "a second at rest, a second fading";

    // With no fall to make, the entire life is the second at rest plus the second of fading.
    MonetObj low(300, 740, 250, coin_.get());  // made below its floor line
    EXPECT_NEAR(Run(low) * kFrame, 2.0f, 3 * kFrame);
    MonetObj bare(300, 740, 250, nullptr);
    EXPECT_NEAR(Run(bare) * kFrame, 2.0f, 3 * kFrame) << "no picture: the same life";
    EXPECT_TRUE(QuadsOf([&] { bare.Draw(); }).empty());
}

TEST_F(Fallout, ChipRidesItsBubbleToTheTop) {
    BubbleChipObj chip(400, 500, 250, coin_.get());
    // Run also returns at its frame limit, so the finish is checked separately from the time.
    const int frames = Run(chip);
    EXPECT_TRUE(chip.IsFinished());
    EXPECT_LT(chip.y, 0.0f);
    EXPECT_LT(frames * kFrame, 6.0f);
    EXPECT_EQ(QuadsOf([&] { chip.Draw(); }).size(), 2u) << "the chip and its bubble";
}

TEST_F(Fallout, PearlSinksToTheFloorAndWaitsForTheHeroine) {
    HiddenPearlObj pearl(300, 300, 100);
    EXPECT_TRUE(pearl.IsSolid());
    // The final scale may lie anywhere from 0.6 to 0.8, so later checks compare with targetScale
    // instead of a fixed number.
    EXPECT_GE(pearl.targetScale, 0.6f);
    EXPECT_LE(pearl.targetScale, 0.8f);
    // Far above the floor its shadow is invisible.
    const auto shadow = QuadsOf([&] { pearl.DrawShadow(); });
    ASSERT_EQ(shadow.size(), 1u);
    // Alpha is the top byte of the colour. The shadow quad is still drawn, but with alpha 0.
    EXPECT_EQ(shadow[0].v[0].colour >> 24, 0u);

    std::vector<int> states;
    // The pearl stays in its rest state until something outside ends it, so the run is limited to
    // 600 frames, 10 s, well after it has settled.
    Run(pearl, &states, 600);
    EXPECT_FALSE(pearl.IsFinished()) << "only the heroine ends it";
    EXPECT_EQ(states, (std::vector<int>{HIDDENPEARL_STATE_APPEAR, HIDDENPEARL_STATE_SINK, HIDDENPEARL_STATE_GLOWOUT,
                                        HIDDENPEARL_STATE_REST}));
    EXPECT_TRUE(pearl.WaitsForHeroine());
    // The resting height scales with the pearl: at a scale of 0.7 it sits 43 * 0.7 = 30.1 px above
    // the floor line.
    EXPECT_FLOAT_EQ(pearl.y, DepthToScreen(0.0f, pearl.z) - 43.0f * pearl.scale);
    EXPECT_FLOAT_EQ(pearl.scale, pearl.targetScale);
    // The end is a flag set from outside, separate from the state, which remains at rest.
    pearl.finished = true;  // carried off
    EXPECT_TRUE(pearl.IsFinished());
}

TEST_F(Fallout, ChestIsUnlockedDropsWaitsAndFades) {
    struct Case {
        float x;
        float keyFrom;
        bool mirrored;
    } cases[] = {{700, -64, true}, {300, 64, false}};
    // The key starts 64 px to one side, on the left for the mirrored chest and on the right for
    // the plain one, and must close to within 10 px of offset 0.
    for (const Case& c : cases) {
        SundukObj chest(c.x, 300, 50);
        EXPECT_FLOAT_EQ(chest.keyOffset, c.keyFrom);
        std::vector<int> states;
        const int frames = Run(chest, &states);
        EXPECT_EQ(states, (std::vector<int>{SUNDUK_STATE_KEY, SUNDUK_STATE_UNLOCK, SUNDUK_STATE_DROP,
                                            SUNDUK_STATE_GLOWOUT, SUNDUK_STATE_WAIT, SUNDUK_STATE_FADE,
                                            SUNDUK_STATE_DONE}))
            << "at " << c.x;
        EXPECT_LT(std::fabs(chest.keyOffset), 10.0f) << "the key reached the lock";
        // Key 1.08 s, unlock 0.5, drop, glow 1, wait 2, fade 0.5.
        EXPECT_GT(frames * kFrame, 5.0f);
        // The fixed stages add up to 1.08 + 0.5 + 1 + 2 + 0.5 = 5.08 s; the rest of the allowance
        // is for the drop.
        EXPECT_LT(frames * kFrame, 6.5f);
    }
    // A new chest is needed for drawing, because those in the loop have already faded.
    SundukObj mirrored(700, 300, 50);
    const auto quads = QuadsOf([&] { mirrored.Draw(); });
    ASSERT_FALSE(quads.empty());
    // Mirrored: the texture's right edge on the quad's left.
    const QuadRecord& body = quads[0];
    EXPECT_GT(body.v[0].u, body.v[1].u);
}

TEST_F(Fallout, ALostLevelSendsTheChestStraightToItsFade) {
    SundukObj chest(300, 300, 50);
    // Half a second is less than the key's 1.08 s, so the chest is interrupted before it is
    // unlocked.
    for (int i = 0; i < 30; ++i) chest.Update(kFrame, scene_);
    chest.state = SUNDUK_STATE_FADE;
    // The frames already spent don't count: Run starts from the forced state, leaving just the 0.5
    // s fade.
    EXPECT_NEAR(Run(chest) * kFrame, 0.5f, 2 * kFrame);
}

TEST_F(Fallout, KeyGrowsFliesToItsTargetAndVanishes) {
    // The way from (200, 500) to (800, 100) is about 721 px, so ending within 200 px means more
    // than 520 px were covered.
    KeyObj key(200, 500, 50, 800, 100);
    std::vector<int> states;
    const int frames = Run(key, &states);
    EXPECT_EQ(states, (std::vector<int>{KEYOBJ_STATE_GROW, KEYOBJ_STATE_GLOWOUT, KEYOBJ_STATE_VANISH,
                                        KEYOBJ_STATE_DONE}));
    // Grow about 0.2 s, glow out 1 s, vanish 1/3 s.
    EXPECT_NEAR(frames * kFrame, 1.55f, 0.1f);
    EXPECT_LT(std::hypot(key.x - 800.0f, key.y - 100.0f), 200.0f) << "most of the way there";
}

}  // namespace
