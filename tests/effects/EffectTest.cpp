// The board's effects on a fixed 60 frames per second: how long each lives,
// what it draws on the way, and the manager's table.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/druxAnimation.h"
#include "engine/draw/druxSprite.h"
#include "engine/platform/DRUX_Impl.h"
#include "game/effects/BoardEffects.h"
#include "support/ScriptedScene.h"

namespace {

// Named pictures the effects look up themselves; no textures, so the quads
// are recorded and nothing is decoded.
constexpr const char* kScript =
    "SPRITE bombwave { RECT = 0, 0, 64, 64 HOTSPOT = 32, 32 }\n"
    "SPRITE bombglow { RECT = 0, 0, 64, 64 HOTSPOT = 32, 32 }\n"
    "ANIMATION lightning { RECT = 0, 0, 32, 256 HOTSPOT = 16, 256 FRAMES = 4 FPS = 20 MODE = LOOP }\n"
    "ANIMATION aniLihting { RECT = 0, 0, 32, 32 HOTSPOT = 16, 16 FRAMES = 4 FPS = 20 }\n";

// Gives every test a sprite and an animation on blank textures, with a fixed random seed so that
// runs repeat. The effects receive raw pointers to these pictures, so an effect must be gone
// before TearDown; as locals of the test bodies they are.
class Effects : public ScriptedScene {
protected:
    void SetUp() override {
        // The base goes first, since the script, the engine and the textures below are reached
        // through it; TearDown releases the pictures before the base for the same reason.
        ScriptedScene::SetUp();
        UseScript(kScript);
        drux().SeedRandom(7);
        // A 64 x 32 picture with its hot spot in the middle, so an effect's position is the centre
        // of what it draws. The schism test relies on these sizes.
        sprite_ = std::make_unique<druxSprite>(BlankTexture(64, 64), 0.0f, 0.0f, 64.0f, 32.0f);
        sprite_->hotX = 32.0f, sprite_->hotY = 16.0f;
        // Four frames at 10 per second last 0.4 s, the figure the one-shot test expects.
        anim_ = std::make_unique<druxAnimation>(BlankTexture(256, 32), 4, 10.0f, 0.0f, 0.0f, 32.0f, 32.0f);
    }
    void TearDown() override {
        sprite_.reset();
        anim_.reset();
        ScriptedScene::TearDown();
    }
    // Frames until the effect reports finished.
    static int Life(cjAnim& e) {
        return FramesUntil([&](float dt) { return e.Update(dt); });
    }

