// Typing into the name entry through the real key events, with the game's
// own "sevilla_decor" font, and the label's text limits.
#include <gtest/gtest.h>

#include <string>

#include "engine/draw/druxAnimation.h"
#include "engine/draw/druxBitmapFont.h"
#include "engine/gui/GUIEdit.h"
#include "engine/gui/GUIText2.h"
#include "engine/gui/druxGUIMgr.h"
#include "engine/resources/druxResMgr.h"
#include "support/DrawnQuads.h"
#include "support/GeneratedContent.h"

namespace {

constexpr int kBackspace = 8;

class TextEntry : public GeneratedContent {
protected:
    void SetUp() override {
        GeneratedContent::SetUp();
        font = gResMgr->FontByName("sevilla_decor");
        ASSERT_NE(font, nullptr);
        font->scale = 0.85f;
        // Unlike the application's, this window stands on the screen from the start, so it takes
        // typing without being opened. Window and edit are handed to mgr; the pointers here are
        // only for the tests.
        window = new GUIWindow(4145, 512, 400, 341, 199);
        mgr.AddWidget(window);
        edit = new GUIEdit(4146, 50, 69, 230, font, window, gResMgr->AnimationByName("guiEdCursor"), "", 0.85f);
        mgr.AddWidget(edit);
    }
    // One key press per frame, as a player types.
    void Type(int vk, int character) {
        Frame({test::KeyDown(vk, character)}, [&] { mgr.ProcessFrame(0.016f); });
        Frame({test::KeyUp(vk, character)}, [&] { mgr.ProcessFrame(0.016f); });
    }
    void Type(const std::string& cp1251) {
        // unsigned char keeps code page letters positive: \xC6 is passed as 198, not -58. Small
        // Latin letters get the key of their capital, so 'm' gives 109 - 32 = 77.
        for (unsigned char c : cp1251) Type(c >= 'a' && c <= 'z' ? c - 32 : c, c);
    }

    druxBitmapFont* font = nullptr;
    druxGUIMgr mgr;
    GUIWindow* window = nullptr;
    GUIEdit* edit = nullptr;
};

TEST_F(TextEntry, TakesCodePageLettersAndBackspace) {
    Type("Tom \xC6\xF3\xEA");  // "Жук" in code page 1251
    EXPECT_EQ(std::string(edit->GetText()), "Tom \xC6\xF3\xEA");
    EXPECT_EQ(edit->caretPosition, 7u);
    Type(kBackspace, kBackspace);
    // The key code alone is enough to delete, even when no character comes with it. The two
    // presses take the seven characters to five.
    Type(kBackspace, 0);
    EXPECT_EQ(std::string(edit->GetText()), "Tom \xC6");
    // Eight presses on five characters, so the last three find the text empty.
    for (int i = 0; i < 8; ++i) Type(kBackspace, kBackspace);
    EXPECT_EQ(std::string(edit->GetText()), "");
    EXPECT_EQ(edit->caretPosition, 0u) << "backspace at the start does nothing";
}

TEST_F(TextEntry, RefusesControlCharactersAndWhatOneByteCannotHold) {
    const struct {
        int vk, character;
        const char* name;
    } refused[] = {{9, 9, "Tab"},          {27, 27, "Escape"},     {13, 13, "Enter"},
                   {13, 10, "line feed"},  {46, 127, "Delete"},    {16, 0, "Shift"},
                   {0, 0x416, "a character beyond one byte"}, {'A', 1, "Ctrl+A"}};
    Type("ab");
    for (const auto& r : refused) {
        Type(r.vk, r.character);
        EXPECT_EQ(std::string(edit->GetText()), "ab") << r.name;
    }
    // Read as a signed char 0xFF would be -1, so this catches a range check that takes the upper
    // half of the code page for control characters.
    Type(0, 0xFF);  // the last byte of the code page prints: "я"
    EXPECT_EQ(std::string(edit->GetText()), "ab\xFF");
}

TEST_F(TextEntry, NeverGrowsWiderThan170PixelsAtTheFontsScale) {
    std::string before;
    for (int i = 0; i < 40; ++i) {
        // Copied ahead of each press, so after the loop it holds the text from just before the
        // last one; equality then shows that this press was refused.
        before = edit->GetText();
        Type('W', 'W');
        EXPECT_LE(font->TextWidth(edit->GetText(), true), GUIEdit::kMaxWidth);
    }
    EXPECT_GT(before.size(), 3u);
    EXPECT_EQ(std::string(edit->GetText()), before) << "full: a further letter changes nothing";
    EXPECT_EQ(edit->caretPosition, before.size());
    EXPECT_GT(font->TextWidth((before + "W").c_str(), true), GUIEdit::kMaxWidth);
}

TEST_F(TextEntry, HoldsAtMost63CharactersHoweverNarrowTheFont) {
    font->scale = 0.02f;  // 70 letters fit in 170 pixels
    // Seventy presses against a limit of 63: the scale set above keeps the width limit from being
    // reached first.
    for (int i = 0; i < 70; ++i) Type('I', 'i');
    EXPECT_EQ(std::string(edit->GetText()), std::string(63, 'i'));
    edit->SetText(std::string(100, 'x').c_str());
    EXPECT_EQ(std::string(edit->GetText()), std::string(63, 'x'));
    EXPECT_EQ(edit->caretPosition, 63u);
    // Null empties the edit, while GUIText2 keeps its text when given null.
    edit->SetText(nullptr);
    EXPECT_EQ(std::string(edit->GetText()), "");
}

TEST_F(TextEntry, TypesOnlyWhileItsWindowIsVisibleAndItsTextDoesNotFade) {
    window->PlaceAt(512, -650);
    Type("abc");
    EXPECT_EQ(std::string(edit->GetText()), "") << "waiting above the screen";

    window->StartMotion(517, 400, WINDOW_MOTION_DROP, 0.4f, 0.4f);
    Type("abc");  // typing goes on while the window drops in
    // Exactly three letters must be there: those typed while the window waited were dropped, not
    // kept for later.
    EXPECT_EQ(std::string(edit->GetText()), "abc");
    // Three letters took six frames of 0.016 s, 0.096 s in all, and the drop needs about a third
    // of a second to become opaque. Without this the colour check below would prove nothing.
    ASSERT_LT(window->alpha, 1.0f);
    const auto quads = test::DrawnQuads(drux(), backend(), [&] { edit->Draw(); });
    ASSERT_EQ(quads.size(), 4u) << "three letters and the caret";
    for (const QuadRecord& q : quads) EXPECT_EQ(q.v[0].colour >> 24, 0xFFu) << "text and caret take the window's colour field";
    // The caret stands after the centred text.
    EXPECT_GT(quads[3].v[0].x, quads[2].v[0].x);
}

TEST(TextLabel, KeepsAtMost255CharactersAndIgnoresNull) {
    test::HeadlessPlatform platform;
    GUIText2 label(4129, nullptr, nullptr, 125, 43, 0.85f, 0.5f, std::string(300, 'n').c_str(), FONT_ALIGN_CENTRE,
                   true);
    EXPECT_EQ(std::string(label.GetText()), std::string(255, 'n'));
    // Null leaves the text as it was, so the length is still 255 of the 300 given; the shorter
    // text then replaces all of it.
    label.SetText(nullptr);
    EXPECT_EQ(std::string(label.GetText()).size(), 255u);
    label.SetText("Ann");
    EXPECT_STREQ(label.GetText(), "Ann");
    EXPECT_EQ(label.halfWidth, 0.0f) << "an unsized label measures as nothing";
}

}  // namespace
