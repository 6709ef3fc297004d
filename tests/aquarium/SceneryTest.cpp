// The still and gently moving scenery: caustic light, sun rays, static
// pieces and their shadows, seaweed; and what every scene object does when
// its picture is not declared.
#include <cmath>

#include "SceneFixture.h"
#include "aquarium/AlgaeObj.h"
#include "aquarium/BubbleObj.h"
#include "aquarium/CausticObj.h"
#include "aquarium/CrabObj.h"
#include "aquarium/DepthToScreen.h"
#include "aquarium/ShadowObj.h"
#include "aquarium/StaticObj.h"
#include "aquarium/SunRayObj.h"
#include "aquarium/TavrilObj.h"
#include "engine/draw/druxAnimation.h"
#include "engine/resources/druxResMgr.h"

namespace {

using Scenery = SceneTest;

TEST_F(Scenery, CausticBandFadesInFromItsEdgesToItsMiddle) {
    CausticObj caustic(100, 0x80);
    BeginFrame();
    caustic.Draw();
    const auto drawn = EndFrame();
    ASSERT_EQ(drawn.size(), 4u);
    // Corner 0 and 1 are clear, 2 and 3 at the alpha; the second pair of
    // copies is turned half round, so all four are clear at 100 and 400.
    const float expected[4][4] = {{0, 100, 400, 250}, {400, 100, 1024, 250}, {400, 400, 0, 250}, {1024, 400, 400, 250}};
    for (size_t i = 0; i < 4; ++i) {
        const auto& v = drawn[i].v;
        EXPECT_EQ(drawn[i].texture, Texture("caustic"));
        // The band is 300 high from y 100, and its halves meet at 100 + 150 = 250. In the turned
        // copies corner 0 is the lower right one, so row 2 runs from (400, 400) back to (0, 250).
        EXPECT_EQ(v[0].x, expected[i][0]) << i;
        EXPECT_EQ(v[0].y, expected[i][1]) << i;
        EXPECT_EQ(v[2].x, expected[i][2]) << i;
        EXPECT_EQ(v[2].y, expected[i][3]) << i;
        EXPECT_EQ(v[0].colour, 0x00000000u);
        EXPECT_EQ(v[1].colour, 0x00000000u);
        EXPECT_EQ(v[2].colour, 0x80FFFFFFu);
        EXPECT_EQ(v[3].colour, 0x80FFFFFFu);
    }
    EXPECT_EQ(caustic.Position().z, 4000.0f) << "behind everything";
    EXPECT_TRUE(caustic.animation->play.playing);
    EXPECT_NE(caustic.animation.get(), gResMgr->AnimationByName("caustic"))
        << "its own copy";
}

TEST_F(Scenery, SunRaysFlareAtRandomMomentsForAboutSixSeconds) {
    SunRayObj sun(300, 20);
    for (const auto& ray : sun.rays) {
        EXPECT_GE(ray.timer.interval, 30u);
        EXPECT_LE(ray.timer.interval, 5000u);
        EXPECT_FALSE(ray.active);
    }
    AquaList none;
    sun.Update(0.1f, none);
    BeginFrame();
    sun.Draw();
    EXPECT_TRUE(EndFrame().empty()) << "no ray before its interval";

    // The ray timers follow the backend clock, not the time given to Update, and 5001 ms is past
    // the longest interval of 5000, so all five rays start in the next update.
    backend().AdvanceClock(5001);
    sun.Update(1.0f, none);
    for (const auto& ray : sun.rays) {
        EXPECT_TRUE(ray.active);
        EXPECT_FLOAT_EQ(ray.phase, 0.5f);
    }
    BeginFrame();
    sun.Draw();
    const auto drawn = EndFrame();
    ASSERT_EQ(drawn.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        // The phase gains 0.5 a second, so one second gives sin(0.5) * 55 = 26.37, cut to an alpha
        // of 26.
        EXPECT_EQ(drawn[i].v[0].colour >> 24, uint32_t(std::sin(0.5f) * 55.0f)) << "alpha of ray " << i;
        // The sprite hangs from its top middle: the top edge's midpoint is
        // the ray's base, 40 apart.
        EXPECT_NEAR((drawn[i].v[0].x + drawn[i].v[1].x) / 2, 300.0f + 40.0f * float(i), 0.01f);
        EXPECT_NEAR((drawn[i].v[0].y + drawn[i].v[1].y) / 2, -50.0f, 0.01f);
        const float angle = std::atan2(drawn[i].v[1].y - drawn[i].v[0].y, drawn[i].v[1].x - drawn[i].v[0].x);
        EXPECT_NEAR(angle, (20.0f - 9.0f * float(i)) * 0.017453292f, 1e-4f) << "turned by its own angle";
    }
    // A flare ends once the phase passes pi; the phase never goes beyond.
    for (int i = 0; i < 6; ++i) sun.Update(1.0f, none);
    // Six more seconds would bring the phase to 0.5 + 3.0 = 3.5, beyond pi, so each of these
    // flares has reached its end. From zero, pi takes about 6.3 seconds at this rate.
    for (const auto& ray : sun.rays) {
        EXPECT_LE(ray.phase, 3.1416f);
        EXPECT_FALSE(ray.active && ray.phase == 0.0f);
    }
}

TEST_F(Scenery, StaticPiecesShareTheirSpriteAndItsFlip) {
    gAquariumScale = 768;
    StaticObj first("rock", 100, 10, 20, 2.0f, true);
    StaticObj second("rock", 300, 0, 0, 1.0f, false);
    EXPECT_FALSE(gResMgr->SpriteByName("rock")->flipX) << "the last one made sets the flip for both";
    EXPECT_STREQ(first.Name(), "rock");
    EXPECT_EQ(first.y, 753.0f);
    // 40 x 20 with its hot spot at (10, 18), at scale 2.
    const AquaExtent e = first.Extent();
    // The hot spot lies 10 from the left edge, so at scale 2 the piece begins at 100 - 20 = 80 and
    // ends 40 * 2 further on. Neither the extent nor the picture is multiplied by the depth scale.
    EXPECT_EQ(e.left, 80.0f);
    EXPECT_EQ(e.right, 160.0f);
    EXPECT_EQ(e.height, 40.0f);
    EXPECT_EQ(first.Kind(), AQUA_KIND_STATIC);
    BeginFrame();
    first.Draw();
    const auto drawn = EndFrame();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].v[0].x, 80.0f);
    EXPECT_EQ(drawn[0].v[0].y, 753.0f - 36.0f);
    EXPECT_EQ(drawn[0].v[2].x, 160.0f);

    ShadowObj shadow("pad", 50, 0, 0);
    const AquaExtent s = shadow.Extent();
    EXPECT_EQ(s.left, 40.0f);
    EXPECT_EQ(s.right, 60.0f);
    EXPECT_EQ(s.height, 3.0f);
    EXPECT_EQ(shadow.depthScale, 1.2f);
    BeginFrame();
    shadow.Draw();
    const auto flat = EndFrame();
    ASSERT_EQ(flat.size(), 1u);
    // A depth scale of 1.2 would make the shadow 24 wide; it is stored, but not applied to the
    // picture.
    EXPECT_EQ(flat[0].v[2].x - flat[0].v[0].x, 20.0f) << "drawn at its own size";
}

