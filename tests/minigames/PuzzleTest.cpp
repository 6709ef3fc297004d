// The picture puzzle on small level files: the deal and the tray's layout,
// scrolling, picking up, dragging out of the tray, snapping at the
// tolerance, turning, the frame, the glow and the win, and the tweens it
// must take with it when a level is left mid-glide. The pieces' pictures
// are missing on purpose: their PARTS sizes drive everything.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "MiniGameFixture.h"
#include "aquarium/HiddenPearlObj.h"
#include "aquarium/KeyObj.h"
#include "aquarium/SundukObj.h"
#include "engine/draw/druxTween.h"
#include "engine/platform/DRUX_Impl.h"
#include "game/ProfileBlock.h"
#include "game/puzzle/cPuzzle.h"

namespace {

// Pieces of 200 x 100 stand 160 pixels wide in the tray (scale 0.8).
std::string PuzzleLevel(int count, const std::string& points, int tolerance = 15) {
    std::string parts;
    for (int i = 0; i < count; ++i) parts += " 0 0 200 100";
    return "LEVEL 1\n{\n\tBACK \"none.png\"\n\tASSUMPTION " + std::to_string(tolerance) +
           "\n\tTIME 120\n\tELEMENTS \"pz_\"\n\tCOUNT " + std::to_string(count) + "\n\tPARTS" + parts +
           "\n\tPOINTS " + points + "\n}\n";
}

constexpr float kTrayY = 384.0f + 423.0f / 2.0f + 20.0f;

class Puzzle : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        game_ = std::make_unique<cPuzzle>();
        game_->dealSeed = [] { return 7u; };
    }
    void TearDown() override {
        if (game_) DropFromScene(*game_);
        game_.reset();
        EXPECT_EQ(gTweens.Count(), 0) << "the puzzle leaves no tween behind";
        RemoveTween(-1, false);
        MiniGameTest::TearDown();
    }
    void Load(const std::string& text) {
        WriteLevel("pz", text);
        game_->LoadLevel("pz");
        game_->Start();
    }
    // Lets the deal's glides end.
    void Settle() { Steps(*game_, 70); }
    PieceRecord& PieceFor(int targetX) {
        for (auto& p : game_->pieces)
            if (p->targetX == targetX - 3) return *p;
        ADD_FAILURE() << "no piece for " << targetX;
        return *game_->pieces.front();
    }
    // Takes a tray piece by the middle of what the tray shows of it and
    // drags it until its top-left corner is at (x, y).
    void DragTo(PieceRecord& p, float x, float y) {
        const float gx = std::floor(p.x + p.shownWidth / 2.0f), gy = std::floor(p.y + 40.0f);
        Drag(*game_, gx, gy, gx + (x - p.x), gy + (y - p.y));
    }
    // A right click held as long as a player holds one. Holding repeats
    // the turn every 0.1 s, and a click shorter than that leaves the
    // repeat timer running, so the next short click does nothing.
    void RightClick(float x, float y) {
        const int ix = int(x), iy = int(y);
        Step(*game_, {test::MouseMove(ix, iy), test::ButtonDown(2, ix, iy)});
        Steps(*game_, 7);
        Step(*game_, {test::ButtonUp(2, ix, iy)});
    }
    std::unique_ptr<cPuzzle> game_;
};

TEST_F(Puzzle, DealPacksTheTrayLeftToRightClippedToItsWindow) {
    Load(PuzzleLevel(4, "0 0 200 0 400 0 600 0"));
    ASSERT_EQ(game_->pieces.size(), 4u);
    EXPECT_GT(game_->LiveTweens(), 0) << "the deal glides";
    Settle();
    EXPECT_EQ(game_->LiveTweens(), 0);
    const float lefts[4] = {200, 365, 530, 695};
    for (int i = 0; i < 4; ++i) {
        const PieceRecord& p = *game_->pieces[size_t(i)];
        EXPECT_FLOAT_EQ(p.left, lefts[i]) << i;
        EXPECT_FLOAT_EQ(p.y, kTrayY) << i;
        EXPECT_TRUE(p.inTray && !p.placed);
        EXPECT_FLOAT_EQ(p.TrayScale(), 0.8f);
    }
    const PieceRecord& last = *game_->pieces[3];
    EXPECT_FLOAT_EQ(last.shownWidth, 829.0f - 695.0f) << "cut at the window's right end";
    EXPECT_FLOAT_EQ(last.sprite->w, 134.0f / 0.8f) << "the sprite shows the left part";
    EXPECT_FLOAT_EQ(last.sprite->srcX, 0.0f);
    EXPECT_FALSE(game_->MayMoveRight()) << "the first piece stands inside the window";
    EXPECT_TRUE(game_->MayMoveLeft());

    // Scrolled 25 pixels left by key and wheel, the first piece is cut at
    // the left and shows its right part.
    for (int i = 0; i < 5; ++i) Step(*game_, {test::KeyDown(0x25)});
    Step(*game_, {test::Wheel(5, 500, 300)});
    const PieceRecord& first = *game_->pieces[0];
    EXPECT_FLOAT_EQ(first.left, 175.0f);
    EXPECT_FLOAT_EQ(first.x, 195.0f);
    EXPECT_FLOAT_EQ(first.shownWidth, 140.0f);
    EXPECT_FLOAT_EQ(first.sprite->srcX, 20.0f / 0.8f);
    EXPECT_TRUE(game_->MayMoveRight());
}

