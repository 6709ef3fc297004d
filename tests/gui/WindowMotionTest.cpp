// The window motions over virtual time at 60 frames a second, and the
// children placing themselves in a moving, scaled window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/draw/ParticleGraph.h"
#include "engine/draw/druxAnimation.h"
#include "engine/draw/druxParticleEffect.h"
#include "engine/draw/druxSprite.h"
#include "engine/gui/GUIButton.h"
#include "engine/gui/GUIEdit.h"
#include "engine/gui/GUIImage.h"
#include "engine/gui/GUISlider.h"
#include "engine/gui/GUIText2.h"
#include "engine/gui/GUIWindow.h"
#include "engine/resources/druxResMgr.h"
#include "support/DrawnQuads.h"
#include "support/GeneratedContent.h"
#include "support/HeadlessEngine.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// What a motion did, frame by frame, until it ended.
struct MotionTrace {
    float seconds = 0;   // until the window was at rest again
    float highest = 1e9f;  // smallest y of the centre
    float peakScale = 0;
    float alphaFullAt = -1;  // first time alpha reached 1
    float landedAt = -1;     // the drop's first frame at the target
    float maxWobble = 0;     // largest |scale x - scale y|
    bool enabledWhileMoving = false;
};

MotionTrace RunMotion(GUIWindow& w, float dt = kDt) {
    MotionTrace r;
    while (w.motion != 0 && r.seconds < 3.0f) {
        w.Update(dt);
        r.seconds += dt;
        r.highest = std::min(r.highest, w.y);
        r.peakScale = std::max(r.peakScale, w.scaleX);
        r.maxWobble = std::max(r.maxWobble, std::fabs(w.scaleX - w.scaleY));
        if (r.alphaFullAt < 0 && w.alpha >= 1.0f) r.alphaFullAt = r.seconds;
        if (r.landedAt < 0 && w.motion == WINDOW_MOTION_DROP && w.phase == 2) r.landedAt = r.seconds;
        if (w.motion != 0 && w.enabled) r.enabledWhileMoving = true;
    }
    return r;
}

using WindowMotion = HeadlessEngine;

TEST_F(WindowMotion, DropHopsAboutEightyPixelsLandsWobblesAndIsEnabledOnceStill) {
    // The hop's figures hold for fine steps; at 60 frames a second the
    // speed grows after each step and the hop is a little higher and
    // longer. a and b mean nothing to the drop: the callers' 6/1 and
    // 0.4/0.4 give the same motion.
    const struct {
        float dt, a, b;
        float pixels, seconds;  // tolerances
    } runs[] = {{0.001f, 6, 1, 1.5f, 0.005f}, {0.001f, 0.4f, 0.4f, 1.5f, 0.005f}, {kDt, 6, 1, 11, 3 * kDt}};
    for (const auto& run : runs) {
        SCOPED_TRACE(std::to_string(run.dt) + " s steps, a " + std::to_string(run.a));
        GUIWindow w(1, 512, -574, 345, 209);
        w.StartMotion(512.7f, 400.9f, WINDOW_MOTION_DROP, run.a, run.b);
        EXPECT_FALSE(w.enabled);
        EXPECT_EQ(w.x, 512.0f) << "it starts at its target, in whole pixels";
        EXPECT_EQ(w.y, 400.0f);
        EXPECT_EQ(w.alpha, 0.0f);
        const MotionTrace r = RunMotion(w, run.dt);
        EXPECT_NEAR(400.0f - r.highest, 80.0f, run.pixels) << "1,200 px/s up, 9,000 px/s^2 back";
        EXPECT_NEAR(r.landedAt, 0.267f, run.seconds);
        EXPECT_NEAR(r.alphaFullAt, 1.0f / 3.0f, run.dt * 1.5f);
        EXPECT_GT(r.maxWobble, 0.05f) << "it wobbles after landing";
        // The wobble (0.5 a second of the hop) dies at 1.5 a second.
        EXPECT_NEAR(r.seconds - r.landedAt, 0.5f * r.landedAt / 1.5f, 2 * run.dt);
        EXPECT_FALSE(r.enabledWhileMoving);
        EXPECT_TRUE(w.enabled);
        EXPECT_EQ(w.y, 400.0f);
        EXPECT_NEAR(w.scaleX, 1.0f, 0.02f);
        EXPECT_NEAR(w.scaleY, 1.0f, 0.02f);
        EXPECT_EQ(w.alpha, 1.0f);
    }
}

