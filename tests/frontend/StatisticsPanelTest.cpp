// The statistics panel and its records table on the generated content:
// the reveal sequence, the buttons, the badges shown for each level.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/draw/druxPsiSystem.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/druxResMgr.h"
#include "frontend/cAchieve.h"
#include "frontend/cHiScore.h"
#include "game/Button.h"
#include "support/DrawnQuads.h"
#include "support/GeneratedContent.h"

namespace {

// Exercises the statistics panel on its own, without the whole game: time passes in fixed steps of
// a sixtieth of a second through Update, input comes in through single engine frames, and the
// result is read from the panel's state and from the quads it draws. Drawing matters for input as
// well, because it places the buttons; a click therefore needs a draw before it. The records table
// belongs to the panel and is updated and drawn through it.
constexpr float kFrame = 1.0f / 60.0f;

class StatisticsPanel : public GeneratedContent {
protected:
    void SetUp() override {
        GeneratedContent::SetUp();
        // Created after the content is set up and destroyed before it is torn down, so the panel
        // lives entirely within the life of the sprites it draws.
        panel = std::make_unique<cAchieve>();
    }
    void TearDown() override {
        panel.reset();
        GeneratedContent::TearDown();
    }
    // Frames of the panel's update until it reaches the state; the seconds taken.
    float RunUntil(int state, float limit = 10.0f) {
        // A state that isn't reached ends the loop at the limit, after about 600 updates for 10
        // seconds, instead of hanging the test. A state already reached gives 0.
        float t = 0.0f;
        while (panel->state != state && t < limit) {
            panel->Update(kFrame);
            t += kFrame;
        }
        return t;
    }
    // One frame with these events, the panel updated and drawn in it.
    void PanelFrame(std::initializer_list<sys::Event> events) {
        // The update runs inside the frame, where its events can be seen; the draw after it puts
        // the buttons where the next frame will look for them.
        Frame(events, [&] { panel->Update(kFrame); });
        Quads();
    }
    void Click(const Button& b) {
        // The position is read once, so all three mouse events hit the same point. Press and
        // release come in separate frames, and a last one without events lets the panel react.
        const int x = int(b.x), y = int(b.y);
        PanelFrame({test::MouseMove(x, y)});
        PanelFrame({test::ButtonDown(1, x, y)});
        PanelFrame({test::ButtonUp(1, x, y)});
        PanelFrame({});
    }
    std::vector<QuadRecord> Quads() { return test::DrawnQuads(drux(), backend(), [&] { panel->Draw(); }); }
    // Whether a quad shows that named sprite's pixels.
    static bool Shows(const std::vector<QuadRecord>& quads, const char* name) {
        // Sprites can share one texture, so the texture alone doesn't identify them: the
        // coordinates of two corners are compared too. The tolerance of 0.0001 is well under a
        // pixel, which is about 0.001 on a texture 1024 wide.
        const druxSprite* s = gResMgr->SpriteByName(name);
        if (!s) return false;
        for (const QuadRecord& q : quads)
            if (q.texture == s->quad.texture && std::abs(q.v[0].u - s->quad.v[0].u) < 1e-4f &&
                std::abs(q.v[0].v - s->quad.v[0].v) < 1e-4f && std::abs(q.v[2].u - s->quad.v[2].u) < 1e-4f)
                return true;
        return false;
    }
    std::unique_ptr<cAchieve> panel;
};

TEST_F(StatisticsPanel, RevealsEachItemHalfASecondApartThenShowsItsButtons) {
    panel->SetBadgeLevels(0, 0, 0, 0);
    panel->Open();
    const float opening = RunUntil(cAchieve::kFirstReveal);
    // About 17 frames at this step; the tolerance allows three either way.
    EXPECT_NEAR(opening, 0.29f, 0.05f);
    EXPECT_NEAR(panel->motion.y, 370.0f, 15.0f) << "grown down from y 100";
    EXPECT_FALSE(panel->Sparks().Stopped());
    float t = 0.0f;
    // Starts at zero, so an item whose reveal is never noted fails the time check below.
    float revealedAt[cAchieve::kRevealed] = {};
    bool buttonsBefore = false;
    while (panel->state != cAchieve::kOpen && t < 10.0f) {
        // The reveal states follow one another, so the distance from the first is the index of the
        // item now due. It is taken before the update: when the state has moved on afterwards,
        // that item has just been revealed.
        const int item = panel->state - cAchieve::kFirstReveal;
        if (item == 3) buttonsBefore = buttonsBefore || Shows(Quads(), "guiButtonOk1");
        panel->Update(kFrame);
        t += kFrame;
        if (panel->state - cAchieve::kFirstReveal != item && item < cAchieve::kRevealed) revealedAt[item] = t;
    }
    // The delay adds up from item to item, so the tolerance grows too: item 2 is due at 1.5
    // seconds, within 3 frames and 0.01, or 0.06.
    for (int i = 0; i < cAchieve::kRevealed; ++i) {
        // Half a second each, less than a frame more: the timer must pass its mark.
        EXPECT_NEAR(revealedAt[i], 0.5f * float(i + 1), kFrame * float(i + 1) + 0.01f) << "item " << i;
        EXPECT_TRUE(panel->revealed[size_t(i)]) << i;
    }
    EXPECT_FALSE(buttonsBefore) << "no buttons while revealing";
    // The sparks accompany the reveals and must end with them.
    EXPECT_TRUE(panel->Sparks().Stopped());
    const std::vector<QuadRecord> open = Quads();
    EXPECT_TRUE(Shows(open, "guiButtonOk1"));
    EXPECT_TRUE(Shows(open, "guiButtonDetails1"));
}

TEST_F(StatisticsPanel, BadgesShowTheirLevelOverTheGrayOne) {
    // The levels go to dolphin, seahorse, seastar and turtle in this order: 0 leaves the gray
    // badge alone, 2 adds silver and 3 gold.
    panel->SetBadgeLevels(0, 2, 3, 7);  // 7: out of range, shown as gold
    panel->Open();
    // Drawn before any update, as the picture with nothing revealed yet.
    const std::vector<QuadRecord> closed = Quads();
    RunUntil(cAchieve::kOpen);
    const std::vector<QuadRecord> quads = Quads();
    for (const char* gray : {"DolphinGray", "SeahorseGray", "SeastarGray", "TurtleGray"})
        EXPECT_TRUE(Shows(quads, gray)) << gray;
    EXPECT_FALSE(Shows(quads, "DolphinBronze"));
    EXPECT_TRUE(Shows(quads, "SeahorseSilver"));
    // Only the badge of the level reached is drawn, not the ones above it.
    EXPECT_FALSE(Shows(quads, "SeahorseGold"));
    EXPECT_TRUE(Shows(quads, "SeastarGold"));
    EXPECT_TRUE(Shows(quads, "TurtleGold"));
    for (const char* cup : {"CupBronze", "CupSilver", "CupGold"}) {
        EXPECT_TRUE(Shows(quads, cup)) << cup;
        EXPECT_FALSE(Shows(closed, cup)) << cup << " before its reveal";
    }
}

TEST_F(StatisticsPanel, DetailsShowsTheRecordsTableAndOkClosesThePanel) {
    panel->Open();
    RunUntil(cAchieve::kOpen);
    Quads();  // places the buttons
    Click(panel->DetailsButton());
    ASSERT_EQ(panel->state, cAchieve::kRecordsShown);
    cHiScore& records = panel->Records();
    // The table needs some frames to open; 40 of them, two thirds of a second, are the most it may
    // take.
    for (int i = 0; i < 40 && records.state != cHiScore::kOpen; ++i) PanelFrame({});
    ASSERT_EQ(records.state, cHiScore::kOpen);
    Click(records.TabButton(3));
    EXPECT_EQ(records.tab, 3);
    Click(records.OkButton());
    for (int i = 0; i < 40 && panel->state != cAchieve::kOpen; ++i) PanelFrame({});
    // Closing the table must lead back to the open panel, not close both.
    EXPECT_TRUE(records.IsClosed());
    EXPECT_EQ(panel->state, cAchieve::kOpen) << "back on the statistics";
    Click(panel->OkButton());
    for (int i = 0; i < 40 && !panel->IsClosed(); ++i) PanelFrame({});
    EXPECT_TRUE(panel->IsClosed());
    // The tab is kept for the next opening; the reveals start again.
    panel->Open();
    EXPECT_FALSE(panel->revealed[0]);
    // The reference is still good because the table is part of the panel, which was closed and
    // opened again but not rebuilt.
    EXPECT_EQ(records.tab, 3);
}

}  // namespace
