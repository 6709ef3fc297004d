// Falling-letter messages and the level-start banner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/druxBitmapFont.h"
#include "engine/draw/druxSprite.h"
#include "engine/platform/DRUX_Impl.h"
#include "game/messages/SpriteFall.h"
#include "game/messages/cMessageGo.h"
#include "game/messages/cjMessage.h"
#include "support/GlyphFont.h"
#include "support/ScriptedScene.h"

namespace {

// Lays out messages from a tiny font written for the test, then plays them and the banner frame by
// frame. Show turns a text into one falling object per letter that has a glyph, kept in slots from
// 1 up, and UpdateAll moves them until none is alive and the message turns inactive. The banner
// works apart from that: Start sets it going, Update walks it through its states, and Draw is
// judged by the quads it emits. The sprites declared in the setup script are for the banner.
class Messages : public ScriptedScene {
protected:
    void SetUp() override {
        ScriptedScene::SetUp();
        Write("msg.fnt", test::GlyphFontFile({{'A', {20, 30, 2, 4}}, {'B', {18, 30, 1, 3}}, {' ', {10, 30, 0, 0}},
                                   {'?', {16, 30, 1, 1}}}));
        UseScript("SPRITE go { RECT = 0, 0, 200, 100 HOTSPOT = 100, 50 }\n"
                  "SPRITE attention { RECT = 0, 0, 300, 80 HOTSPOT = 150, 40 }\n");
        font_ = std::make_unique<druxBitmapFont>("msg.fnt");
        message_ = std::make_unique<cjMessage>();
    }
    void TearDown() override {
        // The message goes before the font because Show was handed a bare pointer to it.
        message_.reset();
        font_.reset();
        ScriptedScene::TearDown();
    }
    std::vector<const SpriteFall*> Letters() const {
        std::vector<const SpriteFall*> out;
        // At gives null for a slot without a letter, so finished letters drop out of the result
        // and the rest keep their slot order.
        for (int i = 1; i < cjMessage::kSlots; ++i)
            if (const auto* o = message_->At(i)) out.push_back(static_cast<const SpriteFall*>(o));
        return out;
    }
    std::unique_ptr<druxBitmapFont> font_;
    std::unique_ptr<cjMessage> message_;
};

TEST_F(Messages, LettersAreLaidOutCentredOnTheWidestLine) {
    // "A" takes 2 + 20 + 4 = 26, the blank 10 and "B" 1 + 18 + 3 = 22, so the line is 58 wide and
    // starts at 512 - 29 = 483. The shorter second line starts there too instead of being centred
    // by itself. The first letter stands at 483 + 2 + 11 = 496, and the second line lies 15 lower,
    // the height 30 times the last factor 0.5.
    message_->Show(font_.get(), 512, 400, 0.0f, 3.8f, 0.1f, 1.0f, 0.5f, "A B\nAB");
    const auto letters = Letters();
    ASSERT_EQ(letters.size(), 4u) << "the blank makes no letter";
    // "A B" is 58 wide, so the lines start at 483; a letter stands at the
    // pen plus its advance before and half of its box.
    const struct {
        float x, y, hotX, delay;
    } expected[] = {{496, 400, 11, 0.0f}, {530, 400, 10, 0.1f}, {496, 415, 11, 0.2f}, {520, 415, 10, 0.3f}};
    for (size_t i = 0; i < letters.size(); ++i) {
        EXPECT_FLOAT_EQ(letters[i]->X(), expected[i].x) << "letter " << i;
        EXPECT_FLOAT_EQ(letters[i]->Y(), expected[i].y) << "letter " << i;
        EXPECT_FLOAT_EQ(letters[i]->Glyph().hotX, expected[i].hotX) << "letter " << i;
        EXPECT_FLOAT_EQ(letters[i]->Glyph().hotY, 30.0f) << "stretches about its bottom";
        EXPECT_NEAR(letters[i]->Delay(), expected[i].delay, 1e-6f) << "blanks take no delay";
    }
}

TEST_F(Messages, AByteWithoutAGlyphMakesNoLetterAndTakesTheRoomOfAQuestionMark) {
    message_->Show(font_.get(), 512, 400, 0.0f, 3.8f, 0.1f, 1.0f, 0.5f, "AZB");
    const auto letters = Letters();
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_FLOAT_EQ(letters[0]->X(), 492.0f);  // 66 wide with the '?': from 479
    // The missing glyph moves the pen by 1 + 16 + 1 = 18, so this letter stands at 479 + 26 + 18 +
    // 1 + 10 = 534.
    EXPECT_FLOAT_EQ(letters[1]->X(), 534.0f);
    EXPECT_NEAR(letters[1]->Delay(), 0.1f, 1e-6f);
}

TEST_F(Messages, LettersShowInTurnAndTheMessageEndsWithItsLast) {
    message_->Show(font_.get(), 512, 400, 0.0f, 3.8f, 0.1f, 1.0f, 0.5f, "ABAB");
    ASSERT_TRUE(message_->active);
    std::vector<int> shownAt(4, -1);
    int frame = 0;
    while (message_->active && frame < 600) {
        message_->UpdateAll(kFrame);
        ++frame;
        for (int i = 1; i <= 4; ++i) {
            const auto* o = static_cast<const SpriteFall*>(message_->At(i));
            // The first frame out of the waiting state is kept, with -1 meaning not seen yet. The
            // null check matters because early letters are gone before the last one ends.
            if (o && o->GetState() != SpriteFall::kWaiting && shownAt[size_t(i - 1)] < 0) shownAt[size_t(i - 1)] = frame;
        }
        EXPECT_EQ(message_->active, message_->LiveCount() > 0) << "frame " << frame;
    }
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(shownAt[size_t(i)] * kFrame, 0.1f * i, 1.5f * kFrame) << "letter " << i;
    // The last letter: 0.3 s of waiting, 0.25 s stretching, 0.2 s relaxing,
    // 1 / 3.8 s fading, each a frame or so longer where it overshoots.
    EXPECT_NEAR(frame * kFrame, 0.3f + 0.25f + 0.2f + 1.0f / 3.8f, 5.0f * kFrame);
    EXPECT_EQ(message_->LiveCount(), 0);
}

TEST_F(Messages, MoreThan1023LettersDropTheRest) {
    // With no delay between letters, all that fit are alive at once; 1100 are asked for, so 77 are
    // dropped.
    message_->Show(font_.get(), 512, 400, 0.0f, 3.8f, 0.0f, 0.1f, 0.5f, std::string(1100, 'A').c_str());
    EXPECT_EQ(message_->LiveCount(), 1023);
}

TEST_F(Messages, BannerRunsItsStatesWithOneFrameOfGo) {
    cMessageGo banner;
    EXPECT_TRUE(QuadsOf([&] { banner.Draw(); }).empty()) << "idle";
    banner.Start();
    std::vector<int> states;
    std::vector<int> frames;
    int frame = 0;
    while (frame < 1000) {
        banner.Update(kFrame);
        ++frame;
        // A state is noted with the number of the update that first showed it, so the difference
        // of two neighbouring entries in frames is how long a state lasted.
        if (states.empty() || states.back() != banner.State()) {
            states.push_back(banner.State());
            frames.push_back(frame);
        }
        if (banner.State() == 0) break;
    }
    EXPECT_EQ(states, (std::vector<int>{4, 5, 2, 6, 7, 8, 9, 3, 0}));
    ASSERT_EQ(frames.size(), 9u);
    EXPECT_EQ(frames[3] - frames[2], 1) << "state 2 lasts one update";
    EXPECT_NEAR((frames[1] - frames[0]) * kFrame, 0.75f, 0.1f) << "rising";
    EXPECT_NEAR((frames[2] - frames[1]) * kFrame, 1.0f, 2 * kFrame) << "holding";
    EXPECT_NEAR((frames[7] - frames[3]) * kFrame, 1.45f, 0.1f) << "swing in, wobble, settle, fade";
    EXPECT_LT(banner.AttentionY(), 380.0f);
}

TEST_F(Messages, BannerDrawsAttentionThenThreeGlowsUnderGo) {
    cMessageGo banner;
    banner.Start();
    while (banner.State() != 7) banner.Update(kFrame);
    const auto quads = QuadsOf([&] { banner.Draw(); });
    ASSERT_EQ(quads.size(), 5u) << "attention, three glows, go (no bubbles without their file)";
    EXPECT_EQ(quads[1].blend & DRUX_BLENDBIT_ALPHABLEND, 0) << "the glows add";
    // Quads are listed in drawing order, so the narrower glows land on top of the wider ones and
    // "go" covers them all.
    EXPECT_GT(QuadWidth(quads[1]), QuadWidth(quads[3])) << "widest glow first";
    EXPECT_EQ(quads[4].v[0].colour, 0xFFFFFFFFu) << "go fully shown while it wobbles";
}

}  // namespace
