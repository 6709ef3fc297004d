// The map's level pearls: their pop-up, hop and glow, the mouse over them
// and their click, the name they report, the debug keys; and the octopus.
#include <cstdlib>
#include <string>

#include "SceneFixture.h"
#include "aquarium/DepthToScreen.h"
#include "aquarium/OsminogObj.h"
#include "aquarium/PearlObj.h"
#include "engine/draw/druxAnimZOT.h"
#include "engine/draw/druxAnimation.h"
#include "engine/resources/druxResMgr.h"
#include "frontend/cMap.h"

namespace {

// The tests count updates of this length, so the frame counts and tolerances below hold for this
// step only.
constexpr float kFrame = 1.0f / 60.0f;

class Pearl : public SceneTest {
protected:
    void TearDown() override {
        // Done here rather than in the test, so the variable does not leak into later tests even
        // when an ASSERT ends one early.
        unsetenv("TAVRIL_DEBUG_KEYS");
        SceneTest::TearDown();
    }
    // The textures of one draw, in order, as names.
    std::string DrawnNames(PearlObj& p) {
        // Opens and closes a frame of its own, so it cannot be called inside another. Textures
        // identify the parts because each picture has its own; anything unexpected shows up as a
        // question mark.
        BeginFrame();
        p.Draw();
        std::string names;
        for (const Drawn& d : EndFrame()) {
            const char* name = d.texture == Texture("pearls")       ? "pearl"
                               : d.texture == Texture("pearls_sel") ? "glow"
                               : d.texture == Texture("fish_shadow") ? "shadow"
                                                                     : "?";
            names += names.empty() ? name : std::string(" ") + name;
        }
        return names;
    }