TEST_F(Scenery, SeaweedSwaysRowByRowAboveItsFoot) {
    gAquariumScale = 768;
    // "weed": 8 x 20 on a 16 x 32 texture, its foot (hot spot) at (4, 16).
    AlgaeObj weed("weed", 100, 0, 0, 6.0f);
    AquaList none;
    weed.Update(0.5f, none);
    EXPECT_EQ(weed.phase, 25.0f);
    BeginFrame();
    weed.Draw();
    const auto drawn = EndFrame();
    ASSERT_EQ(drawn.size(), 17u) << "16 rows above the foot and the rest in one piece";
    for (int r = 0; r < 16; ++r) {
        const auto& v = drawn[size_t(r)].v;
        // The sway is 6 at the top row and loses 6 / 16 = 0.375 a row, reaching zero at the foot,
        // so the rows close up on the still piece. Half a second gives phase 25, and row 0 then
        // shifts by sin(25 * pi / 128) * 6 = 3.45.
        const float shift = std::sin((float(r) + 25.0f) * 3.14159265f / 128.0f) * (6.0f - 6.0f / 16.0f * float(r));
        EXPECT_NEAR(v[0].x, 96.0f + shift, 1e-3f) << "row " << r;
        EXPECT_EQ(v[0].y, 752.0f + float(r));
        EXPECT_EQ(v[2].y - v[0].y, 1.0f);
        EXPECT_EQ(v[2].x - v[0].x, 8.0f);
        EXPECT_FLOAT_EQ(v[0].v, float(r) / 32.0f) << "coordinates over the surface size";
        EXPECT_FLOAT_EQ(v[2].u, 0.5f);
        EXPECT_EQ(v[0].z, 0.5f);
        EXPECT_EQ(v[0].colour, 0xFFFFFFFFu);
    }
    const auto& foot = drawn[16].v;
    EXPECT_EQ(foot[0].x, 96.0f) << "the foot does not sway";
    EXPECT_EQ(foot[2].y - foot[0].y, 4.0f);
    const AquaExtent e = weed.Extent();
    // The extent leaves out both the sway and the part below the foot: it runs from 100 - 4 to 104
    // and is 16 high instead of 20.
    EXPECT_EQ(e.left, 96.0f);
    EXPECT_EQ(e.right, 104.0f);
    EXPECT_EQ(e.height, 16.0f);

    // Without rows above the foot the plant is one still piece.
    gResMgr->SpriteByName("weed")->hotY = 0;
    // In the formula above the loss per row divides by the number of rows above the foot, so a
    // plant with none of them needs a path of its own.
    AlgaeObj still("weed", 100, 0, 0, 6.0f);
    BeginFrame();
    still.Draw();
    EXPECT_EQ(EndFrame().size(), 1u);
}

