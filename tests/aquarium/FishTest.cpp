// Fish: their steering on the headless clock (edges, the band, other fish,
// solid scenery, the heroine, the debug key), their shadow, and their
// drawing through the 3-D path.
#include <cmath>
#include <cstdlib>

#include "SceneFixture.h"
#include "aquarium/DepthToScreen.h"
#include "aquarium/FishObj.h"
#include "aquarium/StaticObj.h"
#include "aquarium/TavrilObj.h"
#include "engine/draw/kuxModel.h"

namespace {

class Fish : public SceneTest {
protected:
    void TearDown() override {
        unsetenv("TAVRIL_DEBUG_KEYS");
        SceneTest::TearDown();
    }
    // Still, heading nowhere, no random change for a long while.
    static void Hold(FishObj& f, float x, float y, float z) {
        // Overwrites the start the fish gave itself, so a new target or speed after one Update
        // comes from the rule being tested. With the timer at 1000 no random turn falls due
        // meanwhile.
        f.x = x, f.y = y, f.z = z;
        f.heading = f.target = {};
        f.timer = 1000.0f;
        f.blend = 1.0f;
        f.depthScale = 1.0f;
        f.speed = 0.3f;
    }
};

TEST_F(Fish, WrapsAtTheEdgesAndKeepsToItsBand) {
    FishObj f("none.kux");
    AquaList scene;
    scene.Append(&f);
    // A fish that leaves reappears 32 beyond the opposite edge of the 1024-wide screen: from 1100
    // it goes to -32, from -40 to 1056.
    Hold(f, 1100, 200, 300);
    f.Update(0.01f, scene);
    EXPECT_EQ(f.x, -32.0f) << "gone right, back at the left";
    EXPECT_GE(f.speed, 0.1f);
    EXPECT_LE(f.speed, 0.5f);
    Hold(f, -40, 200, 300);
    f.Update(0.01f, scene);
    EXPECT_EQ(f.x, 1056.0f);

    // Both limits are broken but treated differently: depth 2 is corrected to 4 at once, while
    // height 10 is met by steering through the target.
    Hold(f, 500, 10, 2);
    f.Update(0.01f, scene);
    EXPECT_EQ(f.z, 4.0f) << "put back to depth 4 at once";
    EXPECT_GT(f.target.y, 0.0f) << "below height 32 it turns upward";
    EXPECT_GT(f.target.z, 0.0f);
    Hold(f, 500, 450, 700);
    f.Update(0.01f, scene);
    EXPECT_LT(f.target.y, 0.0f);
    EXPECT_LT(f.target.z, 0.0f);
    // The list holds the address of a local fish, so it is emptied before either goes out of
    // scope.
    scene.Clear();
}

TEST_F(Fish, LoneFishPushApartWhenTheirCentresComeWithinTwiceTheirRadius) {
    // The limit lies between the two distances tried, 60 and 70.
    for (const auto& [apart, pushed] : {std::pair{60.0f, true}, std::pair{70.0f, false}}) {
        FishObj a("none.kux"), b("none.kux");
        AquaList scene;
        scene.Append(&a);
        scene.Append(&b);
        Hold(a, 400, 200, 300);
        Hold(b, 400 + apart, 200, 300);
        // A step of 0 lets the fish choose a target without moving, so the distance stays as set.
        a.Update(0.0f, scene);
        EXPECT_EQ(a.target.x < 0.0f, pushed) << apart << " apart: away from the other, to the left";
        scene.Clear();
    }
}

TEST_F(Fish, BacksOffFromSolidScenery) {
    gAquariumScale = 768;
    // The rock: 40 x 20 about (10, 18), at scale 4: from x 260 to 420, 80
    // high, standing at screen y 768 at depth 300.
    StaticObj rock("rock", 300, 0, 300, 4.0f, false);
    FishObj f("none.kux");
    AquaList scene;
    scene.Append(&rock);
    scene.Append(&f);
    // Just behind the rock's depth of 300 and heading toward it, at an x inside its 260 to 420.
    Hold(f, 350, 100, 310);
    f.heading = {0, 0, -1};
    f.target = {0, 0, -1};
    f.Update(0.1f, scene);
    EXPECT_FLOAT_EQ(f.z, 310.0f) << "its step in depth undone";
    EXPECT_LT(f.target.x, 0.0f) << "and it turns aside";

    Hold(f, 500, 100, 310);  // beside the rock: nothing to avoid
    f.heading = f.target = {0, 0, -1};
    f.Update(0.1f, scene);
    EXPECT_LT(f.z, 310.0f);
    EXPECT_EQ(f.target.x, 0.0f);
    scene.Clear();
}

TEST_F(Fish, LoneFishTurnAwayFromTheHeroineSchoolFishDoNot) {
    gAquariumScale = 768;
    TavrilObj heroine(400, 0, 300, 1.0f);
    BeginFrame();
    heroine.Draw();  // her extent takes the scale she is drawn at
    EndFrame();
    FishObj lone("none.kux");
    SmallFishObj small("none.kux");
    AquaList scene;
    scene.Append(&heroine);
    scene.Append(&lone);
    scene.Append(&small);
    Hold(lone, 300, 10, 305);
    Hold(small, 300, 10, 305);
    // Five to either side of the heroine's x of 400; the lone fish, at 395, is nearer the left
    // edge, so its target must turn negative.
    lone.x = 395;
    small.x = 405;
    const float loneSpeed = lone.speed, smallSpeed = small.speed;
    lone.Update(0.0f, scene);
    small.Update(0.0f, scene);
    EXPECT_GT(lone.speed, loneSpeed) << "resteered: faster, toward the nearer edge";
    EXPECT_LT(lone.target.x, 0.0f);
    EXPECT_EQ(small.speed, smallSpeed);
    scene.Clear();
}

TEST_F(Fish, TheWKeySendsLoneFishToTheNearerEdgeOnlyWithDebugKeys) {
    FishObj left("none.kux"), right("none.kux");
    SmallFishObj school("none.kux");
    AquaList scene, alone;
    scene.Append(&left);
    scene.Append(&right);
    alone.Append(&school);  // no fellows to follow
    for (const bool enabled : {false, true}) {
        if (enabled) setenv("TAVRIL_DEBUG_KEYS", "1", 1);
        // Each pass starts the fish afresh, the lone ones far apart in x and depth so that they do
        // not push each other aside.
        Hold(left, 100, 200, 100);
        Hold(right, 900, 200, 500);
        Hold(school, 100, 200, 300);
        PressKey(87);
        RunFrames(2, [&] {
            for (AquaObj* f : scene) f->Update(0.0f, scene);
            school.Update(0.0f, alone);
        });
        EXPECT_EQ(left.target.x < -0.05f, enabled) << (enabled ? "with" : "without") << " debug keys";
        EXPECT_EQ(right.target.x > 0.05f, enabled);
        EXPECT_EQ(school.target.x, 0.0f) << "school fish take no notice";
    }
    scene.Clear();
    alone.Clear();
}

TEST_F(Fish, TheShadowFadesWithHeightAndDepth) {
    gAquariumScale = 768;
    // At depth 350, half of 700, the alpha is half of 111: 55.5, cut to 55. Past 700 it stays 0
    // instead of going negative, which in a byte would wrap to a visible value.
    const struct {
        float height, depth;
        uint32_t alpha;
    } cases[] = {
        // Height 320 is 160 pixels above the floor at this scale.
        {0, 0, 111}, {320, 0, 0}, {0, 700, 0}, {0, 900, 0}, {150, 100, 47}, {75, 0, 83}, {0, 350, 55},
    };
    for (const auto& c : cases) {
        FishObj f("none.kux");
        Hold(f, 500, c.height, c.depth);
        BeginFrame();
        f.DrawShadow();
        const auto drawn = EndFrame();
        // A shadow with alpha 0 is still submitted, so one quad is expected for each case.
        ASSERT_EQ(drawn.size(), 1u);
        // The top byte is the alpha; the other three stay white, so height and depth change only
        // the transparency.
        EXPECT_EQ(drawn[0].v[0].colour >> 24, c.alpha) << c.height << " " << c.depth;
        EXPECT_EQ(drawn[0].v[0].colour & 0xFFFFFF, 0xFFFFFFu);
    }
}

TEST_F(Fish, AMissingModelSwimsAndCastsAShadowButShowsNoBody) {
    FishObj f("none.kux");
    AquaList scene;
    scene.Append(&f);
    const float x = f.x;
    // 120 steps of 1/30 s make 4 s of swimming from the fish's own start, without Hold.
    for (int i = 0; i < 120; ++i) f.Update(1.0f / 30.0f, scene);
    EXPECT_NE(f.x, x);
    BeginFrame();
    f.Draw();
    f.DrawShadow();
    const auto drawn = EndFrame();
    ASSERT_EQ(drawn.size(), 1u) << "only the shadow";
    EXPECT_EQ(drawn[0].texture, Texture("fish_shadow"));
    scene.Clear();
}

}  // namespace
