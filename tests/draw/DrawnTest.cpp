// Sprites, animations and text drawn on the headless renderer: texture
// coordinates on padded textures, and glyph quads where the font says.
#include <gtest/gtest.h>

#include <cmath>

#include "DrawnFixture.h"
#include "engine/draw/druxAnimZOT.h"
#include "engine/draw/druxBitmapFont.h"
#include "engine/draw/druxSprite.h"
#include "tools/contentgen/BitmapFontFile.h"
#include "tools/contentgen/ZotFile.h"

namespace {

// An image of 800 x 600 is put on a surface of 1024 x 1024, so the sprite has to keep two sizes:
// its own for the corners on screen, and the surface's for the texture coordinates.
TEST_F(Drawn, WholeImageOnAPaddedSurface) {
    Save("big.png", contentgen::Image(800, 600, 0xFF336699).EncodePng());
    druxSprite s("big.png", 0, 0);
    ASSERT_FALSE(IsNoTexture(s.Texture()));
    EXPECT_TRUE(s.ownsTexture);
    EXPECT_EQ(s.w, 800.0f);
    EXPECT_EQ(s.h, 600.0f);
    EXPECT_EQ(s.texWidth, 1024.0f);
    EXPECT_EQ(s.texHeight, 1024.0f);
    const auto quads = QuadsOf([&] { s.DrawAt(10, 20); });
    ASSERT_EQ(quads.size(), 1u);
    const QuadRecord& q = quads[0];
    EXPECT_EQ(q.texture, s.Texture());
    EXPECT_EQ(q.v[0].x, 10.0f);
    EXPECT_EQ(q.v[2].x, 810.0f);
    EXPECT_EQ(q.v[2].y, 620.0f);
    // The picture ends at 800 / 1024 = 0.78125 across and 600 / 1024 = 0.5859375 down. Dividing by
    // its own size would give 1 and show the padding as well.
    EXPECT_FLOAT_EQ(q.v[2].u, 0.78125f);
    EXPECT_FLOAT_EQ(q.v[2].v, 0.5859375f);
    EXPECT_EQ(q.v[0].u, 0.0f);

    // A copy shares the texture but never releases it.
    { druxSprite copy(s); }
    // The copy has just been destroyed. A released texture could not report the picture's width,
    // which is 800 here and not the 1024 of the padded surface.
    EXPECT_EQ(drux().TextureWidth(s.Texture(), true), 800) << "still alive after the copy went";
}

TEST_F(Drawn, RegionOfATextureHandle) {
    Save("sheet.png", contentgen::Image(256, 128, 0xFFFFFFFF).EncodePng());
    const TextureHandle t = drux().LoadImageTexture("sheet.png", 0, false);
    ASSERT_FALSE(IsNoTexture(t));
    {
        druxSprite s(t, 64, 0, 32, 32);
        EXPECT_FALSE(s.ownsTexture);
        // The region runs from 64 to 96 on a sheet 256 wide, which is 0.25 to 0.375, and 32 / 128
        // = 0.25 down.
        EXPECT_EQ(s.quad.v[0].u, 0.25f);
        EXPECT_EQ(s.quad.v[1].u, 0.375f);
        EXPECT_EQ(s.quad.v[2].v, 0.25f);
        // Another texture of another size keeps the pixel rectangle.
        Save("wide.png", contentgen::Image(512, 128, 0xFFFFFFFF).EncodePng());
        const TextureHandle wide = drux().LoadImageTexture("wide.png", 0, false);
        s.ChangeTexture(wide);
        // The same 64 to 96 pixels are now divided by 512, so both u values halve. The new texture
        // is also 128 high, so v stays as it was.
        EXPECT_EQ(s.quad.v[0].u, 0.125f);
        EXPECT_EQ(s.quad.v[1].u, 0.1875f);
        EXPECT_EQ(s.quad.v[2].v, 0.25f);
        drux().ReleaseTexture(wide);
    }
    EXPECT_EQ(drux().TextureWidth(t, true), 256) << "a sprite on a handle does not release it";
    // The test loaded this handle itself, so it has to release it; the sprite that used it was a
    // borrower.
    drux().ReleaseTexture(t);
}

TEST_F(Drawn, FontPageNameAndGlyphQuads) {
    contentgen::RasterFont raster;
    std::string error;
    ASSERT_TRUE(contentgen::RasteriseFont({contentgen::DefaultFontPath(false), 20}, &raster, &error)) << error;
    const std::vector<uint8_t> glyphs = contentgen::EncodeGlyphFile(raster.glyphs);
    const std::vector<uint8_t> page = raster.page.EncodePng();
    struct Case {
        const char* file;
        const char* page;
    };
    // The page is named after the font file with its last extension replaced by .png. A name
    // without an extension gets .png added, and an earlier dot, as in a.b.fnt, is kept.
    const Case cases[] = {{"main.fnt", "main.png"}, {"plain", "plain.png"}, {"a.b.fnt", "a.b.png"}};
    for (const Case& c : cases) {
        Save(c.file, glyphs);
        Save(c.page, page);
        druxBitmapFont f(c.file);
        EXPECT_FALSE(IsNoTexture(f.texture)) << c.file << " should load " << c.page;
    }

    druxBitmapFont f("main.fnt");
    // "Ab", a line feed, then the Cyrillic capital Ya (0xDF), centred.
    const char* text = "Ab\n\xDF";
    const float x = 500, y = 100;
    const auto quads = QuadsOf([&] { f.DrawString(x, y, FONT_ALIGN_CENTRE, text); });
    // The text has four bytes, but the line feed draws nothing.
    ASSERT_EQ(quads.size(), 3u);
    const auto& gA = raster.glyphs['A'];
    const auto& gb = raster.glyphs['b'];
    const auto& gYa = raster.glyphs[0xDF];
    // A line is as wide as the before, width and after of its glyphs added up. Half of that is
    // taken off x to centre it, and each glyph then starts at the pen plus its own before.
    const float line1 = float(gA.before + gA.w + gA.after + gb.before + gb.w + gb.after);
    const float line2 = float(gYa.before + gYa.w + gYa.after);
    EXPECT_EQ(quads[0].v[0].x, x - line1 / 2 + float(gA.before));
    EXPECT_EQ(quads[0].v[0].y, y);
    EXPECT_EQ(quads[1].v[0].x, x - line1 / 2 + float(gA.before + gA.w + gA.after + gb.before));
    EXPECT_EQ(quads[2].v[0].x, x - line2 / 2 + float(gYa.before)) << "the second line is centred on its own";
    EXPECT_EQ(quads[2].v[0].y, y + float(raster.lineHeight));
    // Each glyph shows its own cell of the page.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(quads[size_t(i)].texture, f.texture) << "glyph " << i;
    // The coordinates are divided by the size of the texture surface, taken from the sprite,
    // because the surface can be larger than the page picture.
    const float pageW = float(f.glyphs[0xDF]->texWidth), pageH = float(f.glyphs[0xDF]->texHeight);
    EXPECT_FLOAT_EQ(quads[2].v[0].u, float(gYa.x) / pageW);
    EXPECT_FLOAT_EQ(quads[2].v[2].v, float(gYa.y + gYa.h) / pageH);
}

TEST_F(Drawn, ZotFramesChangePictures) {
    contentgen::ZotAnimation z;
    z.pictureBase = "pic_";
    z.originX = 5;
    z.originY = 5;
    // The first number of a frame is its picture and the last four are x, y, width and height in
    // that picture. Frames 0 and 2 share picture 0, which is why two pictures are loaded for three
    // frames.
    z.frames = {{0, 0, 0, 0, 0, 16, 16}, {1, 0, 0, 0, 0, 32, 8}, {0, 0, 0, 16, 0, 16, 16}};
    std::string text = contentgen::ZotText(z);
    Save("w.zot", std::vector<uint8_t>(text.begin(), text.end()));
    Save("pic_0.png", contentgen::Image(32, 16, 0xFFFF0000).EncodePng());
    Save("pic_1.png", contentgen::Image(64, 8, 0xFF00FF00).EncodePng());
    druxAnimZOT a("w.zot");
    ASSERT_EQ(a.pictures.Count(), 2);
    ASSERT_FALSE(IsNoTexture(a.pictures.Get(0)));
    ASSERT_FALSE(IsNoTexture(a.pictures.Get(1)));
    EXPECT_EQ(a.Texture(), a.pictures.Get(0));
    EXPECT_EQ(a.quad.v[1].u, 0.5f);
    a.ShowFrame(1);
    EXPECT_EQ(a.Texture(), a.pictures.Get(1));
    // 32 / 64 gives the same 0.5 as frame 0 did with 16 / 32, so it is the texture that shows the
    // picture has changed.
    EXPECT_EQ(a.quad.v[1].u, 0.5f);
    EXPECT_EQ(a.quad.v[2].v, 1.0f);
    // Going back to picture 0 must also bring back its width of 32: the frame covers pixels 16 to
    // 32, so 0.5 to 1.
    a.ShowFrame(2);
    EXPECT_EQ(a.quad.v[0].u, 0.5f);
    EXPECT_EQ(a.quad.v[1].u, 1.0f);
    const auto quads = QuadsOf([&] { a.DrawAt(100, 100); });
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].v[0].x, 95.0f) << "drawn at the position + offset - origin";
}

}  // namespace