    std::unique_ptr<druxSprite> sprite_;
    std::unique_ptr<druxAnimation> anim_;
};

// Builds a level row of points 64 px apart: Line(15) runs from x = 100 to 100 + 14 * 64 = 996. The
// array comes from new[] and is handed to AniLighting together with its count.
Point2* Line(int count) {
    auto* points = new Point2[static_cast<size_t>(count)];
    for (int i = 0; i < count; ++i) points[i] = {100.0f + 64.0f * float(i), 300.0f};
    return points;
}

// Holds a factory rather than an effect, because each case is built twice, once with pictures and
// once with null pointers.
struct LifeCase {
    const char* name;
    float seconds;  // expected life
    std::function<cjAnim*(const druxSprite*, const druxAnimation*)> make;
};

// An effect's life must come from its own clock and not from its pictures, so both runs are held
// to the same time. For the lightning, 28 steps of 3 frames are 84 frames, or 84 / 60 = 1.4 s.
TEST_F(Effects, EachKindLivesItsTimeWithOrWithoutPictures) {
    const LifeCase cases[] = {
        {"splash grows 0.25 s, rises 1 s", 1.25f,
         [](auto* s, auto*) { return new SpriteSplash(s, 500, 400, 50, 4, false); }},
        {"piece jump", 1.0f / 1.7f, [](auto*, auto* a) { return new AnimJump(a, 500, 400); }},
        {"sprite jump", 1.0f, [](auto* s, auto*) { return new SpriteJump(s, 500, 400); }},
        {"schism fading at 1.3/s", 1.0f / 1.3f,
         [](auto* s, auto*) { return new AnimSchism(s, 500, 400, 20, 1.3f, true); }},
        {"bomb", 0.4f, [](auto*, auto*) { return new AniBomb(500, 400); }},
        {"lightning over 15 points: 28 steps of 3 frames", 1.4f,
         [](auto*, auto*) { return new AniLighting(Line(15), 15, 512, 100); }},
    };
    for (const LifeCase& c : cases) {
        for (bool pictures : {true, false}) {
            std::unique_ptr<cjAnim> e(c.make(pictures ? sprite_.get() : nullptr, pictures ? anim_.get() : nullptr));
            const int frames = Life(*e);
            // Life counts whole updates, so 1 / 1.7 s, about 35.3 frames, can't be met exactly;
            // the margin of two and a half frames absorbs the rounding.
            EXPECT_NEAR(frames * kFrame, c.seconds, 2.5f * kFrame) << c.name << (pictures ? "" : ", no pictures");
        }
    }
}

TEST_F(Effects, OneShotAnimationEndsAfterItsLastFrame) {
    // 4 frames at 10 per second, each shown for its whole frame time.
    AnimAni shine(anim_.get(), 200, 200, 1.5f);
    EXPECT_NEAR(Life(shine) * kFrame, 0.4f, 1.5f * kFrame);
    AnimAni missing(nullptr, 200, 200, 1.0f);
    // The count includes the update that reports the end, so 1 is the shortest life possible.
    EXPECT_EQ(Life(missing), 1) << "nothing to play: gone at once";
    EXPECT_TRUE(QuadsOf([&] { missing.Draw(); }).empty());
}

TEST_F(Effects, SplashTurnsUprightWhileGrowingUnlessToldNotTo) {
    for (bool noSpin : {false, true}) {
        SpriteSplash splash(sprite_.get(), 300, 300, 50, 4, noSpin);
        // Growing takes 0.25 s, which is 15 frames; after 7 of them the picture is about 64 * 7 /
        // 15, or 30 px wide.
        for (int i = 0; i < 7; ++i) splash.Update(kFrame);  // grow 7/15: the turn is near a quarter
        const auto quads = QuadsOf([&] { splash.Draw(); });
        ASSERT_EQ(quads.size(), 1u);
        // The height difference along the top edge is 0 when the picture is level and equals the
        // full edge length when it stands upright, so comparing it with the width measures the
        // turn at whatever size the splash has reached.
        const float edgeDy = quads[0].v[1].y - quads[0].v[0].y;
        if (noSpin)
            EXPECT_FLOAT_EQ(edgeDy, 0.0f) << "never turns";
        else
            EXPECT_GT(std::fabs(edgeDy), 0.8f * QuadWidth(quads[0])) << "top edge close to vertical";
        EXPECT_NEAR(QuadWidth(quads[0]), 64.0f * splash.Grow(), 0.01f);
    }
}

TEST_F(Effects, BombSwellsBySixPointTwoAndDrawsSixLayers) {
    AniBomb bomb(400, 300);
    // The starting size may lie anywhere from 0 to 0.5, so the growth is checked as a difference
    // and not as a final size.
    const float start = bomb.Size();
    EXPECT_GE(start, 0.0f);
    EXPECT_LE(start, 0.5f);
    EXPECT_EQ(QuadsOf([&] { bomb.Draw(); }).size(), 6u);
    while (!bomb.Update(kFrame)) {
    }
    EXPECT_NEAR(bomb.Size() - start, 6.2f, 0.15f) << "over its 0.4 s";
}

TEST_F(Effects, SchismStartsWholeAndItsFixedQuartersFlyApart) {
    AnimSchism schism(sprite_.get(), 400, 300, 20, 1.3f, true);
    // Drawn at one point the four quarters make the whole 64 x 32 picture
    // centred on its hot spot.
    auto quads = QuadsOf([&] { schism.Draw(); });
    ASSERT_EQ(quads.size(), 4u);
    // Quarters run clockwise from the top left. With the centre at (400, 300), the left edge is
    // 400 - 32 = 368 and the top edge is 300 - 16 = 284; the inner edges meet at the centre.
    const float expectLeft[4] = {368, 400, 400, 368}, expectTop[4] = {284, 284, 300, 300};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(quads[size_t(i)].v[0].x, expectLeft[i]) << "quarter " << i;
        EXPECT_FLOAT_EQ(quads[size_t(i)].v[0].y, expectTop[i]) << "quarter " << i;
        EXPECT_FLOAT_EQ(QuadWidth(quads[size_t(i)]), 32.0f);
        EXPECT_FLOAT_EQ(QuadHeight(quads[size_t(i)]), 16.0f);
    }
    // The directions are tested by comparing each part with the common starting point, so the
    // parts need a few frames to separate.
    for (int i = 0; i < 5; ++i) schism.Update(kFrame);  // before gravity turns them
    EXPECT_LT(schism.Part(0).x, 400.0f);  // top-left: up and left
    EXPECT_LT(schism.Part(0).y, 300.0f);
    EXPECT_GT(schism.Part(1).x, 400.0f);  // top-right: up and right
    EXPECT_LT(schism.Part(1).y, 300.0f);
    EXPECT_LT(schism.Part(2).x, 400.0f);  // bottom-right crosses to the left
    EXPECT_GT(schism.Part(3).x, 400.0f);  // bottom-left crosses to the right
}