TEST_F(Scenery, UndeclaredPicturesDrawNothingWhileTheLogicRuns) {
    // The objects find their pictures through this global, so it is swapped before any of them is
    // built and stays swapped until all are deleted; then it is put back for the tests that
    // follow.
    druxResMgr* declared = gResMgr;
    gResMgr = new druxResMgr();  // declares nothing
    std::vector<AquaObj*> objects = {
        new CausticObj(0, 255),           new SunRayObj(0, 0),       new StaticObj("rock", 1, 2, 3, 1, true),
        new ShadowObj("pad", 1, 2, 3),    new AlgaeObj("weed", 1, 2, 3, 4), new BubbleObj(5, 0, 0, 1, 0, 10, 20),
        new TavrilObj(100, 0, 0, 1),       new CrabObj(10, 0, 0),
    };
    AquaList scene;
    for (AquaObj* o : objects) scene.Append(o);
    BeginFrame();
    // 200 frames of 0.1 s, with the clock moved by the same 100 ms, make 20 seconds, long enough
    // for timed events such as the sun rays, which wait 5 seconds at most.
    for (int frame = 0; frame < 200; ++frame) {
        backend().AdvanceClock(100);
        for (AquaObj* o : objects) o->Update(0.1f, scene);
        for (AquaObj* o : objects) {
            o->DrawShadow();
            o->Draw();
        }
    }
    EXPECT_TRUE(EndFrame().empty());
    for (AquaObj* o : objects) {
        const AquaExtent e = o->Extent();
        EXPECT_EQ(e.left, 0.0f);
        EXPECT_EQ(e.right, 0.0f);
        EXPECT_EQ(e.height, 0.0f);
    }
    // Index 5 has to stay the BubbleObj of the list above, as the cast is unchecked.
    EXPECT_NE(static_cast<BubbleObj*>(objects[5])->burst, nullptr) << "the spring still releases bursts";
    for (AquaObj* o : objects) delete o;
    delete gResMgr;
    gResMgr = declared;
}

}  // namespace
