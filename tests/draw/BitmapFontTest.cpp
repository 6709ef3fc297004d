// Bitmap fonts read from glyph files the generator writes: measuring,
// alignment, line feeds, missing glyphs and bytes above 0x7F. Each glyph
// sprite keeps the corners it was last drawn with, which shows where
// DrawString put it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/draw/druxBitmapFont.h"
#include "engine/draw/druxSprite.h"
#include "engine/platform/c_DRUX.h"
#include "tools/contentgen/BitmapFontFile.h"

namespace {

// Each test gets a new folder with f.fnt in it, mounted on the platform, so fonts are opened by
// bare file name. Tests can save more files later, since the folder stays mounted until the
// destructor.
class BitmapFont : public ::testing::Test {
protected:
    BitmapFont() : drux_(AcquireDrux(1)) {
        // mkdtemp writes the real name over the six X's, so it needs a writable string and not a
        // literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "tavril-font-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        drux_->MountSource(root_.string().c_str(), false);
        // a: 10 wide, 1 before, 2 after; b: 20 wide; '?': 6 wide; CR has a
        // glyph (4 wide); 0xC0: 8 wide; 'A' has none.
        glyphs_['a'] = {0, 0, 10, 12, 1, 2};
        // The fields are x, y, width, height, space before and space after. At 16 pixels b is the
        // tallest glyph and so sets the line height of the font.
        glyphs_['b'] = {10, 0, 20, 16, 0, 0};
        glyphs_['?'] = {30, 0, 6, 12, 0, 0};
        glyphs_['\r'] = {40, 0, 4, 12, 0, 0};
        glyphs_[0xC0] = {50, 0, 8, 12, 0, 1};
        // No page picture is saved beside the glyph file. Measuring and placing glyphs work
        // without a texture, which is what these tests rely on.
        Save("f.fnt", contentgen::EncodeGlyphFile(glyphs_));
    }
    ~BitmapFont() override {
        // The folder is unmounted before it is deleted, and the reference taken in the constructor
        // is given back last because unmounting still needs the platform. The error code keeps
        // remove_all from throwing out of a destructor.
        drux_->UnmountSource(root_.string().c_str());
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
        drux_->DropRef();
    }
    void Save(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(root_ / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                            std::streamsize(bytes.size()));
    }
    // Both helpers need a glyph that has a sprite, and they read its top-left corner. A glyph
    // drawn twice in one string reports its last place.
    static float Left(const druxBitmapFont& f, unsigned char c) { return f.glyphs[c]->quad.v[0].x; }
    static float Top(const druxBitmapFont& f, unsigned char c) { return f.glyphs[c]->quad.v[0].y; }