TEST_F(WindowMotion, EachKindRunsItsCourse) {
    const struct {
        const char* name;
        int kind;
        float a, b;
        float fromX, fromY, toX, toY;
        float seconds;  // until at rest, by hand from the motion's rates
        float peakScale, endScale, endAlpha;
        bool endsAtTarget;
    } cases[] = {
        // Grows at b to above 1.2 in 0.2 s, then shrinks at a to nothing in 0.2 s.
        {"pop out", WINDOW_MOTION_POP_OUT, 6, 1, 512, 400, 512, 400, 0.2f + 1.2f / 6 + 0.03f, 1.2f, 0, 0, true},
        // Grows at a past 1.2, shrinks at b back below 1.
        {"pop in", WINDOW_MOTION_POP_IN, 6, 1, 0, 0, 300, 200, 1.2f / 6 + 0.2f, 1.2f, 1, 1, true},
        // Empties in one frame, jumps, fills at 2/s.
        {"fade jump", WINDOW_MOTION_FADE_JUMP, 2, 100, 512, -574, 512, 300, kDt + 0.5f, 1, 1, 1, true},
        // 100 a px/s over 100 px, landing within a.
        {"move", WINDOW_MOTION_MOVE, 2, 0, 512, 400, 612, 400, 0.5f, 1, 1, 1, true},
        // Grows 2/s from 0.5 past 1.15, then shrinks 1/s to 1, stopping
        // where it stands when the growth peaks: short of the target.
        {"ease", WINDOW_MOTION_EASE, 0, 0, 100, 100, 600, 100, 0.65f / 2 + 0.15f, 1.15f, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GUIWindow w(1, c.fromX, c.fromY, 345, 209);
        w.StartMotion(c.toX, c.toY, c.kind, c.a, c.b);
        EXPECT_FALSE(w.enabled);
        const MotionTrace r = RunMotion(w);
        EXPECT_NEAR(r.seconds, c.seconds, 3 * kDt);
        EXPECT_GE(r.peakScale, c.peakScale);
        EXPECT_FALSE(r.enabledWhileMoving);
        EXPECT_TRUE(w.enabled);
        EXPECT_EQ(w.scaleX, c.endScale);
        EXPECT_EQ(w.scaleY, c.endScale);
        EXPECT_EQ(w.alpha, c.endAlpha);
        EXPECT_EQ(w.x == c.toX && w.y == c.toY, c.endsAtTarget) << w.x << "," << w.y;
        EXPECT_EQ(w.targetX, w.x) << "a motion ends with its target where it stands";
    }
}

TEST_F(WindowMotion, FadeJumpEmptiesInOneFrameThenFadesInAtItsRate) {
    GUIWindow w(1, 512, -574, 345, 209);
    w.StartMotion(512, 300, WINDOW_MOTION_FADE_JUMP, 2, 100);
    w.Update(kDt);
    EXPECT_EQ(w.alpha, 0.0f);
    EXPECT_EQ(w.y, 300.0f) << "jumped";
    w.Update(0.25f);
    EXPECT_FLOAT_EQ(w.alpha, 0.5f);
}

TEST_F(WindowMotion, PoppedOutWindowIsShrunkToNothingButStillCountsAsVisible) {
    GUIWindow w(1, 512, 400, 345, 209);
    w.StartMotion(512, 400, WINDOW_MOTION_POP_OUT, 6, 1);
    RunMotion(w);
    EXPECT_EQ(w.rect.x1, w.rect.x2);
    EXPECT_EQ(w.rect.y1, 400.0f);
    EXPECT_TRUE(w.visible) << "its empty rect lies inside the screen";
    EXPECT_FALSE(w.rect.Contains(512, 400)) << "and takes no clicks";
}

TEST_F(WindowMotion, UnknownKindOnlyDisablesAndPlaceAtRests) {
    GUIWindow w(1, 512, 400, 345, 209);
    w.StartMotion(100, 100, 9, 1, 1);
    for (int i = 0; i < 30; ++i) w.Update(kDt);
    EXPECT_FALSE(w.enabled);
    EXPECT_EQ(w.x, 512.0f);
    EXPECT_EQ(w.motion, 9);
    w.StartMotion(512, 400, WINDOW_MOTION_POP_OUT, 6, 1);
    w.Update(kDt);
    w.PlaceAt(200.9f, -50.5f);
    EXPECT_EQ(w.motion, 0);
    EXPECT_EQ(w.x, 200.0f);
    EXPECT_EQ(w.y, -50.0f);
    EXPECT_EQ(w.scaleX, 1.0f);
    EXPECT_EQ(w.alpha, 1.0f);
    EXPECT_FALSE(w.enabled) << "PlaceAt leaves enabled as it is";
    w.Update(kDt);
    EXPECT_TRUE(w.visible) << "its lower half reaches into the screen";
    w.PlaceAt(512, -574);
    w.Update(kDt);
    EXPECT_FALSE(w.visible) << "waiting above the screen";
}

using WindowBubbles = GeneratedContent;

TEST_F(WindowBubbles, DroppingInSendsUpARingOfBubblesAroundTheWindow) {
    GUIWindow w(4113, 512, -574, 345, 209);
    ASSERT_NE(w.bubblePicture.get(), nullptr) << "the content's \"bubbles\"";
    EXPECT_EQ(w.bubblePicture->hotX, 32.0f);
    EXPECT_EQ(w.bubblePicture->quad.blend, 0);
    for (int i = 0; i < 10; ++i) w.Update(kDt);
    EXPECT_TRUE(test::DrawnQuads(drux(), backend(), [&] { w.Draw(); }).empty()) << "at rest: no bubbles";

    w.StartMotion(512, 400, WINDOW_MOTION_DROP, 6, 1);
    EXPECT_EQ(w.bubbles->Graph(GRAPH_SHAPE_A).points[0].value, 200.0f);
    EXPECT_EQ(w.bubbles->Graph(GRAPH_SHAPE_B).points[0].value, 200.0f);
    for (int i = 0; i < 6; ++i) w.Update(kDt);
    const int live = w.bubbles->LiveCount();
    ASSERT_GT(live, 5);
    for (int i = 0; i < live; ++i) {
        const EffectParticle& p = w.bubbles->Particle(i);
        const float r = std::hypot(p.x - 512, p.y - 400);
        EXPECT_NEAR(r, 200, 30) << "particle " << i << " born on the ring round the window's target";
    }
    const auto quads = test::DrawnQuads(drux(), backend(), [&] { w.Draw(); });
    EXPECT_EQ(int(quads.size()), live);
    for (const QuadRecord& q : quads) EXPECT_EQ(q.texture, gResMgr->AnimationByName("bubbles")->Texture());
}

// Children of a window 345 x 209 at (512, 400): its rect's top-left is
// (339.5, 295.5).
class Children : public HeadlessEngine {
protected:
    void SetUp() override { ASSERT_TRUE(drux().OpenPlatform()); }
    druxSprite picture{TextureHandle{}, 0, 0, 84, 40};
};

TEST_F(Children, PlaceThemselvesRelativeToTheWindowAndScaleWithIt) {
    GUIWindow w(1, 512, 400, 345, 209);
    GUIButton button(2, &w, 122, 164, &picture, nullptr, nullptr, 0, 0, false, -1);
    GUIImage image(0, &w, 100, 50, &picture, 2.0f);
    GUISlider slider(3, &w, 172, 90, 260, 43, nullptr, 0, 1, 0.5f, nullptr);
    GUIEdit edit(4, 50, 69, 230, nullptr, &w, nullptr, "", 0.85f);
    const druxBounds* rects[] = {&button.rect, &image.rect, &slider.rect, &edit.rect};
    // Rects at scale s, in window pixels from the window's top-left.
    auto expected = [](float s, int which) -> druxBounds {
        const druxBounds local[] = {
            {122 - 42, 164 - 20, 122 + 42, 164 + 20, false},
            {(100 - 42) * 2.0f, (50 - 20) * 2.0f, (100 + 42) * 2.0f, (50 + 20) * 2.0f, false},  // its own scale too
            {172 - 130, 90 - 21.5f, 172 + 130, 90 + 21.5f, false},
            {48, 67, 48 + 234, 67 + 4, false},  // 2 px larger each side; no font, so 4 high
        };
        const druxBounds& l = local[which];
        return {l.x1 * s, l.y1 * s, l.x2 * s, l.y2 * s, false};
    };
    for (const float s : {1.0f, 0.5f}) {
        SCOPED_TRACE(s);
        if (s != 1.0f) {
            w.StartMotion(512, 400, WINDOW_MOTION_POP_IN, 0, 0);
            w.scaleX = w.scaleY = s;  // held there: the motion's rates are 0
        }
        w.Update(kDt);
        for (druxGUIObject* child : std::initializer_list<druxGUIObject*>{&button, &image, &slider, &edit})
            child->Update(kDt);
        for (int i = 0; i < 4; ++i) {
            const druxBounds e = expected(s, i);
            EXPECT_FLOAT_EQ(rects[i]->x1 - w.rect.x1, e.x1) << "child " << i;
            EXPECT_FLOAT_EQ(rects[i]->y1 - w.rect.y1, e.y1) << "child " << i;
            EXPECT_FLOAT_EQ(rects[i]->x2 - w.rect.x1, e.x2) << "child " << i;
            EXPECT_FLOAT_EQ(rects[i]->y2 - w.rect.y1, e.y2) << "child " << i;
        }
        EXPECT_EQ(image.enabled, w.enabled) << "pictures and texts take the window's enabled flag";
        EXPECT_TRUE(button.enabled) << "buttons keep their own";
    }
}

TEST_F(Children, OfAWindowOffScreenAreNotPlacedAndDrawNothing) {
    GUIWindow w(1, 512, -574, 345, 209);
    GUIButton button(2, &w, 122, 164, &picture, nullptr, nullptr, 0, 0, false, -1);
    GUIImage image(0, &w, 172, 104, &picture, 1.0f);
    w.Update(kDt);
    button.Update(kDt);
    image.Update(kDt);
    ASSERT_FALSE(w.visible);
    EXPECT_EQ(button.rect.x2, 0.0f) << "never placed";
    EXPECT_TRUE(test::DrawnQuads(drux(), backend(), [&] {
                    button.Draw();
                    image.Draw();
                }).empty());

    // Dropped in, they follow, and pictures fade in with the window.
    w.StartMotion(512, 400, WINDOW_MOTION_DROP, 0, 0);
    for (int i = 0; i < 4; ++i) {
        w.Update(kDt);
        button.Update(kDt);
        image.Update(kDt);
    }
    ASSERT_TRUE(w.visible);
    const auto quads = test::DrawnQuads(drux(), backend(), [&] {
        image.Draw();
        button.Draw();
    });
    ASSERT_EQ(quads.size(), 2u);
    const uint32_t tint = uint32_t(w.alpha * 255.0f) << 24 | 0xFFFFFFu;
    EXPECT_EQ(quads[0].v[0].colour, tint);
    EXPECT_EQ(quads[1].v[2].colour, tint);
    EXPECT_FLOAT_EQ(quads[0].v[0].x, image.rect.x1) << "stretched over its rect";
    EXPECT_FLOAT_EQ(quads[0].v[2].y, image.rect.y2);
}

}  // namespace
