// The crab: the puppet's talk, blink and scratch timing, its parts' drawing
// order and pupils, and the scene crab's walk.
#include <cstdlib>

#include "SceneFixture.h"
#include "aquarium/CrabObj.h"
#include "aquarium/DepthToScreen.h"
#include "aquarium/cCrab.h"
#include "engine/draw/druxAnimation.h"
#include "engine/draw/druxPsiSystem.h"
#include "engine/resources/druxResMgr.h"
#include "tools/contentgen/ParticleFiles.h"

namespace {

class Crab : public SceneTest {
protected:
    void TearDown() override {
        // The variable belongs to the whole process, so it is removed before another test could
        // see it.
        unsetenv("TAVRIL_DEBUG_KEYS");
        SceneTest::TearDown();
    }
    druxAnimation* Anim(const char* name) const { return gResMgr->AnimationByName(name); }
};

TEST_F(Crab, TalksBlinksAndScratchesOnItsTimers) {
    drux().SeedRandom(77);
    // The draws must be made in the crab's order: its mouth emitter takes the first number, then
    // the blink, talk and scratch timers.
    const int rate = int(drux().NextRandomFloat(28, 158));  // of the mouth bubbles, first
    const int blink = drux().NextRandomInt(400, 4000);
    const int talk = drux().NextRandomInt(4000, 15000);
    const int scratch = drux().NextRandomInt(4000, 15000);
    drux().SeedRandom(77);
    cCrab crab;
    EXPECT_EQ(crab.bubbles->record.rate, rate);
    EXPECT_EQ(crab.blinkTimer.interval, uint32_t(blink));
    EXPECT_EQ(crab.talkTimer.interval, uint32_t(talk));
    EXPECT_EQ(crab.scratchTimer.interval, uint32_t(scratch));
    EXPECT_EQ(crab.mouth, Anim("crab_smile1"));
    EXPECT_EQ(crab.clawA, Anim("crab_claw3"));
    EXPECT_EQ(crab.clawB, Anim("crab_claw4"));

    // Millisecond by millisecond: each timer fires once it has been
    // exceeded, then takes its next interval.
    int talkedAt = -1, blinkedAt = -1, scratchedAt = -1;
    // 15001 is enough: the longest first interval is 15000 and a timer fires one millisecond after
    // it.
    for (int ms = 1; ms <= 15001 && (talkedAt < 0 || blinkedAt < 0 || scratchedAt < 0); ++ms) {
        backend().AdvanceClock(1);
        const druxAnimation* mouthBefore = crab.mouth;
        const uint32_t blinkInterval = crab.blinkTimer.interval;
        const druxAnimation *a = crab.clawA, *b = crab.clawB;
        crab.Update(0.001f);
        // A talk is seen by its change of mouth, so this needs a seed whose first talk is not the
        // smile the crab starts with.
        if (talkedAt < 0 && crab.mouth != mouthBefore) talkedAt = ms;
        if (blinkedAt < 0 && crab.blinkTimer.last == DruxTickCount() && crab.blinkTimer.interval != blinkInterval)
            blinkedAt = ms;
        if (scratchedAt < 0 && (crab.clawA != a || crab.clawB != b) &&
            (crab.clawA == Anim("crab_claw1") || crab.clawB == Anim("crab_claw2")))
            scratchedAt = ms;
    }
    EXPECT_EQ(talkedAt, talk + 1);
    // Still the first talk's mouth: a second could come no sooner than 4000 + 14000 ms, beyond the
    // loop's end.
    EXPECT_EQ(crab.mouth, Anim("crab_smile2")) << "the talk with bubbles";
    EXPECT_GE(crab.talkTimer.interval, 14000u) << "later talks are rarer";
    EXPECT_LE(crab.talkTimer.interval, 25000u);
    EXPECT_EQ(blinkedAt, blink + 1);
    EXPECT_EQ(scratchedAt, scratch + 1);
}

TEST_F(Crab, SaysOneOfThreeThingsAndNothingElse) {
    cCrab crab;
    // Kinds 0 and 1 have mouths of their own; the other values tried, 3 and -1 included, get the
    // same mouth as 2.
    const struct {
        int kind;
        const char* mouth;
    } cases[] = {{0, "crab_smile1"}, {1, "crab_smile2"}, {2, "crab_smile3"}, {3, "crab_smile3"}, {-1, "crab_smile3"}};
    for (const auto& c : cases) {
        crab.Say(c.kind);
        EXPECT_EQ(crab.mouth, Anim(c.mouth)) << c.kind;
        EXPECT_TRUE(crab.mouth->play.playing);
    }
}

TEST_F(Crab, PuffsBubblesFromItsMouthWhenItTalks) {
    {
        // No "bubbles1.psi" yet: its particles live no time, and the puff
        // ends with the lifetime the crab gives it.
        cCrab without;
        without.Say(1);
        without.Update(0.6f);
        without.Update(0.1f);
        EXPECT_TRUE(without.bubbles->Stopped());
        EXPECT_EQ(without.bubbles->LiveCount(), 0);
    }
    // Rate 5 and lifetime 2 must give way to the crab's 28 to 158 and 0.5, while the particle life
    // of 1 survives. The file is written before the second crab is made, since its emitter is
    // checked right after construction.
    contentgen::PsiEmitter file;
    file.rate = 5;
    file.lifetime = 2;
    file.lifeMin = file.lifeMax = 1;
    file.sizeStart = 1;
    const std::vector<uint8_t> psi = contentgen::EncodePsi(file);
    folder_.Write("bubbles1.psi", std::string(psi.begin(), psi.end()));
    cCrab crab;
    // A reference, so the checks after Say read the rate that the talk has newly set.
    const EmitterRecord& r = crab.bubbles->record;
    EXPECT_EQ(r.colourStart.ToARGB(), 0xFFFFFFFFu);
    EXPECT_EQ(r.colourEnd.ToARGB(), 0x0F7F7FFFu);
    EXPECT_GE(r.rate, 28);
    EXPECT_LE(r.rate, 158);
    EXPECT_EQ(r.lifetime, 0.5f);
    EXPECT_EQ(r.sizeEnd, 0.5f);
    EXPECT_EQ(r.lifeMax, 1.0f) << "the rest as the file says";

    crab.scale = 0.5f;
    // Draw is the call that is given a position, so it has to come before the puff for the bubbles
    // to start at the right place. The mouth is expected 1 right of and 25 above that point at
    // scale 0.5.
    BeginFrame();
    crab.Draw(200, 600);
    EndFrame();
    crab.Say(1);
    EXPECT_GE(r.rate, 8);
    EXPECT_LE(r.rate, 30);
    crab.Update(0.3f);
    ASSERT_GT(crab.bubbles->LiveCount(), 0);
    for (int i = 0; i < crab.bubbles->LiveCount(); ++i) {
        EXPECT_NEAR(crab.bubbles->Particle(i).x, 201.0f, 2.5f) << "at its mouth";
        EXPECT_NEAR(crab.bubbles->Particle(i).y, 575.0f, 2.5f);
    }
    BeginFrame();
    crab.Draw(200, 600);
    const auto drawn = EndFrame();
    // Without bubbles the crab itself takes 11 draws, one for each entry in the next test's list.
    ASSERT_GT(drawn.size(), 11u);
    EXPECT_EQ(drawn.back().texture, Texture("bubble")) << "the bubbles last, over the crab";
}

TEST_F(Crab, DrawsItsPartsInOrderWithPupilsFollowingTheMouse) {
    backend().QueueEventNow(test::MouseMove(1000, 100));
    // The queued move reaches the platform's mouse position as frames run, so this must come
    // before drawing.
    RunFrames(2, [] {});
    cCrab crab;
    crab.scale = 0.5f;
    BeginFrame();
    crab.Draw(200, 600);
    const auto drawn = EndFrame();
    // crab_eye1 appears twice, as entries 7 and 8, because one picture serves for both pupils.
    const char* const order[] = {"crab_pancyr", "crab_walk2", "crab_claw4", "crab_telo",  "crab_walk1",    "crab_claw3",
                                 "crab_eye2",   "crab_eye1",  "crab_eye1",  "crab_smile1", "crab_morganie1"};
    ASSERT_EQ(drawn.size(), std::size(order));
    for (size_t i = 0; i < std::size(order); ++i) EXPECT_EQ(drawn[i].texture, Texture(order[i])) << order[i];
    // The pupil, 8 x 8 with its hot spot at (4, 64): drawn at (ex - s, ey),
    // then at (ex + 19 s, ey + 12 s) 1.2 times larger.
    float mx, my;
    drux().MousePosition(&mx, &my);
    // Pupils shift by 0.003 of the distance to the mouse: for a mouse at (1000, 100) that is 2.4
    // right and 1.5 up, so ex is 202.4 and ey 598.5.
    const float ex = 200 + (mx - 200) * 0.003f, ey = 600 + (my - 600) * 0.003f;
    EXPECT_GT(ex, 202.0f) << "mouse far right: the pupils look right";
    EXPECT_NEAR(drawn[7].v[0].x, ex - 0.5f - 4 * 0.5f, 1e-3f);
    EXPECT_NEAR(drawn[7].v[0].y, ey - 64 * 0.5f, 1e-3f);
    EXPECT_NEAR(drawn[8].v[0].x, ex + 19 * 0.5f - 4 * 0.6f, 1e-3f);
    EXPECT_NEAR(drawn[8].v[2].x - drawn[8].v[0].x, 8 * 0.6f, 1e-3f);
}

TEST_F(Crab, WalksToItsTargetAndStopsFortyShort) {
    gAquariumScale = 768;
    CrabObj crab(100, 0, 0);
    AquaList none;
    EXPECT_EQ(crab.depthScale, 1.0f);
    // Told to walk 30: it never moves, yet its legs, started, keep going.
    crab.WalkTo(130, 0, 0, false);
    for (int i = 0; i < 20; ++i) crab.Update(0.05f, none);
    EXPECT_EQ(crab.x, 100.0f);
    EXPECT_FALSE(crab.walking);
    EXPECT_TRUE(crab.puppet->walk1->play.playing);
    EXPECT_TRUE(crab.puppet->walk2->play.playing);

    crab.WalkTo(600, 500, 0, true);
    int frames = 0;
    // If the crab never stopped, frames would end at 10001 and fail the check below.
    while (frames++ < 10000) {
        crab.Update(0.05f, none);
        if (!crab.walking) break;
    }
    EXPECT_LT(frames, 10000);
    EXPECT_GT(crab.x, 100.0f);
    EXPECT_LE(Distance3(crab.Position(), {600, 500, 0}), 40.0f);
    EXPECT_GT(Distance3(crab.Position(), {600, 500, 0}), 30.0f) << "stops near the edge of the 40";
    EXPECT_FALSE(crab.puppet->walk1->play.playing) << "the legs stop with it";
    EXPECT_FALSE(crab.puppet->walk2->play.playing);

    BeginFrame();
    crab.DrawShadow();
    crab.Draw();
    const auto drawn = EndFrame();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn[0].texture, Texture("fish_shadow"));
    EXPECT_EQ(drawn[0].v[0].colour, 0x5FFFFFFFu);
    EXPECT_NEAR(crab.puppet->scale, crab.depthScale * 0.465f, 1e-6f);
}

TEST_F(Crab, TheNKeyWalksItOnlyWithDebugKeys) {
    CrabObj crab(500, 0, 500);
    AquaList none;
    // Off comes first, as the variable stays set once a pass has set it. The second pass also
    // shows that the setting is looked up again later, not fixed by the first look.
    for (const bool enabled : {false, true}) {
        if (enabled) setenv("TAVRIL_DEBUG_KEYS", "1", 1);
        PressKey(78);
        RunFrames(2, [&] { crab.Update(0.01f, none); });
        // The target starts at the crab's own position, so a change in x or z means that a walk
        // was ordered.
        const bool sent = crab.walk.target.x != 500.0f || crab.walk.target.z != 500.0f;
        EXPECT_EQ(sent, enabled) << (enabled ? "with" : "without") << " debug keys";
    }
}

}  // namespace
