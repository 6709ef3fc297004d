// Board pieces: the one-cell glides, the effects, the factory's kinds and
// shared wildcard frame, the crab's speed juggling, the chest's mirroring
// and the wildcard's alpha.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Match3Fixture.h"
#include "engine/draw/druxAnimation.h"
#include "game/pieces/PieceKinds.h"
#include "game/pieces/cGO_Crab.h"
#include "game/pieces/cGO_Sunduk.h"
#include "game/pieces/cGO_Universal.h"
#include "game/pieces/cGameObjMgr.h"

namespace {

using Pieces = Match3Test;

// A straight glide covers 64 px and a diagonal one 64 * 1.414 = 90.5 px. The diagonal speed is
// higher by the same factor, 905.1 against 640, so all the directions take 0.1 s and pieces that
// start together land together. Unknown codes keep the piece where it is with speed 0.
TEST_F(Pieces, OneCellGlidesTakeATenthOfASecond) {
    const struct {
        int code;
        float tx, ty, speed;
    } cases[] = {
        {MOVE_UP, 100, 36, 640},    {MOVE_RIGHT, 164, 100, 640},     {MOVE_DOWN, 100, 164, 640},
        {MOVE_LEFT, 36, 100, 640},  {MOVE_DOWN_LEFT, 36, 164, 905.1f}, {MOVE_UP_RIGHT, 164, 36, 905.1f},
        {MOVE_UP_LEFT, 36, 36, 905.1f}, {MOVE_DOWN_RIGHT, 164, 164, 905.1f},
        {9, 100, 100, 0},           {11, 100, 100, 0},               {0, 100, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        cGameObj p;
        p.PlaceAt(100, 100);
        p.MoveDir(c.code, false);
        EXPECT_EQ(p.targetX, c.tx);
        EXPECT_EQ(p.targetY, c.ty);
        EXPECT_NEAR(p.speed, c.speed, 0.1f);
        // The code is remembered even when it names no direction.
        EXPECT_EQ(p.LastDir(), c.code);
        int updates = 0;
        // The cap makes a piece that never stops fail the checks below instead of hanging the
        // test.
        while (p.IsMoving() && updates < 100) {
            p.Update(1.0f / 60.0f);
            ++updates;
        }
        // Compared exactly: the piece must end on its target, since a small error would add up
        // over many glides.
        EXPECT_EQ(p.position.x, c.tx);
        EXPECT_EQ(p.position.y, c.ty);
        // Six frames reach the cell, a seventh reports the stop; an
        // unknown code stops at the first update.
        EXPECT_EQ(updates, c.speed > 0 ? 7 : 1);
    }
}

TEST_F(Pieces, AGlideReportsMovingOneUpdateAfterLanding) {
    cGameObj p;
    p.PlaceAt(0, 0);
    p.MoveTo(2, 0);  // within 3 px: stops at the next update whatever the step
    // A step is only 0.5 * 0.016 = 0.008 px, so arriving at 2 must come from the snap and not from
    // the speed.
    p.speed = 0.5f;
    p.Update(0.016f);
    EXPECT_FALSE(p.IsMoving());
    EXPECT_EQ(p.position.x, 2.0f);

    p.MoveTo(50, 0);
    p.speed = 600;
    // The step of 600 * 0.1 = 60 px is longer than the 50 px left, and the piece stops on the
    // target instead of passing it. The next update measures a distance of 0 and ends the glide.
    p.Update(0.1f);  // lands: the distance was measured before the step
    EXPECT_EQ(p.position.x, 50.0f);
    EXPECT_TRUE(p.IsMoving());
    p.Update(0.1f);
    EXPECT_FALSE(p.IsMoving());
}

TEST_F(Pieces, AWobbleHoldsTheGlowAndIsNotRestarted) {
    DeclareAnimations({"aniStar"});
    cGO_Star star;
    ASSERT_NE(star.Animation(), nullptr);
    star.StartEffect(PIECE_FX_WOBBLE);
    star.Update(0.05f);
    // Drawing is what runs the wobble down, using the time passed to the last Update.
    QuadsOf([&] { star.Draw(0, 0); });
    const float during = star.wobbleTime;
    EXPECT_LT(during, 3.0f);
    star.StartEffect(PIECE_FX_WOBBLE);
    EXPECT_EQ(star.wobbleTime, during) << "a running wobble goes on";
    star.StartEffect(PIECE_FX_GLOW);
    // The glow is accepted during the wobble but stays at its starting scale of 1.
    EXPECT_EQ(star.glowScale, 1.0f);
    int frames = 0;
    // No Update is called here, so each draw reuses the 0.05 s from above and takes 0.25 off the
    // wobble.
    while (star.wobbleTime > 0.0f) {
        QuadsOf([&] { star.Draw(0, 0); });
        EXPECT_EQ(star.glowScale, 1.0f) << "the glow waits for the wobble";
        ++frames;
    }
    // The one more is the draw made before the loop: 3 / 0.25 = 12 draws, and 12 * 0.05 = 0.6 s.
    EXPECT_EQ(frames + 1, 12) << "a wobble of 3 lasts 0.6 s of drawn frames at 0.05 s";
    // One drawn frame after the wobble: the piece and its additive glow.
    const auto quads = QuadsOf([&] { star.Draw(0, 0); });
    EXPECT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(star.glowScale, 1.1f);
    // The glow is drawn last and fades as it grows: at scale 1.1 its alpha is 0.45 * 255, cut to
    // 114. The top byte of the colour holds it.
    EXPECT_EQ(quads.back().v[0].colour >> 24, uint32_t((1.55f - 1.1f) * 255.0f));
}

TEST_F(Pieces, FactoryKindsAndTheSharedWildcardFrame) {
    DeclareAnimations({"aniRom", "aniSplash", "aniBox"});
    cGameObjMgr mgr;
    // Kinds outside the factory's range still give a plain piece, never null, and each of them is
    // added to the manager's list.
    EXPECT_EQ(mgr.Create(0)->Kind(), PIECE_NONE);
    EXPECT_EQ(mgr.Create(17)->Kind(), PIECE_NONE);
    EXPECT_EQ(mgr.Create(-3)->Kind(), PIECE_NONE);
    auto* crab = dynamic_cast<cGO_Crab*>(mgr.Create(PIECE_CRAB));
    ASSERT_NE(crab, nullptr);
    EXPECT_EQ(crab->owner, &mgr);
    EXPECT_EQ(crab->speed, 160.0f);
    auto* box = dynamic_cast<cGO_Box*>(mgr.Create(PIECE_BOX));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->Animation()->play.playing) << "a box is not started";

    auto* first = static_cast<cGO_Universal*>(mgr.Create(PIECE_UNIVERSAL));
    EXPECT_EQ(first->Animation()->play.currentFrame, 0) << "the first wildcard shows frame 0";
    // One sixteenth of a second, set by the piece itself; the declared 10 frames a second would
    // give 0.1.
    EXPECT_EQ(first->splash->play.frameTime, 0.0625f);
    first->Animation()->ShowFrame(2);
    first->Animation()->play.timer = 0.05f;
    auto* second = static_cast<cGO_Universal*>(mgr.Create(PIECE_UNIVERSAL));
    // The new wildcard copies the frame of the one already there, and both timers start from 0, so
    // from here they change frames at the same moment.
    EXPECT_EQ(second->Animation()->play.currentFrame, 2);
    EXPECT_EQ(first->Animation()->play.timer, 0.0f) << "both restart the frame together";
    // Three plain pieces, the crab, the box and two wildcards.
    EXPECT_EQ(mgr.pieces.Count(), 7);

    // After one draw a wildcard holds alpha 79; the board sets it anew
    // before every draw.
    second->SetAlpha(255);
    QuadsOf([&] { second->Draw(0, 0); });
    EXPECT_EQ(second->alpha, 79);

    mgr.Remove(box);
    EXPECT_EQ(mgr.pieces.Count(), 6);
    cGameObj stranger;
    // A piece the manager does not hold is ignored. This one lives on the stack, so deleting it
    // would be an error.
    mgr.Remove(&stranger);
    EXPECT_EQ(mgr.pieces.Count(), 6);
}

TEST_F(Pieces, TheBoardSlowsDownWhileTheCrabWalks) {
    auto mgr = std::make_unique<cGameObjMgr>();
    // One piece is created before the crab and one after it, so the slowdown has to reach both
    // sides of the crab in the list.
    cGameObj* before = mgr->Create(PIECE_STAR);
    auto* crab = static_cast<cGO_Crab*>(mgr->Create(PIECE_CRAB));
    cGameObj* after = mgr->Create(PIECE_BOMB);
    crab->PlaceAt(100, 100);
    crab->MoveDir(MOVE_RIGHT, false);
    EXPECT_TRUE(crab->walking);
    EXPECT_EQ(before->speed, 200.0f);
    EXPECT_EQ(after->speed, 200.0f);
    EXPECT_EQ(crab->speed, 160.0f);
    int updates = 0;
    while (crab->IsMoving() && updates < 200) {
        crab->Update(1.0f / 60.0f);
        ++updates;
    }
    // 64 px at 160 px/s take 24 updates, and one more reports the stop: 25 / 60 = 0.417 s, within
    // the tolerance.
    EXPECT_NEAR(updates / 60.0f, 0.4f, 0.05f) << "a cell in 0.4 s";
    EXPECT_FALSE(crab->walking);
    EXPECT_EQ(before->speed, 600.0f);
    crab->MoveDir(MOVE_LEFT, false);
    // Removed in the middle of a step, the crab never reports its stop, so the removal has to
    // restore the speed; otherwise the others would stay at 200.
    mgr->Remove(crab);
    EXPECT_EQ(before->speed, 600.0f) << "a removed crab gives the board its speed back";
    EXPECT_EQ(after->speed, 600.0f);

    // A crab in the middle of a clear meets deleted entries (under ASan).
    mgr->Create(PIECE_CRAB);
    mgr->Create(PIECE_STAR);
    // The crab has neighbours on both sides in the list, so some of them can be gone already when
    // its turn comes. It must not reach into those to restore their speed.
    mgr->Clear();
    EXPECT_EQ(mgr->pieces.Count(), 0);
    // An icon has no manager, so walking must cope with a null owner.
    cGO_Crab icon(nullptr);
    icon.MoveDir(MOVE_UP, false);  // an icon touches nobody
}

// The screen is 1024 wide with its middle at 512: a chest beyond it is mirrored, one exactly on it
// is not. Mirroring also shifts the picture, which starts 16 px right of the chest's position
// instead of 2.
TEST_F(Pieces, TheChestFacesTheScreensMiddle) {
    DeclareAnimations({"sunduk"});
    const struct {
        float x;
        bool mirrored;
        float left;
    } cases[] = {{600, true, 616}, {512, false, 514}, {100, false, 102}};
    for (const auto& c : cases) {
        SCOPED_TRACE("x " + std::to_string(int(c.x)));
        cGO_Sunduk chest;
        EXPECT_EQ(chest.Animation()->play.currentFrame, 1);
        chest.PlaceAt(c.x, 200);
        const auto quads = QuadsOf([&] { chest.Draw(0, 0); });
        ASSERT_EQ(quads.size(), 1u);
        float left = 1e9f, top = 1e9f, right = -1e9f;
        // The edges are taken as minimum and maximum, so the check does not depend on the order of
        // the vertices.
        for (const auto& v : quads[0].v) {
            left = std::min(left, v.x);
            right = std::max(right, v.x);
            top = std::min(top, v.y);
        }
        EXPECT_NEAR(left, c.left, 0.01f);
        EXPECT_NEAR(top, 213, 0.01f);
        EXPECT_NEAR(right - left, 8 * 0.45f, 0.01f);
        // Mirroring shows in the texture coordinates: u falls from the first vertex to the second
        // instead of rising.
        EXPECT_EQ(quads[0].v[0].u > quads[0].v[1].u, c.mirrored);
    }
}

}  // namespace