// The flight goes from (900, 700) to (512, 0), about 800 px. Alpha is the remaining distance
// capped at 255, so the fade sets in over the last 255 px.
TEST_F(Effects, MoveToFadesWithDistanceAndEndsCloseToItsTarget) {
    AniMoveTo clock(anim_.get(), 900, 700, 512, 0);
    float closest = 1e9f;
    int frames = 0;
    bool finished = false;
    // The limit of 600 frames, 10 s, keeps a clock that never arrives from hanging the test; the
    // assertion after the loop then reports it.
    while (!finished && frames < 600) {
        finished = clock.Update(kFrame);
        ++frames;
        const float d = std::hypot(clock.X() - 512.0f, clock.Y());
        // Exact comparison works here because a clock that has not set off still holds the very
        // numbers it was given. Alpha is 1 in this phase, so the distance rule can't be applied to
        // it.
        const bool waiting = clock.X() == 900.0f && clock.Y() == 700.0f;
        if (waiting) {
            EXPECT_EQ(clock.Alpha(), 1.0f) << "all but invisible while it waits";
        }
        if (!finished && !waiting) {
            EXPECT_FLOAT_EQ(clock.Alpha(), d > 255.0f ? 255.0f : d) << "frame " << frames;
            closest = std::min(closest, d);
        }
    }
    ASSERT_TRUE(finished);
    EXPECT_GT(frames * kFrame, 0.6f);
    EXPECT_LT(frames * kFrame, 2.5f);
    EXPECT_LT(std::hypot(clock.X() - 512.0f, clock.Y()), 10.0f) << "finished within 10 px";
}

TEST_F(Effects, LightningShowsItsBoltsOneByOne) {
    // A bolt needs a following point, so neither an empty list nor a single point gives anything
    // to draw, and the effect has to end on its first update.
    for (int count : {0, 1}) {
        AniLighting none(count ? Line(count) : nullptr, count, 512, 100);
        EXPECT_TRUE(QuadsOf([&] { none.Draw(); }).empty()) << count << " points";
        EXPECT_TRUE(none.Update(kFrame)) << count << " points: finished at once";
    }
    AniLighting strike(Line(15), 15, 512, 100);
    int most = 0, frame = 0, steps = 0, lastEnd = 0, lastFirst = 0;
    while (!strike.Update(kFrame)) {
        ++frame;
        // The visible bolts are the range from FirstIndex up to but not including EndIndex. The
        // end advances first to reveal them, then the start advances to remove them.
        const int bolts = strike.EndIndex() - strike.FirstIndex();
        // Each bolt draws itself and two sparks.
        EXPECT_EQ(QuadsOf([&] { strike.Draw(); }).size(), size_t(3 * bolts));
        most = std::max(most, bolts);
        // Steps are recognised by a change in either index. The update that finishes leaves the
        // loop before it is counted, which is why 27 is expected although the whole strike takes
        // 28 steps.
        if (strike.EndIndex() != lastEnd || strike.FirstIndex() != lastFirst) {
            ++steps;
            EXPECT_EQ(frame % 3, 0) << "one step every third frame";
        }
        lastEnd = strike.EndIndex(), lastFirst = strike.FirstIndex();
    }
    EXPECT_EQ(most, 14) << "the last point never gets a bolt";
    EXPECT_EQ(steps, 27) << "14 to show, then 13 to take away before the last goes with the finish";
}

// Records its slot order and its end.
struct Probe : cjAnim {
    // The probe reports through pointers to the test's own variables, so those must outlive the
    // manager that deletes the probes.
    Probe(int id_, std::vector<int>* drawn_, int* deleted_) : id(id_), drawn(drawn_), deleted(deleted_) {}
    ~Probe() override { ++*deleted; }
    void Draw() override { drawn->push_back(id); }
    bool Update(float) override { return finish; }
    int id;
    std::vector<int>* drawn;
    int* deleted;
    bool finish = false;
};

TEST_F(Effects, ManagerKeeps1023AndReusesAFreedSlot) {
    std::vector<int> drawn;
    int deleted = 0;
    // These pointers don't own anything: the manager deletes the probes. An entry may be followed
    // only while its probe is still held, as probes[5] is when its flag is set.
    std::vector<Probe*> probes;
    {
        // The inner block makes the manager's destructor run before the last count is checked.
        cjAnimMgr mgr;
        // Ids 0 to 1022 fill the table in order, so an id equals its slot number; id 1023 finds no
        // room.
        for (int i = 0; i < 1024; ++i) {
            probes.push_back(new Probe(i, &drawn, &deleted));
            mgr.Add(probes.back());
        }
        EXPECT_EQ(mgr.LiveCount(), 1023);
        EXPECT_EQ(deleted, 1) << "the 1,024th is deleted at once";

        probes[5]->finish = true;
        mgr.UpdateAll(kFrame);
        EXPECT_EQ(deleted, 2) << "finished: deleted in the same update";
        mgr.Add(new Probe(2000, &drawn, &deleted));
        mgr.DrawAll();
        // The replacement brings the table back to 1023, and drawing follows slot order, so its id
        // must show up at position 5 and not at the end.
        ASSERT_EQ(drawn.size(), 1023u);
        EXPECT_EQ(drawn[4], 4);
        EXPECT_EQ(drawn[5], 2000) << "the freed slot is taken first";
        EXPECT_EQ(drawn[6], 6);
    }
    // The sum is 1 refused, 1 finished and 1023 left in the table: as many as were created, 1024
    // in the loop and one replacement.
    EXPECT_EQ(deleted, 1025) << "the manager deletes what is left";
}

}  // namespace
