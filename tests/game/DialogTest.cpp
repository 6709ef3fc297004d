// The speech balloon with the generated balloon (its size and hot spot
// from the generator's room for its text) and buttons: its states, timers on the virtual clock, each
// kind's buttons and where everything is drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/draw/druxAnimation.h"
#include "engine/draw/druxBitmapFont.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/druxResMgr.h"
#include "game/Dialog.h"
#include "support/DrawnQuads.h"
#include "support/GeneratedContent.h"
#include "tools/contentgen/content/TextRoom.h"

namespace {

// One frame at 60 a second. It drives the opening and closing, while the 5000 ms limits follow the
// backend's clock, which the tests move separately.
constexpr float kDt = 1.0f / 60.0f;

// Holds one balloon on the generated content. Tests show it, run updates by hand and then read its
// state or the quads it draws; several set the appear factor themselves to skip the opening.
class Balloon : public GeneratedContent {
protected:
    void SetUp() override {
        GeneratedContent::SetUp();
        balloon = std::make_unique<Dialog>();  // with the content's font and pictures
    }
    void TearDown() override {
        // The balloon draws with the content's font and pictures, so it goes first.
        balloon.reset();
        GeneratedContent::TearDown();
    }
    // Updates with the clock standing still until the balloon is open.
    float OpenIt() {
        // The limit of 1 second ends the loop if the balloon never opens, so a fault fails a check
        // instead of hanging the run. The time returned is the sum of the frame steps.
        float t = 0;
        while (balloon->state == DIALOG_STATE_OPENING && t < 1) {
            balloon->Update(kDt);
            t += kDt;
        }
        return t;
    }
    // Draws at full alpha, so any fading in the recorded colours comes from the balloon's own
    // appear factor.
    std::vector<QuadRecord> Drawn() { return test::DrawnQuads(drux(), backend(), [&] { balloon->Draw(1.0f); }); }
    std::unique_ptr<Dialog> balloon;
};

// The centre is x 512, which itself counts as not mirrored. Near it the shown point lies 20 px
// further right, as 530 becomes 550 and 480 becomes 500, while 300 and 700 stay. The anchor is in
// unscaled balloon units and changes sign with the side.
TEST_F(Balloon, MirrorsRightOfTheCentreAndMovesAwayFromIt) {
    const struct {
        float x;
        bool mirrored;
        float anchorX, shownX;
    } cases[] = {{700, true, 320, 700}, {530, true, 320, 550}, {512, false, -285, 532},
                 {480, false, -285, 500}, {300, false, -285, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        // The same balloon is shown again for every case, mirrored ones first, so a flip left over
        // from the last Show would be noticed.
        balloon->Show(c.x, 500, DIALOG_NEXT, 1, 0.7f, "Hello");
        EXPECT_EQ(balloon->mirrored, c.mirrored);
        EXPECT_EQ(balloon->anchorX, c.anchorX);
        EXPECT_EQ(balloon->x, c.shownX);
        EXPECT_EQ(balloon->balloon->hotX, 0.0f) << "the hot spot stays unmirrored";
        EXPECT_FLOAT_EQ(balloon->hotX, c.mirrored ? contentgen::room::kBalloonW * 0.7f : 0.0f);
        EXPECT_EQ(balloon->balloon->flipX, c.mirrored);
    }
}

// At 60 frames a second the opening takes 10 steps. The closing takes 7.5, which whole frames
// round up to 8, or 0.133 s against 0.125 s; the tolerance of one and a half frames covers that.
TEST_F(Balloon, OpensInASixthOfASecondAndClosesInAnEighth) {
    std::string text = "Welcome";
    balloon->Show(300, 500, DIALOG_CLOSE, 1, 0.7f, text.c_str());
    // A balloon that only kept the caller's pointer would no longer find the first word.
    text = "changed";
    EXPECT_EQ(balloon->state, DIALOG_STATE_OPENING);
    EXPECT_EQ(balloon->appear, 0.0f);
    EXPECT_NEAR(OpenIt(), 1.0f / 6, 1.5f * kDt);
    EXPECT_EQ(balloon->appear, 1.0f);
    // About 1.7 seconds of frame time, far more than the opening needs.
    for (int i = 0; i < 100; ++i) balloon->Update(kDt);
    EXPECT_EQ(balloon->state, DIALOG_STATE_OPEN) << "a close kind waits for its owner";
    balloon->Close();
    float t = 0;
    while (balloon->state != DIALOG_STATE_HIDDEN && t < 1) {
        balloon->Update(kDt);
        t += kDt;
    }
    EXPECT_NEAR(t, 1.0f / 8, 1.5f * kDt);
    EXPECT_EQ(balloon->text, "Welcome") << "the text is the balloon's own copy";
    EXPECT_TRUE(Drawn().empty()) << "hidden: nothing drawn";
}

// The limit is exclusive: at exactly 5000 ms nothing happens, and 1 ms later the text kind starts
// to close while the OK kind gives its first answer and stays open.
TEST_F(Balloon, TextKindClosesAndOkKindAnswersByItself5000MsAfterShow) {
    for (const int kind : {DIALOG_TEXT, DIALOG_OK}) {
        SCOPED_TRACE(kind);
        balloon->Show(300, 500, kind, 1, 0.7f, "Wait");
        OpenIt();
        // OpenIt leaves the clock alone, so the time since Show is exactly this step.
        backend().AdvanceClock(5000);
        balloon->Update(kDt);
        EXPECT_EQ(balloon->state, DIALOG_STATE_OPEN);
        EXPECT_EQ(balloon->Result(), DIALOG_RESULT_NONE);
        backend().AdvanceClock(1);
        balloon->Update(kDt);
        if (kind == DIALOG_TEXT) {
            EXPECT_EQ(balloon->state, DIALOG_STATE_CLOSING);
        } else {
            EXPECT_EQ(balloon->Result(), DIALOG_RESULT_FIRST);
            // Reading a result clears it, so the second answer must come from this new update.
            balloon->Update(kDt);
            EXPECT_EQ(balloon->Result(), DIALOG_RESULT_FIRST) << "in every update from then on";
            EXPECT_EQ(balloon->state, DIALOG_STATE_OPEN);
        }
        balloon->Hide();
    }
}

// The press at (50, 50) is away from the balloon, which shows that a hint closes on a press
// anywhere. The first press comes within two of the ten opening frames and must be ignored.
TEST_F(Balloon, HintClosesOnAPressOnceOpenOrAfter5000Ms) {
    balloon->Show(300, 500, DIALOG_HINT, 1, 0.7f, "Match three");
    Frame({test::ButtonDown(1, 50, 50)}, [&] { balloon->Update(kDt); });
    Frame({test::ButtonUp(1, 50, 50)}, [&] { balloon->Update(kDt); });
    EXPECT_EQ(balloon->state, DIALOG_STATE_OPENING) << "a press while opening does nothing";
    OpenIt();
    Frame({test::ButtonDown(1, 50, 50)}, [&] { balloon->Update(kDt); });
    EXPECT_EQ(balloon->state, DIALOG_STATE_CLOSING);
    // Lets the mouse button go without updating the balloon, so the next one does not start with
    // it held.
    Frame({test::ButtonUp(1, 50, 50)}, [&] {});

    // The skip and next kind has the same time limit, although it also has buttons.
    for (const int kind : {DIALOG_HINT, DIALOG_SKIP_NEXT}) {
        balloon->Show(300, 500, kind, 1, 0.7f, "Match three");
        OpenIt();
        backend().AdvanceClock(5000);
        balloon->Update(kDt);
        EXPECT_EQ(balloon->state, DIALOG_STATE_OPEN) << kind;
        backend().AdvanceClock(1);
        balloon->Update(kDt);
        EXPECT_EQ(balloon->state, DIALOG_STATE_CLOSING) << kind;
    }
}

// A button's centre is x - (anchor + offset) * scale, with the offset subtracted for the second
// one. For yes and no at x 300 that gives 300 + 240 * 0.7 = 468 and 300 + 330 * 0.7 = 531, so the
// first stands on the left.
TEST_F(Balloon, EachKindShowsItsButtonsAtTheAnchor) {
    const float s = 0.7f;
    const struct {
        int kind;
        const char* first;
        const char* second;
        float offset;
    } kinds[] = {
        {DIALOG_TEXT, nullptr, nullptr, 0},
        {DIALOG_OK, "guiButtonOk1", nullptr, 0},
        {DIALOG_NEXT, "guiButtonNext1", nullptr, 0},
        {DIALOG_YES_NO, "guiButtonYes1", "guiButtonNo1", 45},
        {DIALOG_CLOSE, "guiButtonClose1", nullptr, 0},
        {DIALOG_HINT, nullptr, nullptr, 0},
        {DIALOG_TIMED_UNTIMED, "guiButtonTimed1", "guiButtonUntimed1", 65},
        {DIALOG_SKIP_NEXT, "guiButtonSkipTutorN", "guiButtonNext1", 65},
        {9, nullptr, nullptr, 0},  // unknown: the text alone
    };
    const TextureHandle balloonTexture = gResMgr->SpriteByName("guiDialog")->Texture();
    for (const float x : {300.0f, 700.0f}) {
        for (const auto& k : kinds) {
            SCOPED_TRACE(std::to_string(k.kind) + " at " + std::to_string(int(x)));
            balloon->Show(x, 500, k.kind, 1, s, "Hi");
            OpenIt();
            const auto quads = Drawn();
            ASSERT_FALSE(quads.empty());
            EXPECT_EQ(quads[0].texture, balloonTexture) << "the balloon first";
            // A mirrored balloon ends at its point and an unmirrored one starts there, so only the
            // mirrored one is moved left by its scaled width.
            const float left = balloon->mirrored ? x - contentgen::room::kBalloonW * s : x;
            EXPECT_FLOAT_EQ(quads[0].v[0].x, left) << "its tail at the point, the body toward the screen's middle";
            EXPECT_FLOAT_EQ(quads[0].v[0].y, 500 - contentgen::room::kBalloonHotY * s);
            int shown = 0;
            // Buttons are recognised by texture alone, so the two pictures of a kind must not
            // share one, or each quad would count twice.
            for (const QuadRecord& q : quads)
                for (const char* name : {k.first, k.second})
                    if (name && q.texture == gResMgr->SpriteByName(name)->Texture()) ++shown;
            EXPECT_EQ(shown, (k.first != nullptr) + (k.second != nullptr));
            // Kinds without buttons have no positions to check.
            if (!k.first) continue;
            const float ax = balloon->anchorX;
            EXPECT_FLOAT_EQ(balloon->first.x, x - (ax + k.offset) * s);
            EXPECT_FLOAT_EQ(balloon->first.y, 500 - 5 * s);
            EXPECT_FLOAT_EQ(balloon->first.scale, s);
            if (k.second) {
                EXPECT_FLOAT_EQ(balloon->second.x, x - (ax - k.offset) * s);
            }
        }
    }
}

TEST_F(Balloon, ClickOnTheSecondButtonAnswersOnce) {
    balloon->Show(300, 500, DIALOG_YES_NO, 1, 0.7f, "Continue?");
    OpenIt();
    Drawn();  // places the buttons
    // Read only after the draw, since drawing sets the positions. Mouse events take whole pixels,
    // and the fraction cut off is far too small to leave the button.
    const int nx = int(balloon->second.x), ny = int(balloon->second.y);
    Frame({test::MouseMove(nx, ny)}, [&] { balloon->Update(kDt); });
    Frame({test::ButtonDown(1, nx, ny)}, [&] { balloon->Update(kDt); });
    Frame({test::ButtonUp(1, nx, ny)}, [&] { balloon->Update(kDt); });
    EXPECT_EQ(balloon->Result(), DIALOG_RESULT_SECOND);
    // The first call took the answer, so a second one finds none without any update between them.
    EXPECT_EQ(balloon->Result(), DIALOG_RESULT_NONE);
}

// The text scale (0.8) and the balloon scale (0.7) differ, so a mix-up of the two changes the
// expected numbers.
TEST_F(Balloon, FadesWithItsAppearFactorAndPlacesItsText) {
    druxBitmapFont* font = gResMgr->FontByName("sevilla_decor");
    ASSERT_NE(font, nullptr);
    const float s = 0.7f;
    balloon->Show(300, 500, DIALOG_TEXT, 0.8f, s, "A");
    // No update follows, so the balloon stays half open for the draw.
    balloon->appear = 0.5f;
    auto quads = Drawn();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].v[0].colour, 0x7FFFFFFFu);
    EXPECT_EQ(quads[1].v[0].colour, 0x7FFFFFFFu) << "the text fades too";
    // Text at X + (hx + 95) A S, Y - (hy - 10 S) A S, at scale T A.
    EXPECT_FLOAT_EQ(quads[1].v[0].x, 300 + 95 * 0.5f * s + font->before[int('A')] * 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(quads[1].v[0].y, 500 - (contentgen::room::kBalloonHotY - 10 * s) * 0.5f * s);
    EXPECT_FLOAT_EQ(font->scale, 0.4f);

    balloon->Show(700, 500, DIALOG_TEXT, 1, s, "A");
    balloon->appear = 1;
    quads = Drawn();
    ASSERT_EQ(quads.size(), 2u);
    // The text starts 40 * 0.7 = 28 px right of the balloon's left edge, which lies a full scaled
    // width left of the point.
    EXPECT_FLOAT_EQ(quads[1].v[0].x, 700 - (contentgen::room::kBalloonW * s - 40 * s) + font->before[int('A')]) << "mirrored";
}

TEST_F(Balloon, ItemListSpacesItsCountsThirtyPixelsApartAboutTheAnchor) {
    druxBitmapFont* font = gResMgr->FontByName("sevilla_decor");
    int counts[Dialog::kItemKinds] = {};
    counts[5] = 3;
    counts[9] = 7;
    const float s = 0.5f;
    balloon->ShowItemList(300, 500, 1, s, "Build", counts);
    balloon->appear = 1;
    const auto quads = Drawn();
    // The balloon, the title's five letters, the two counts; no buttons.
    ASSERT_EQ(quads.size(), 1u + 5u + 2u);
    const float anchor = 300 + 285 * s;
    const struct {
        size_t quad;
        char digit;
        float centre;
    } digits[] = {{6, '3', anchor - 30}, {7, '7', anchor}};
    for (const auto& d : digits) {
        const char text[2] = {d.digit, 0};
        // A count is centred by its text width, and its quad starts after the digit's own lead.
        const float expected = d.centre - font->TextWidth(text, false) / 2 + font->before[uint8_t(d.digit)];
        EXPECT_FLOAT_EQ(quads[d.quad].v[0].x, expected) << d.digit;
        EXPECT_FLOAT_EQ(quads[d.quad].v[0].y, 500 - 5 * s);
    }
    EXPECT_EQ(balloon->kind, DIALOG_ITEM_LIST);
    EXPECT_EQ(balloon->Result(), DIALOG_RESULT_NONE);
}

TEST_F(Balloon, ItemListWithIconsDrawsEachKindsPieceAboveItsCount) {
    // Replaces the fixture's balloon, which draws counts without icons.
    balloon = std::make_unique<Dialog>(true);  // the build panel's balloon
    int counts[Dialog::kItemKinds] = {};
    counts[5] = 3;  // coins
    counts[9] = 7;  // stars
    const float s = 0.5f;
    balloon->ShowItemList(300, 500, 1, s, "Build", counts);
    balloon->appear = 1;
    const auto quads = Drawn();
    // The balloon, the title's five letters, then each kind's icon and count.
    ASSERT_EQ(quads.size(), 1u + 5u + 4u);
    const float anchor = 300 + 285 * s;
    const struct {
        size_t quad;
        const char* animation;
        float x;
    } icons[] = {{6, "aniMonet", anchor - 30}, {8, "aniStar", anchor}};
    // Icons and counts alternate: quads 6 and 8 are icons, 7 and 9 their counts. The count line is
    // at 500 - 2.5 = 497.5, which puts the hot spots of the icons at 482.5.
    for (const auto& icon : icons) {
        SCOPED_TRACE(icon.animation);
        const druxAnimation* shared = gResMgr->AnimationByName(icon.animation);
        ASSERT_NE(shared, nullptr);
        const QuadRecord& q = quads[icon.quad];
        EXPECT_EQ(q.texture, shared->Texture());
        // About the piece's hot spot at half size, 15 px above its count.
        EXPECT_FLOAT_EQ(q.v[0].x, icon.x - shared->hotX * 0.5f);
        EXPECT_FLOAT_EQ(q.v[0].y, 500 - 5 * s - 15 - shared->hotY * 0.5f);
        EXPECT_FLOAT_EQ(q.v[2].x - q.v[0].x, shared->w * 0.5f);
        EXPECT_FLOAT_EQ(q.v[2].y - q.v[0].y, shared->h * 0.5f);
        EXPECT_NE(quads[icon.quad + 1].texture, shared->Texture()) << "its count follows it";
    }

    // Every other kind has its icon; the wildcard's slot and the crab show none.
    for (int kind = 0; kind < Dialog::kItemKinds; ++kind) {
        SCOPED_TRACE(kind);
        int one[Dialog::kItemKinds] = {};
        one[kind] = 1;
        balloon->ShowItemList(300, 500, 1, s, "", one);
        balloon->appear = 1;
        // Kinds 0, 1 and 3 draw only their count. With an empty title that makes 2 quads, the
        // balloon and the count, against 3 for a kind with an icon.
        const bool shown = kind >= 2 && kind != 3;
        EXPECT_EQ(Drawn().size(), 1u + (shown ? 1u : 0u) + 1u);
    }
}

}  // namespace