TEST_F(Puzzle, DealOrderFollowsTheSeedAndPicturesFollowTheirNumbers) {
    Load(PuzzleLevel(4, "0 0 200 0 400 0 600 0"));
    std::vector<int> order, again;
    for (auto& p : game_->pieces) order.push_back(p->targetX);
    game_->LoadLevel("pz");
    for (auto& p : game_->pieces) again.push_back(p->targetX);
    EXPECT_EQ(order, again) << "the same seed deals the same";
    for (size_t i = 1; i < game_->pieces.size(); ++i)
        EXPECT_GE(game_->pieces[i - 1]->key, game_->pieces[i]->key) << "larger keys first";
}

TEST_F(Puzzle, ScrollLimitsAndAPieceMostlyHiddenCannotBeTaken) {
    Load(PuzzleLevel(4, "0 0 200 0 400 0 600 0"));
    Settle();
    PieceRecord& last = *game_->pieces[3];
    ASSERT_LT(last.shownWidth, 0.9f * 160.0f);
    const float gx = 760, gy = kTrayY + 40;
    Drag(*game_, gx, gy, gx, 300);
    EXPECT_TRUE(last.inTray) << "84 % shown: not taken";
    EXPECT_FLOAT_EQ(last.y, kTrayY);
    for (int i = 0; i < 20; ++i) Step(*game_, {test::KeyDown(0x25)});
    ASSERT_GE(last.shownWidth, 0.9f * 160.0f);
    Drag(*game_, gx, gy, gx, 300);
    EXPECT_FALSE(last.inTray) << "scrolled into view, it comes out";

    // The row may go left until its last piece is cut at the left (and so
    // ends short of 809).
    Settle();
    for (int i = 0; i < 2000 && game_->MayMoveLeft(); ++i) game_->ScrollTray(-1.0f);
    const PieceRecord* tail = nullptr;
    for (auto& p : game_->pieces)
        if (p->inTray) tail = p.get();
    EXPECT_FLOAT_EQ(tail->left, 194.0f);
    EXPECT_TRUE(game_->MayMoveRight());
}

TEST_F(Puzzle, DropsSnapOnlyWithinHalfTheToleranceOfTheirSpot) {
    // ASSUMPTION 15: within 7 pixels, the edge excluded. The tray's rows lie
    // on half pixels, so y lands half a pixel below whole numbers.
    const struct {
        float dx, dy;
        bool snaps;
    } cases[] = {{6, 0.5f, true},  {7, 0.5f, false},  {-6, 0.5f, true}, {-7, 0.5f, false},
                 {0, 6.5f, true},  {0, 7.5f, false},  {0, -6.5f, true}, {0, -7.5f, false}};
    for (const auto& c : cases) {
        Load(PuzzleLevel(3, "100 50 300 50 500 50"));
        Settle();
        PieceRecord& p = PieceFor(100);
        // POINTS (100, 50) on a 755 x 423 picture: (134 + 97, 172 + 50).
        DragTo(p, 231 + c.dx, 222 + c.dy);
        EXPECT_EQ(p.placed, c.snaps) << "off by " << c.dx << ", " << c.dy;
        EXPECT_FALSE(p.inTray);
        if (c.snaps) {
            EXPECT_FLOAT_EQ(p.x, 231.0f);
            EXPECT_FLOAT_EQ(p.y, 222.0f);
        } else {
            EXPECT_FLOAT_EQ(p.x, 231 + c.dx) << "stays where it was dropped";
        }
    }
}