namespace {

TEST_F(Drawn, DamagedFramePicturesGiveUntexturedFrames) {
    contentgen::ZotAnimation z;
    z.pictureBase = "bad_";
    z.frames = {{0, 0, 0, 0, 0, 8, 8}, {1, 0, 0, 0, 0, 8, 8}, {2, 0, 0, 0, 0, 8, 8}};
    const std::string text = contentgen::ZotText(z);
    Save("d.zot", std::vector<uint8_t>(text.begin(), text.end()));
    std::vector<uint8_t> png = contentgen::Image(16, 16, 0xFFFFFFFF).EncodePng();
    Save("bad_0.png", std::vector<uint8_t>(png.begin(), png.begin() + long(png.size() / 2)));  // cut short
    Save("bad_1.png", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
    // The whole picture comes last, to show that two failures before it do not end the loading.
    Save("bad_2.png", png);
    druxAnimZOT a("d.zot");
    ASSERT_EQ(a.pictures.Count(), 3);
    EXPECT_TRUE(IsNoTexture(a.pictures.Get(0)));
    EXPECT_TRUE(IsNoTexture(a.pictures.Get(1)));
    // A picture that fails keeps its place in the list. If it were left out, the good picture
    // would move to index 0 and the frames would show the wrong ones.
    EXPECT_FALSE(IsNoTexture(a.pictures.Get(2)));
    for (int n = 0; n < 3; ++n) {
        a.ShowFrame(n);
        const auto quads = QuadsOf([&] { a.DrawAt(10, 10); });
        ASSERT_EQ(quads.size(), 1u) << "frame " << n;
        // A frame without a picture is still drawn, untextured and 8 pixels wide, so its right
        // edge is at 10 + 8 = 18. Its texture coordinates must stay finite although there is no
        // texture size to divide by.
        EXPECT_EQ(IsNoTexture(quads[0].texture), n < 2) << "frame " << n;
        EXPECT_EQ(quads[0].v[2].x, 18.0f) << "frame " << n;
        for (const VertexRecord& v : quads[0].v) EXPECT_TRUE(std::isfinite(v.u) && std::isfinite(v.v));
    }
}

}  // namespace