    cMap map;
    AquaList scene;
};

TEST_F(Pearl, GrowsPastFullSizeSettlesAndItsGlowFadesAfterAHop) {
    PearlObj p(300, 0, 200, 4, 0.7f, 2, &map);
    float depthScale = 0.0f;
    EXPECT_EQ(p.y, DepthToScreen(0, 200, &depthScale));
    EXPECT_FLOAT_EQ(p.scale, depthScale * 0.7f);
    EXPECT_EQ(p.pearl->play.currentFrame, 2) << "the status frame";
    EXPECT_EQ(p.glow->quad.v[0].colour, 0x00FFFFFFu) << "the glow starts invisible";
    // The glow is drawn even while its alpha is 0, so it is listed from the start.
    EXPECT_EQ(DrawnNames(p), "shadow pearl glow");

    std::string states = std::to_string(p.state);
    float highest = 0.0f, highestLift = 0.0f;
    int frames = 0, hopFrames = 0;
    // The state is tested first, so on success frames ends as the number of updates made; 600 of
    // them, 10 s, is the limit for a pearl that never rests.
    while (p.state != PEARL_STATE_STILL && frames++ < 600) {
        const int before = p.state;
        p.Update(kFrame, scene);
        if (p.state != before) states += " " + std::to_string(p.state);
        if (p.state == PEARL_STATE_GLOWOUT && before == PEARL_STATE_SETTLE) {
            // Settling ends with the first step that takes the size below 0.8, not exactly on it.
            EXPECT_LT(p.grow, 0.8f);
        }
        highest = std::max(highest, p.grow);
        // Compared before the maximum is raised, so hopFrames keeps the first frame that reached
        // the greatest height.
        if (p.lift > highestLift) hopFrames = frames;
        highestLift = std::max(highestLift, p.lift);
    }
    EXPECT_EQ(states, "0 3 4 2") << "appear, settle, glow out, still";
    EXPECT_GT(highest, 1.0f);
    // Growing at 5 a second, one step adds 5/60, about 0.083. The size may pass 1 by less than one
    // such step before settling begins.
    EXPECT_LT(highest, 1.0f + 5.0f * kFrame + 1e-4f);
    EXPECT_NEAR(highestLift, 6.9f, 0.1f) << "the hop at 60 frames a second";
    EXPECT_EQ(hopFrames, 9);
    EXPECT_LT(frames, 30 + 20 + 31) << "about a third of a second to settle, half a second to fade";
    // One settling step is 2/60, about 0.033, which is as far below 0.8 as the size may end.
    EXPECT_NEAR(p.grow, 0.8f, 2.0f * kFrame);
    EXPECT_EQ(DrawnNames(p), "pearl") << "at rest: no shadow, no glow";
}

TEST_F(Pearl, TheMouseIsOverItWithinFifteenTimesItsScaleAndAClickChoosesItsLevel) {
    PearlObj p(300, 0, 200, 6, 0.7f, 0, &map);
    p.x = 300, p.y = 400, p.scale = 2.0f;  // within 30 pixels
    map.state = MAPSTATE_IDLE;
    struct Case {
        int x, y;
        bool over;
    };
    // Each axis is measured on its own and the limit is excluded: 329 is 29 pixels off and hits,
    // 330 is 30 off and misses. 271,429 is 29 off both ways and hits, although it lies about 41
    // pixels from the centre.
    const Case cases[] = {{300, 400, true}, {329, 400, true}, {330, 400, false}, {271, 429, true},
                          {270, 400, false}, {300, 371, true}, {300, 430, false}};
    for (const Case& c : cases) {
        backend().QueueEventNow(test::MouseMove(c.x, c.y));
        // Cleared for each case, so a level chosen by an earlier hit cannot pass for a new one.
        map.selectedLevel = -1;
        RunFrames(1, [&] { p.Update(kFrame, scene); });
        EXPECT_EQ(p.hovered, c.over) << c.x << "," << c.y;
        backend().QueueEventNow(test::ButtonDown(1, c.x, c.y));
        RunFrames(1, [&] { p.Update(kFrame, scene); });
        EXPECT_EQ(map.selectedLevel, c.over ? 6 : -1) << c.x << "," << c.y;
        // The release gets a frame of its own, so the next case starts with the button up.
        backend().QueueEventNow(test::ButtonUp(1, c.x, c.y));
        RunFrames(1, [] {});
    }
}

TEST_F(Pearl, AHoveredPearlGlowsWhiteAndReportsItsLevelsName) {
    PearlObj p(300, 0, 200, 0, 0.7f, 1, &map);
    for (int i = 0; i < 200; ++i) p.Update(kFrame, scene);  // at rest
    // A value no tooltip would be given here, to show that drawing an unhovered pearl leaves the
    // map's tooltip alone.
    map.tooltipX = -1;
    EXPECT_EQ(DrawnNames(p), "pearl");
    EXPECT_EQ(map.tooltipX, -1);

    backend().QueueEventNow(test::MouseMove(int(p.x), int(p.y)));
    RunFrames(1, [&] { p.Update(kFrame, scene); });
    // Taken before drawing: the hovered glow is drawn white, and the tint must be put back
    // afterwards.
    const uint32_t tint = p.glow->quad.v[0].colour;
    EXPECT_EQ(DrawnNames(p), "pearl glow");
    // Levels count from 0 and the texts from 01, so level 0 has LevelName_01.
    EXPECT_EQ(map.tooltipText, "The first one") << "the text of LevelName_01";
    EXPECT_EQ(map.tooltipX, int(p.x + 20));
    EXPECT_EQ(map.tooltipY, int(p.y - 20));
    EXPECT_EQ(p.glow->quad.v[0].colour, tint) << "the glow's own tint is back";
}

TEST_F(Pearl, BAndVPopThePearlsUpAgainOrMakeThemVanishWithDebugKeysOnly) {
    // The disabled round must come first, since the variable stays set until TearDown. The pearl
    // is made after it is set.
    for (const bool enabled : {false, true}) {
        if (enabled) setenv("TAVRIL_DEBUG_KEYS", "1", 1);
        PearlObj p(300, 0, 200, 0, 0.7f, 0, &map);
        for (int i = 0; i < 200; ++i) p.Update(kFrame, scene);
        PressKey(86);  // V
        RunFrames(1, [&] { p.Update(kFrame, scene); });
        EXPECT_EQ(p.state, enabled ? PEARL_STATE_VANISH : PEARL_STATE_STILL) << enabled;
        if (!enabled) continue;
        for (int i = 0; i < 60; ++i) p.Update(kFrame, scene);
        EXPECT_EQ(p.state, PEARL_STATE_STILL) << "vanished";
        EXPECT_EQ(p.grow, 0.0f);
        PressKey(66);  // B
        RunFrames(1, [&] { p.Update(kFrame, scene); });
        EXPECT_EQ(p.state, PEARL_STATE_APPEAR);
        // The frame that takes the key only changes the state and clears the size; growth starts
        // with the next update.
        EXPECT_EQ(p.grow, 0.0f) << "from nothing";
        p.Update(kFrame, scene);
        EXPECT_GT(p.grow, 0.0f);
    }
}

TEST_F(Pearl, TheOctopusPlaysWhereItIsPutAndIsNothingWithoutItsAnimation) {
    OsminogObj o(112, 0, 900);
    ASSERT_NE(o.animation, nullptr);
    EXPECT_EQ(o.y, DepthToScreen(0, 900));
    EXPECT_TRUE(o.animation->play.playing);
    const int first = o.animation->play.currentFrame;
    for (int i = 0; i < 10; ++i) o.Update(0.05f, scene);
    EXPECT_NE(o.animation->play.currentFrame, first);
    BeginFrame();
    o.Draw();
    EXPECT_EQ(EndFrame().size(), 1u);

    druxResMgr empty;
    druxResMgr* const saved = gResMgr;
    // Swapped only while the octopus is made, because that is when it looks up its animation. The
    // saved manager must be back before TearDown, which deletes whatever gResMgr points to.
    gResMgr = &empty;
    OsminogObj without(112, 0, 900);
    gResMgr = saved;
    EXPECT_EQ(without.animation, nullptr);
    // Update and Draw must both cope with the null animation.
    without.Update(0.05f, scene);
    BeginFrame();
    without.Draw();
    EXPECT_TRUE(EndFrame().empty());
}

}  // namespace