    c_DRUX* drux_;
    std::filesystem::path root_;
    std::array<contentgen::GlyphRecord, 256> glyphs_{};
};

TEST_F(BitmapFont, ReadsGlyphsAndTheTallestHeight) {
    druxBitmapFont f("f.fnt");
    ASSERT_NE(f.glyphs['a'], nullptr);
    EXPECT_EQ(f.glyphs['A'], nullptr);
    ASSERT_NE(f.glyphs[0xC0], nullptr) << "bytes above 0x7F index the table unsigned";
    EXPECT_EQ(f.glyphs['b']->w, 20.0f);
    EXPECT_EQ(f.glyphs['b']->srcX, 10.0f);
    EXPECT_EQ(f.before['a'], 1.0f);
    EXPECT_EQ(f.after['a'], 2.0f);
    EXPECT_EQ(f.height, 16.0f);
    EXPECT_EQ(f.glyphs['a']->hotX, 0.0f) << "glyphs hang from their top-left";
}

TEST_F(BitmapFont, TextWidth) {
    druxBitmapFont f("f.fnt");
    // A glyph is as wide as before + width + after: a is 1 + 10 + 2 = 13 and "ab" is 33. With
    // allLines the widest line counts, so "ab\nabbb" gives 13 + 3 * 20 = 73. Without it the second
    // line of "ab\nabcd" is left out; c and d, measured as '?', would have made that 45.
    const struct {
        const char* text;
        bool allLines;
        float width;
    } cases[] = {
        {"a", false, 13},
        {"ab", false, 33},
        {"A", false, 6},  // measured as '?'
        {"\xC0", false, 9},
        {"ab\nabcd", false, 33},
        {"ab\nabbb", true, 73},
        {"b\n\r\r\na", true, 20},  // line feeds and CRs between lines are skipped
        {"a\r", false, 17},         // a CR inside a line is an ordinary byte
        {"", true, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(f.TextWidth(c.text, c.allLines), c.width) << c.text;
    // Tracking is added after every glyph, the last one too: 33 + 2 * 1 = 35.
    f.tracking = 1;
    EXPECT_EQ(f.TextWidth("ab", false), 35.0f);
    f.tracking = 0;
    f.scale = 2;
    // The width is multiplied by scale and proportion together, here 2 * 0.5 = 1, so it is 33
    // again.
    f.proportion = 0.5f;
    EXPECT_EQ(f.TextWidth("ab", false), 33.0f);
    EXPECT_EQ(f.TextWidth(nullptr, true), 0.0f);
}

TEST_F(BitmapFont, DrawStringPlacesGlyphs) {
    druxBitmapFont f("f.fnt");
    // Drawing differs from measuring here: TextWidth counts the missing A as a '?' 6 wide, but
    // DrawString moves the pen by nothing for it. So b starts at 100 + 13.
    f.DrawString(100, 50, FONT_ALIGN_LEFT, "aAb");
    EXPECT_EQ(Left(f, 'a'), 101.0f) << "pen + before";
    EXPECT_EQ(Left(f, 'b'), 113.0f) << "the missing glyph is skipped with no advance";
    EXPECT_EQ(Top(f, 'b'), 50.0f);

    f.DrawString(100, 50, FONT_ALIGN_RIGHT, "ab");
    EXPECT_EQ(Left(f, 'a'), 100.0f - 33.0f + 1.0f);
    f.DrawString(100, 50, FONT_ALIGN_CENTRE | 4, "ab");  // only the low bits count
    EXPECT_EQ(Left(f, 'a'), 100.0f - 16.5f + 1.0f);
    f.DrawString(100, 50, 3, "ab");
    EXPECT_EQ(Left(f, 'a'), 101.0f) << "3 aligns left";

    // Each line is centred on its own; a line feed moves down one line.
    f.lineSpacing = 1.5f;
    // The line of a is 13 wide, so it starts at 93.5 and a is drawn at 94.5. One line down is 16 *
    // 1.5 = 24, which puts its top at 74.
    f.DrawString(100, 50, FONT_ALIGN_CENTRE, "bb\na");
    EXPECT_EQ(Left(f, 'a'), 100.0f - 6.5f + 1.0f);
    EXPECT_EQ(Top(f, 'a'), 50.0f + 16.0f * 1.5f);
    EXPECT_EQ(Left(f, 'b'), 100.0f) << "the second b of the first line, which starts at 100 - 40 / 2";
}

TEST_F(BitmapFont, ScaleAndProportion) {
    druxBitmapFont f("f.fnt");
    f.scale = 2;
    f.proportion = 0.5f;
    f.DrawString(0, 0, FONT_ALIGN_LEFT, "ab");
    const druxSprite& a = *f.glyphs['a'];
    EXPECT_EQ(a.quad.v[1].x - a.quad.v[0].x, 10.0f) << "normal width";
    EXPECT_EQ(a.quad.v[3].y - a.quad.v[0].y, 24.0f) << "double height";
    EXPECT_EQ(Left(f, 'b'), 13.0f) << "advances as at scale 1";
}

TEST_F(BitmapFont, DrawFormattedCutsAt1023) {
    druxBitmapFont f("f.fnt");
    const std::string many(2000, 'a');
    // At 13 pixels a glyph, the last character that fits has index 1022. If the text were not cut,
    // the last a would stand at 1999 * 13 + 1.
    f.DrawFormatted(0, 0, FONT_ALIGN_LEFT, "%s", many.c_str());
    EXPECT_EQ(Left(f, 'a'), 1022.0f * 13.0f + 1.0f) << "the last of 1,023 glyphs";
    f.DrawFormatted(0, 0, FONT_ALIGN_LEFT, "b%d", 7);
    EXPECT_EQ(Left(f, 'b'), 0.0f);
}

TEST_F(BitmapFont, DamagedFiles) {
    // A glyph file is 12 bytes of header and then 24 bytes for each of the 256 characters in
    // order. Record 98 starts at byte 2364, so the cut falls 10 bytes into it, and later
    // characters such as 0xC0 are lost as well.
    std::vector<uint8_t> whole = contentgen::EncodeGlyphFile(glyphs_);
    // Cut inside the record of 'b' (98): the complete records before it stay.
    Save("short.fnt", std::vector<uint8_t>(whole.begin(), whole.begin() + 12 + 98 * 24 + 10));
    Save("magic.fnt", std::vector<uint8_t>{'W', 'O', 'T'});
    std::vector<uint8_t> wrong = whole;
    wrong[0] = 'X';
    Save("wrong.fnt", wrong);
    Save("header.fnt", std::vector<uint8_t>(whole.begin(), whole.begin() + 8));

    druxBitmapFont cut("short.fnt");
    EXPECT_NE(cut.glyphs['a'], nullptr);
    EXPECT_EQ(cut.glyphs['b'], nullptr);
    EXPECT_EQ(cut.glyphs[0xC0], nullptr);
    for (const char* name : {"magic.fnt", "wrong.fnt", "header.fnt", "missing.fnt"}) {
        druxBitmapFont f(name);
        EXPECT_EQ(f.TextWidth("ab?", true), 0.0f) << name;
        EXPECT_TRUE(IsNoTexture(f.texture)) << name;
        f.DrawString(0, 0, FONT_ALIGN_CENTRE, "ab\n?");
    }
}

TEST_F(BitmapFont, GeneratedFontMeasuresCyrillic) {
    contentgen::RasterFont raster;
    std::string error;
    ASSERT_TRUE(contentgen::RasteriseFont({contentgen::DefaultFontPath(false), 20}, &raster, &error)) << error;
    Save("dv.fnt", contentgen::EncodeGlyphFile(raster.glyphs));
    druxBitmapFont f("dv.fnt");
    // "Привет" in code page 1251, and the same width whatever char's sign.
    const char* hello = "\xCF\xF0\xE8\xE2\xE5\xF2";
    EXPECT_GT(f.TextWidth(hello, false), 6 * 5.0f);
    EXPECT_GT(f.TextWidth("W", false), f.TextWidth("i", false));
    EXPECT_EQ(f.height, float(raster.lineHeight));
}

}  // namespace
