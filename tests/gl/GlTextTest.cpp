// A generated font's text on the OpenGL device: every pixel of every glyph
// lands where the glyph file says, with the page's coverage, and nothing is
// drawn elsewhere.
#include <filesystem>
#include <fstream>

#include "GlFixture.h"
#include "engine/draw/druxBitmapFont.h"
#include "engine/draw/druxSprite.h"
#include "tools/contentgen/BitmapFontFile.h"

namespace {

// Rasterises a font, stores it as glyph and page files in a temporary folder, loads it through the
// engine and compares the drawn text with the rasteriser's own data. The fixture owns the folder:
// it is created before a test and removed afterwards. The files must be saved before the folder is
// mounted and the font constructed.
class GlText : public GlRender {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so the string has to be writable.
        std::string pattern = (std::filesystem::temp_directory_path() / "tavril-gltext-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
    }
    void TearDown() override {
        // The engine is shut down before the folder it mounted is deleted. The error code keeps a
        // failed removal from throwing.
        GlRender::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    void Save(const std::string& name, const std::vector<uint8_t>& bytes) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // anything loads it.
        std::ofstream(root_ / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                            std::streamsize(bytes.size()));
    }
    std::filesystem::path root_;
};

TEST_F(GlText, GlyphsRenderWhereTheFontSays) {
    Open(1024, 768);
    contentgen::RasterFont raster;
    std::string error;
    ASSERT_TRUE(contentgen::RasteriseFont({contentgen::DefaultFontPath(true), 28}, &raster, &error)) << error;
    Save("bold.fnt", contentgen::EncodeGlyphFile(raster.glyphs));
    Save("bold.png", raster.page.EncodePng());
    ASSERT_TRUE(Api()->MountSource(root_.string().c_str(), false));

    druxBitmapFont font("bold.fnt");
    ASSERT_FALSE(IsNoTexture(font.texture));
    // Latin, a space and Cyrillic ("Жук" in code page 1251).
    const std::string text = "Hi \xC6\xF3\xEA";
    const int x0 = 120, y0 = 200;
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    Api()->ClearTarget(0xFF000000);
    font.DrawString(float(x0), float(y0), FONT_ALIGN_LEFT, text.c_str());
    Api()->EndDraw();

    const float width = font.TextWidth(text.c_str(), false);
    const int h = raster.lineHeight;
    const int areaW = int(width) + 40, areaH = h + 40;
    // A margin of 20 pixels on all sides is read too, so stray ink around the text is noticed.
    const std::vector<uint32_t> shot = Read(x0 - 20, y0 - 20, areaW, areaH);
    // What the page says each screen pixel should hold: white ink of the
    // glyph's coverage over black.
    std::vector<int> expected(shot.size(), 0);
    int pen = x0;
    int inked = 0;
    // Bytes are taken as unsigned, so 0xC6 selects glyph 198 instead of a negative index.
    for (unsigned char c : text) {
        const contentgen::GlyphRecord& g = raster.glyphs[c];
        ASSERT_GE(g.x, 0) << "byte " << int(c);
        const int gx = pen + g.before;
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x) {
                const int a = int(raster.page.At(g.x + x, g.y + y) >> 24);
                expected[size_t(y + 20) * size_t(areaW) + size_t(gx - x0 + 20 + x)] = a;
                inked += a > 128;
            }
        // With the pen at 120, before 1, width 10 and after 2, the glyph starts at 121 and the
        // next pen position is 133.
        pen = gx + g.w + g.after;
    }
    // An empty page would match an empty screen, so enough ink is required first.
    ASSERT_GT(inked, 100) << "the text has ink";
    int wrong = 0;
    for (size_t i = 0; i < shot.size(); ++i) {
        const int green = int(shot[i] >> 8 & 0xFF);
        // Every mismatch is counted, but only the first ten are reported singly.
        if (std::abs(green - expected[i]) > 3 && ++wrong <= 10)
            ADD_FAILURE() << "pixel " << (x0 - 20 + int(i) % areaW) << "," << (y0 - 20 + int(i) / areaW) << ": "
                          << green << ", the font says " << expected[i];
    }
    EXPECT_EQ(wrong, 0) << "pixels off by more than 3 of 255";
}

}  // namespace