TEST_F(Puzzle, FreePiecesTurnByQuarterTurnsAndSnapOnlyUpright) {
    Load(PuzzleLevel(3, "100 50 300 50 500 50", 15));
    Steps(*game_, 70);  // a full second counted: frames per second known
    PieceRecord& p = PieceFor(100);
    DragTo(p, 400, 300);
    ASSERT_FALSE(p.inTray);
    ASSERT_FALSE(p.placed);
    Click(*game_, 450, 330, 2);  // a quick click: the turn runs on by itself
    int frames = 1;
    while (p.angle != 0.0f && p.angle != 1.5707964f && frames < 100) {
        Step(*game_);
        ++frames;
    }
    EXPECT_FLOAT_EQ(p.angle, 1.5707964f);
    EXPECT_GE(frames, 14) << "about 16 frames at 60 per second";
    EXPECT_LE(frames, 18);

    // Turned, it lies over its spot without snapping.
    const float gx = p.x + 50, gy = p.y + 50;
    Drag(*game_, gx, gy, gx + (231 - p.x), gy + (222 - p.y));
    EXPECT_FALSE(p.placed);
    for (int turn = 0; turn < 3; ++turn) {
        RightClick(p.x + 10, p.y + 10);
        Steps(*game_, 30);
    }
    EXPECT_EQ(p.angle, 0.0f) << "four quarters come round to 0";
    Drag(*game_, p.x + 10, p.y + 10, p.x + 11, p.y + 10);
    Drag(*game_, p.x + 10, p.y + 10, p.x + 9, p.y + 10);
    EXPECT_TRUE(p.placed);
}

TEST_F(Puzzle, LeavingMidGlideTakesThePuzzlesTweensOnly) {
    float foreign = 0.0f;
    AddTween(&foreign, 1.0f, 100.0f, EASE_LINEAR, 0.0f, nullptr, 0.0f);
    Load(PuzzleLevel(4, "0 0 200 0 400 0 600 0"));
    Steps(*game_, 10);
    // Mid-glide, a piece taken out of the tray starts the fix-up and the
    // re-packing behind it.
    DragTo(*game_->pieces[0], 300, 300);
    ASSERT_GT(game_->LiveTweens(), 0);
    // A level with new parts releases the pieces the tweens were writing.
    Load(PuzzleLevel(2, "0 0 300 0"));
    Steps(*game_, 5);
    Load(PuzzleLevel(3, "0 0 200 0 400 0"));
    Steps(*game_, 5);
    ASSERT_GT(game_->LiveTweens(), 0);
    DropFromScene(*game_);
    game_.reset();
    ASSERT_EQ(gTweens.Count(), 1) << "only the foreign tween is left";
    AdvanceTweens(0.5f);
    EXPECT_GT(foreign, 0.0f);
    RemoveTween(0, false);
}

TEST_F(Puzzle, PlacingEveryPieceWinsAndTheFinishedPictureFadesIn) {
    Load(PuzzleLevel(3, "100 50 300 50 500 50"));
    Settle();
    for (int target : {100, 300, 500}) {
        EXPECT_EQ(game_->Result(), GAME_RESULT_PLAYING);
        PieceRecord& p = PieceFor(target);
        for (int i = 0; i < 20 && (p.shownWidth < 150.0f || p.x > 700.0f); ++i) Steps(*game_, 5);
        DragTo(p, float(134 + target - 3), 222);
        ASSERT_TRUE(p.placed) << target;
        EXPECT_FLOAT_EQ(p.highlight, 0.0001f) << "the glow starts from where it was";
        if (target == 500) break;
        Steps(*game_, 32);
        EXPECT_FLOAT_EQ(p.highlight, 255.0f) << "half a second up";
    }
    EXPECT_EQ(game_->Result(), GAME_RESULT_WON);
    EXPECT_FLOAT_EQ(game_->finishedAlpha, 2.0f * kStep) << "from the frame of the last snap";
    const int frames = FramesUntil([&](float) {
        Step(*game_);
        return game_->finishedAlpha >= 1.0f;
    });
    EXPECT_EQ(frames, 29) << "half a second in all";
    Steps(*game_, 150);  // the glows run out
    EXPECT_EQ(game_->LiveTweens(), 0);
}

TEST_F(Puzzle, CountZeroIsWonAtOnceAndZeroSizesCountAsOne) {
    Load(PuzzleLevel(0, ""));
    EXPECT_EQ(game_->Result(), GAME_RESULT_WON);
    Load("LEVEL 1 { COUNT 2 ELEMENTS \"z\" PARTS 0 0 0 0 0 0 50 0 POINTS 1 1 2 2 }\n");
    ASSERT_EQ(game_->pieces.size(), 2u);
    for (auto& p : game_->pieces) {
        EXPECT_GE(p->width, 1);
        EXPECT_EQ(p->height, 1);
        EXPECT_TRUE(std::isfinite(p->TrayScale()));
    }
    Settle();
    EXPECT_EQ(game_->Result(), GAME_RESULT_PLAYING);
}

TEST_F(Puzzle, LeftMidwayTheLevelIsDealtAnewWithTheTimeLeft) {
    Load(PuzzleLevel(3, "100 50 300 50 500 50"));
    Settle();
    DragTo(PieceFor(100), 231, 222);
    ASSERT_TRUE(PieceFor(100).placed);
    gProfile.savedCells[5].gold = 2;
    game_->SaveForResume();
    EXPECT_EQ(gProfile.hasSavedGame, 1);
    EXPECT_EQ(gProfile.savedCells[5].gold, 0) << "the puzzle's board is empty";
    gProfile.timeLeft = 50000.0f;
    game_->LoadLevel("pz");
    EXPECT_EQ(gProfile.timeLeft, 50000.0f);
    for (auto& p : game_->pieces) EXPECT_TRUE(p->inTray && !p->placed);
    gProfile.hasSavedGame = 0;
    game_->LoadLevel("pz");
    EXPECT_EQ(gProfile.timeLeft, 120000.0f);
}

