// The heroine: resting, swimming to a target, the debug key, and her trips
// to fetch resting pearls from alternate sides.
#include <cmath>
#include <cstdlib>

#include "SceneFixture.h"
#include "aquarium/DepthToScreen.h"
#include "aquarium/TavrilObj.h"
#include "aquarium/TreasureObj.h"
#include "engine/draw/druxAnimZOT.h"
#include "engine/resources/druxResMgr.h"

namespace {

// A pearl lying on the floor, waiting for her, or a chest that never does.
class Pearl : public TreasureObj {
public:
    Pearl(float x, float y, float z, bool waits) : TreasureObj(x, y, z), waits_(waits) {}
    bool WaitsForHeroine() const override { return waits_ && !finished; }
    void Draw() override {}

private:
    bool waits_;
};

class Heroine : public SceneTest {
protected:
    void TearDown() override {
        unsetenv("TAVRIL_DEBUG_KEYS");
        SceneTest::TearDown();
    }
    // Updates until she is in `state` again or the frames run out; the
    // states passed on the way, without repeats.
    std::string RunUntil(TavrilObj& t, AquaList& scene, int state, int frames = 2000) {
        std::string seen = std::to_string(t.state);
        for (int i = 0; i < frames; ++i) {
            const int before = t.state;
            t.Update(1.0f / 60.0f, scene);
            if (t.state != before) seen += " " + std::to_string(t.state);
            if (t.state == state && before != state) break;
        }
        return seen;
    }
};

TEST_F(Heroine, RestsWhereSheIsPutAndEasesToWhereSheIsSent) {
    gAquariumScale = 768;
    TavrilObj t(300, 20, 100, 1.0f);
    EXPECT_EQ(t.state, TAVRIL_STATE_SWIM);
    EXPECT_EQ(t.y, 708.0f);
    AquaList scene;
    for (int i = 0; i < 30; ++i) t.Update(0.05f, scene);
    EXPECT_EQ(t.x, 300.0f) << "at her target she does not move";
    EXPECT_EQ(t.y, 708.0f);
    EXPECT_FALSE(t.IsFarFromTarget());

    t.SwimTo(700, 0, 300);
    EXPECT_TRUE(t.IsFarFromTarget());
    t.easeFactor = 0.07f;  // as the map sets it: the swim does not change
    // The first step: m = min(distance to go, distance gone) + 1 = 1.
    const float x0 = t.x;
    t.Update(0.1f, scene);
    EXPECT_NEAR(t.x - x0, 400.0f * 1.0f * 0.1f * 0.015f, 1e-3f);
    float last = t.x;
    int frames = 0;
    while (t.IsFarFromTarget() && frames++ < 5000) {
        t.Update(0.05f, scene);
        EXPECT_GE(t.x, last) << "never turns back";
        last = t.x;
    }
    EXPECT_LT(frames, 5000);
    EXPECT_LE(t.x, 700.0f) << "does not overshoot";
    EXPECT_NEAR(t.z, 300.0f, 40.0f);
}

TEST_F(Heroine, TheMKeySendsHerSomewhereOnlyWithDebugKeys) {
    TavrilObj t(500, 0, 200, 1.0f);
    AquaList scene;
    for (const bool enabled : {false, true}) {
        if (enabled) setenv("TAVRIL_DEBUG_KEYS", "1", 1);
        PressKey(77);
        RunFrames(2, [&] { t.Update(0.01f, scene); });
        EXPECT_EQ(t.IsFarFromTarget(), enabled) << (enabled ? "with" : "without") << " debug keys";
    }
    // Height 0 to 30 and depth 0 to 1024 give a screen y in this range.
    EXPECT_LE(t.walk.target.y, DepthToScreen(0, 0));
    EXPECT_GE(t.walk.target.y, DepthToScreen(30, 1024));
}

TEST_F(Heroine, FetchesTheLastRestingPearlThenTheNextFromTheOtherSide) {
    TavrilObj t(500, 0, 200, 0.7f);
    Pearl first(300, 700, 50, true), second(600, 690, 80, true), chest(400, 700, 60, false);
    AquaList scene;
    scene.Append(&first);
    scene.Append(&t);
    scene.Append(&second);
    scene.Append(&chest);

    t.Update(0.01f, scene);
    ASSERT_EQ(t.treasure, &second) << "from the end of the list, never the chest";
    EXPECT_EQ(t.state, TAVRIL_STATE_FETCH);
    EXPECT_LT(t.x, 0.0f) << "the first trip comes from the left";
    EXPECT_FLOAT_EQ(t.z, 80.0f - 0.001f);
    EXPECT_EQ(t.baseScale, 1.1f);
    EXPECT_FALSE(gResMgr->ZOTByName("venka1")->flipX);

    EXPECT_EQ(RunUntil(t, scene, TAVRIL_STATE_IDLE), "2 3 4 0");
    EXPECT_TRUE(second.finished) << "carried off";
    EXPECT_FALSE(first.finished);
    EXPECT_GT(second.x, 1024.0f) << "out at the right, in her hand";
    EXPECT_EQ(t.treasure, nullptr);

    // The scene would delete the carried pearl; the next trip is for the other.
    scene.RemoveAt(2);
    t.Update(0.01f, scene);
    ASSERT_EQ(t.treasure, &first);
    EXPECT_GT(t.x, 1024.0f) << "and comes from the right";
    EXPECT_TRUE(gResMgr->ZOTByName("venka1")->flipX) << "mirrored";
    EXPECT_EQ(RunUntil(t, scene, TAVRIL_STATE_IDLE), "2 3 4 0");
    EXPECT_TRUE(first.finished);
    EXPECT_LT(first.x, 0.0f) << "carried off to the left";
}

TEST_F(Heroine, PicksUpAtTheApproachPosesTakingFrame) {
    TavrilObj t(500, 0, 200, 1.0f);
    Pearl pearl(400, 700, 50, true);
    AquaList scene;
    scene.Append(&pearl);
    t.Update(0.01f, scene);
    druxAnimZOT* approach = gResMgr->ZOTByName("venka1");
    int lastFrame = 0;
    while (t.state == TAVRIL_STATE_FETCH) {
        t.Update(1.0f / 60.0f, scene);
        if (t.state == TAVRIL_STATE_FETCH) {
            EXPECT_GE(approach->play.currentFrame, lastFrame) << "frames follow her coming near";
            lastFrame = approach->play.currentFrame;
        }
    }
    EXPECT_EQ(approach->play.currentFrame, 34);
    EXPECT_EQ(t.state, TAVRIL_STATE_PICKUP);
    EXPECT_TRUE(gResMgr->ZOTByName("venka2")->play.playing);
    // The pearl goes to her hand, 34 to her right as she came from the left.
    RunUntil(t, scene, TAVRIL_STATE_CARRY);
    EXPECT_NEAR(pearl.x, t.x + 34.0f, 2.0f);
    EXPECT_NEAR(pearl.y, t.y, 2.0f);
}

TEST_F(Heroine, WithoutPosesSheStillFetchesAndNothingIsDrawn) {
    druxResMgr* declared = gResMgr;
    gResMgr = new druxResMgr();
    {
        TavrilObj t(500, 0, 200, 1.0f);
        Pearl pearl(400, 700, 50, true);
        AquaList scene;
        scene.Append(&pearl);
        t.Update(0.01f, scene);
        BeginFrame();
        EXPECT_EQ(RunUntil(t, scene, TAVRIL_STATE_IDLE), "2 3 4 0");
        t.Draw();
        t.DrawShadow();
        EXPECT_TRUE(EndFrame().empty());
        EXPECT_TRUE(pearl.finished);
    }
    delete gResMgr;
    gResMgr = declared;
}

TEST_F(Heroine, DrawsHerPoseOfTheStateAndHerShadowWhileSwimming) {
    gAquariumScale = 768;
    TavrilObj t(300, 0, 0, 1.0f);
    BeginFrame();
    t.DrawShadow();
    t.Draw();
    const auto drawn = EndFrame();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].v[0].colour, 0x1FFFFFFFu) << "the shadow";
    EXPECT_FLOAT_EQ(t.drawScale, 1.4f) << "depth scale 1.2 + 0.2";
    // The swimming pose 140 x draw scale above the floor, bobbing 5 about it;
    // 32 x 32 about its middle.
    EXPECT_NEAR((drawn[1].v[0].x + drawn[1].v[2].x) / 2, 300.0f, 1e-3f);
    EXPECT_NEAR((drawn[1].v[0].y + drawn[1].v[2].y) / 2, 768.0f + 5.0f - 140.0f * 1.4f, 1e-3f);
    const AquaExtent e = t.Extent();
    EXPECT_NEAR(e.left, 300.0f - 16.0f * 1.4f, 1e-4f);
    EXPECT_NEAR(e.right, 300.0f + 16.0f * 1.4f, 1e-4f);
    EXPECT_NEAR(e.height, 32.0f * 1.4f, 1e-4f);
}

}  // namespace