// The frame over a level without pieces: F hides it; the corners are the
// top-left one mirrored, each placed by its own corner.
TEST_F(Puzzle, FrameCornersAndStripFollowTheirTable) {
    Load("LEVEL 1 { COUNT 0 }\n");
    const auto frame = QuadsOf([&] { game_->Draw(); });
    ASSERT_EQ(frame.size(), 17u) << "strip, 4 edges, 8 corners, 2 box edges, 2 arrows";
    Step(*game_, {test::KeyDown(0x46)});
    EXPECT_EQ(QuadsOf([&] { game_->Draw(); }).size(), 0u);
    Step(*game_, {test::KeyDown(0x46)});

    // Wf = 755 + 12 / 2, x0 = 512 - Wf / 2; angleBorder is 24 x 24.
    const float x0 = 512.0f - 761.0f / 2.0f, right = x0 + 761.0f, top = 172.5f, bottom = 595.5f, y0 = 605.5f;
    const struct {
        size_t quad;
        float x1, y1;  // the quad's smaller corner
        bool mirroredX, mirroredY;
    } corners[] = {
        {5, x0 - 3, top - 3, false, false},         {6, right - 21, top - 3, true, false},
        {7, right - 21, bottom - 21, true, true},    {8, x0 - 3, bottom - 21, false, true},
        {9, x0 - 3, y0 - 3, false, false},          {10, right - 21, y0 - 3, true, false},
        {11, right - 21, y0 + 97 - 21, true, true}, {12, x0 - 3, y0 + 97 - 21, false, true},
    };
    for (const auto& c : corners) {
        const QuadRecord& q = frame[c.quad];
        EXPECT_FLOAT_EQ(std::min(q.v[0].x, q.v[2].x), c.x1) << c.quad;
        EXPECT_FLOAT_EQ(std::min(q.v[0].y, q.v[2].y), c.y1) << c.quad;
        EXPECT_FLOAT_EQ(std::fabs(q.v[2].x - q.v[0].x), 24.0f) << c.quad;
        EXPECT_EQ(q.v[0].u > q.v[1].u, c.mirroredX) << c.quad;
        EXPECT_EQ(q.v[0].v > q.v[3].v, c.mirroredY) << c.quad;
    }
    // The strip background spans the picture's width from y0; the arrows
    // stand inside the frame's width.
    EXPECT_FLOAT_EQ(frame[0].v[0].x, 512.0f - 755.0f / 2.0f);
    EXPECT_FLOAT_EQ(frame[0].v[1].x - frame[0].v[0].x, 755.0f);
    EXPECT_FLOAT_EQ(frame[0].v[0].y, y0);
    EXPECT_FLOAT_EQ(frame[15].v[0].x, x0 + 10);
    EXPECT_FLOAT_EQ(frame[16].v[1].x, right - 10);
    EXPECT_FLOAT_EQ(frame[15].v[0].y, y0 + 50 - 30);
}

// E, S and D drop a pearl, a key and a chest into the scene, and only for
// a developer who turned the debug keys on.
TEST_F(Puzzle, DebugKeysDropTreasuresOnlyWhenTurnedOn) {
    Load("LEVEL 1 { COUNT 0 }\n");
    auto count = [this](auto* type) {
        size_t n = 0;
        for (int i = 0; i < Scene().Count(); ++i)
            n += dynamic_cast<decltype(type)>(Scene().Get(i)) ? 1 : 0;
        return n;
    };
    const struct {
        int key;
        std::function<size_t()> dropped;
    } keys[] = {{0x45, [&] { return count(static_cast<HiddenPearlObj*>(nullptr)); }},
                {0x53, [&] { return count(static_cast<KeyObj*>(nullptr)); }},
                {0x44, [&] { return count(static_cast<SundukObj*>(nullptr)); }}};
    for (const bool enabled : {false, true}) {
        if (enabled) setenv("TAVRIL_DEBUG_KEYS", "1", 1);
        for (const auto& k : keys) {
            Step(*game_, {test::KeyDown(k.key)});
            Step(*game_, {test::KeyUp(k.key)});
            EXPECT_EQ(k.dropped(), enabled ? 1u : 0u)
                << "key " << k.key << (enabled ? " with" : " without") << " debug keys";
        }
    }
    unsetenv("TAVRIL_DEBUG_KEYS");
}

}  // namespace
