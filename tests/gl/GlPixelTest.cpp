// Real pixels from the OpenGL device. Colours are compared per channel with
// a tolerance of 1 where blending rounds, exactly where nothing is blended.
#include "GlFixture.h"
#include "engine/platform/render/Device3D.h"
#include "engine/platform/render/ScreenProjection.h"
#include "render/ImageBytes.h"

namespace {

// Draws small scenes through the engine's drawing interface and compares the pixels or texels that
// come out with colours worked out by hand. Each test opens a screen, submits its shapes between
// BeginDraw and EndDraw, and only then reads back. Drawing calls take logical coordinates on a
// 1024 x 768 screen, while Pixel and Read take device pixels, so the two agree directly only when
// the screen is opened at that size. Drawing is queued: before the depth test is switched off or
// the world transform replaced, SetViewTransform is called so that the queue is drawn under the
// old state.
constexpr uint32_t kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kGreen = 0xFF00FF00,
                   kBlue = 0xFF0000FF;

}  // namespace

TEST_F(GlRender, OnePixelQuadLandsOnExactlyThatPixel) {
    Open(1024, 768);
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    Api()->ClearTarget(kBlack);
    const QuadRecord q = Quad(nullptr, 2, 10, 20, 1, 1, kWhite);
    Api()->DrawQuad(&q);
    Api()->EndDraw();
    // Reads the pixel together with its eight neighbours, so a quad that is shifted or one pixel
    // too large fails as well as a missing one. The block runs row by row from (9, 19), which puts
    // index 4 at (10, 20).
    const auto block = Read(9, 19, 3, 3);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(block[static_cast<size_t>(i)], i == 4 ? kWhite : kBlack) << "pixel " << 9 + i % 3 << "," << 19 + i / 3;
    }
}

TEST_F(GlRender, OneToOneTextureStaysSharpUnderLinearFiltering) {
    Open(1024, 768);
    const TextureHandle t = Api()->CreateBlankTexture(4, 4);
    uint32_t* p = Api()->LockTexturePixels(t, false, 0, 0, 0, 0);
    ASSERT_NE(p, nullptr);
    // Red rises by 16 per texel as blue falls by 16: texel 0 is red 0, blue 255 and texel 15 is
    // red 240, blue 15. A sampling point half a texel off would average neighbours and miss these
    // values, which are compared exactly.
    for (int i = 0; i < 16; ++i) p[i] = 0xFF000000u | static_cast<uint32_t>(i * 16) << 16 | static_cast<uint32_t>(255 - i * 16);
    Api()->UnlockTexturePixels(t);
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    Api()->ClearTarget(kBlack);
    const QuadRecord q = Quad(t, 2, 100, 200, 4, 4, kWhite);
    Api()->DrawQuad(&q);
    Api()->EndDraw();
    const auto block = Read(100, 200, 4, 4);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(block[static_cast<size_t>(i)], 0xFF000000u | static_cast<uint32_t>(i * 16) << 16 | static_cast<uint32_t>(255 - i * 16))
            << "texel " << i;
    }
}

// Each case paints an opaque background and puts one quad with the tested blend over it, in a
// strip of its own. For the alpha blend, 0x80 is about half: red 255 becomes 128 (0x80) and the
// background's blue 128 becomes 64 (0x40). Mode 3 sums vertex and texel colour before blending, so
// 0x302010 and 0x204060 give 0x506070, while their alphas are still multiplied.
TEST_F(GlRender, BlendModesGiveTheExpectedColours) {
    Open(256, 192);
    struct Case {
        const char* name;
        uint32_t background;
        int blend;
        uint32_t vertex;
        uint32_t texel;  // 0: untextured
        uint32_t expected;
    };
    const Case cases[] = {
        {"2 alpha blend", 0xFF000080, 2, 0x80FF0000, 0, 0xFF800040},
        {"0 additive", 0xFF202020, 0, 0x80FF0000, 0, 0xFFA02020},
        {"0 additive saturates", 0xFFC0C0C0, 0, 0xFF808080, 0, 0xFFFFFFFF},
        {"2 modulates the texture", kBlack, 2, 0xFF808080, 0xFF8080FF, 0xFF404080},
        {"3 adds the texture", kBlack, 3, 0xFF302010, 0xFF204060, 0xFF506070},
        {"3 add saturates", kBlack, 3, 0xFF202020, 0xFFF0F0F0, 0xFFFFFFFF},
        {"3 alpha still multiplies", 0xFF0000FF, 3, 0x80000000, 0xFFFF0000, 0xFF80007F},
        {"alpha test drops alpha 0", 0xFF123456, 2, 0x00FFFFFF, 0, 0xFF123456},
    };
    int x = 0;
    for (const Case& c : cases) {
        TextureHandle t = nullptr;
        // A texel value of 0 is the mark for no texture, so a case cannot ask for a texture
        // holding a fully transparent black texel.
        if (c.texel) {
            t = Api()->CreateBlankTexture(1, 1);
            uint32_t* p = Api()->LockTexturePixels(t, false, 0, 0, 0, 0);
            ASSERT_NE(p, nullptr);
            *p = c.texel;
            Api()->UnlockTexturePixels(t);
        }
        ASSERT_TRUE(Api()->BeginDraw(nullptr));
        // The opaque quad stands in for a clear, because ClearTarget would give the whole screen
        // one colour and wipe the strips of earlier cases.
        const QuadRecord background = Quad(nullptr, 2, static_cast<float>(x), 0, 8, 8, c.background);
        Api()->DrawQuad(&background);
        const QuadRecord q = Quad(t, c.blend, static_cast<float>(x), 0, 8, 8, c.vertex);
        Api()->DrawQuad(&q);
        Api()->EndDraw();
        // 256 wide shows the logical screen at a quarter: 8 logical = 2 pixels
        EXPECT_TRUE(NearColour(Pixel(x / 4, 0), c.expected, 1)) << c.name;
        x += 8;
    }
}

// Both near quads lie at depth 100 and are drawn before the green one at 500. Had the invisible
// quad written its depth, the green behind it would be rejected and the left side would stay
// black. The opaque quad is the counter-check that the depth test is really working.
TEST_F(GlRender, TransparentFragmentsWriteNoDepth) {
    Open(256, 192);
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    Api()->ClearTarget(kBlack);
    Api()->EnableDepthTest(true);
    // Left: a fully transparent quad in front; right: an opaque one.
    const QuadRecord invisible = Quad(nullptr, 6, 0, 0, 64, 64, 0x00FFFFFF, 100);
    const QuadRecord opaque = Quad(nullptr, 6, 64, 0, 64, 64, kRed, 100);
    Api()->DrawQuad(&invisible);
    Api()->DrawQuad(&opaque);
    const QuadRecord behind = Quad(nullptr, 6, 0, 0, 128, 64, kGreen, 500);
    Api()->DrawQuad(&behind);
    Api()->SetViewTransform(0, 0, 0, 0, 0, 0, 0);  // draws the queue while the test is on
    Api()->EnableDepthTest(false);
    Api()->EndDraw();
    // At 256 pixels wide, four logical units make one pixel: the left quad covers columns 0 to 15
    // and the right one 16 to 31, so 8 and 24 are their middles.
    EXPECT_EQ(Pixel(8, 8), kGreen);
    EXPECT_EQ(Pixel(24, 8), kRed);
}

// The scale is the smaller of the two ratios. 1920 x 1080 gives 1080 / 768 = 1.40625, a picture
// 1440 wide and side bars of 240. 1280 x 1024 gives 1.25, a picture 960 high and bars of 32 above
// and below. Side bars keep what was drawn there, but the top and bottom ones come out black
// although the whole target was cleared to red.
TEST_F(GlRender, LetterboxPutsBarsWhereTheyBelongAndClearsOnlyTopAndBottom) {
    struct Probe {
        int x, y;
        uint32_t expected;
    };
    struct Case {
        int w, h;
        std::vector<Probe> probes;
    };
    // The whole screen is red first, the logical screen white; a green
    // sprite at logical x -100 reaches into a side bar where there is one.
    const Case cases[] = {
        {1920, 1080, {{100, 540, kRed}, {239, 540, kRed}, {240, 540, kWhite}, {1679, 540, kWhite},
                      {1680, 540, kRed}, {1919, 0, kRed}, {120, 10, kGreen}, {960, 0, kWhite}, {960, 1079, kWhite}}},
        {1280, 1024, {{640, 0, kBlack}, {640, 31, kBlack}, {640, 32, kWhite}, {0, 500, kWhite}, {1279, 500, kWhite},
                      {640, 991, kWhite}, {640, 992, kBlack}, {640, 1023, kBlack}}},
    };
    for (const Case& c : cases) {
        Open(c.w, c.h);
        ASSERT_TRUE(Api()->BeginDraw(nullptr));
        Api()->ClearTarget(kRed);
        const QuadRecord screen = Quad(nullptr, 2, 0, 0, 1024, 768, kWhite);
        Api()->DrawQuad(&screen);
        // At 1920 x 1080 this spans roughly x 99 to 170 and y 0 to 70, inside the left bar. At
        // 1280 x 1024 there is no side bar and it falls outside the screen.
        const QuadRecord ear = Quad(nullptr, 2, -100, 0, 50, 50, kGreen);
        Api()->DrawQuad(&ear);
        Api()->EndDraw();
        for (const Probe& p : c.probes) {
            EXPECT_EQ(Pixel(p.x, p.y), p.expected) << c.w << "x" << c.h << " at " << p.x << "," << p.y;
        }
        // Closes this screen so that the next case can open one of another size. The test
        // framework calls TearDown once more after the body, so it has to cope with being called
        // when everything is already closed.
        TearDown();
    }
}

// The whole logical screen is mapped onto the target, so 1024 / 128 = 8 logical units make one
// texel. The red and green halves reveal a vertical flip and the single blue texel also a
// horizontal one. The texture is checked first and its drawing on the screen second, which tells a
// wrongly stored picture from a wrongly shown one.
TEST_F(GlRender, DrawTargetIsDrawnBackTheRightWayUp) {
    Open(1024, 768);
    DrawTarget* target = Api()->CreateDrawTarget(128, 96, false);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(Api()->BeginDraw(target));
    Api()->ClearTarget(kBlack);
    const QuadRecord top = Quad(nullptr, 2, 0, 0, 1024, 384, kRed);
    const QuadRecord bottom = Quad(nullptr, 2, 0, 384, 1024, 384, kGreen);
    const QuadRecord corner = Quad(nullptr, 2, 0, 0, 8, 8, kBlue);  // one texel at the logical top left
    Api()->DrawQuad(&top);
    Api()->DrawQuad(&bottom);
    Api()->DrawQuad(&corner);
    Api()->EndDraw();
    EXPECT_EQ(backend_->Presents(), 0) << "drawing into a target presents nothing";

    // Row 0 of the texture is the logical top.
    const TextureHandle texture = Api()->DrawTargetTexture(target);
    std::vector<uint32_t> texels(128 * 96);
    ASSERT_TRUE(gpu_->ReadTexels(*texture, texels.data()));
    EXPECT_EQ(texels[0], kBlue);
    EXPECT_EQ(texels[1], kRed);
    // The halves meet at logical y 384, which is row 384 / 8 = 48: row 47 is the last red one and
    // row 48 the first green one.
    EXPECT_EQ(texels[47 * 128 + 64], kRed);
    EXPECT_EQ(texels[48 * 128 + 64], kGreen);
    EXPECT_EQ(texels[95 * 128 + 127], kGreen);

    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    Api()->ClearTarget(kBlack);
    // Drawn at the texture's own size, so one texel fills one pixel and the probes below can use
    // texel positions unchanged.
    const QuadRecord shown = Quad(texture, 2, 0, 0, 128, 96, kWhite);
    Api()->DrawQuad(&shown);
    Api()->EndDraw();
    EXPECT_EQ(Pixel(0, 0), kBlue);
    EXPECT_EQ(Pixel(5, 2), kRed);
    EXPECT_EQ(Pixel(5, 90), kGreen);
    EXPECT_EQ(Pixel(64, 47), kRed);
    EXPECT_EQ(Pixel(64, 48), kGreen);
}

TEST_F(GlRender, PaddedAreaOfAnImageIsTransparent) {
    Open(1024, 768);
    // Smoothing would mix white with the transparent padding around the image's edge, and the
    // probe at (29, 29) could no longer be compared exactly.
    Api()->ChangeState(DRUX_STATE_SMOOTHFILTER, 0);
    const auto png = MakePng(3, 3, [](int, int) { return kWhite; });
    const TextureHandle t = Api()->LoadImageTexture(png.data(), static_cast<int>(png.size()), false);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(Api()->TextureWidth(t, false), 4);
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    Api()->ClearTarget(kBlue);
    // Each texel becomes 10 x 10 pixels: the 3 x 3 image fills 0 to 29 and the padding column and
    // row fill 30 to 39, where the blue background must show through.
    const QuadRecord q = Quad(t, 2, 0, 0, 40, 40, kWhite);  // the whole 4 x 4 surface, ten times
    Api()->DrawQuad(&q);
    Api()->EndDraw();
    struct Probe {
        int x, y;
        uint32_t expected;
    };
    for (const Probe& p : {Probe{5, 5, kWhite}, Probe{29, 29, kWhite}, Probe{35, 5, kBlue}, Probe{5, 35, kBlue},
                           Probe{35, 35, kBlue}}) {
        EXPECT_EQ(Pixel(p.x, p.y), p.expected) << p.x << "," << p.y;
    }
    // The texels read back through a lock are the image's, rows four apart.
    const uint32_t* texels = Api()->LockTexturePixels(t, true, 0, 0, 0, 0);
    ASSERT_NE(texels, nullptr);
    // With a row length of four, index 10 is the image's last texel, 11 is the padding to its
    // right and 12 begins the padding row below.
    EXPECT_EQ(texels[2 * 4 + 2], kWhite);
    EXPECT_EQ(texels[2 * 4 + 3], 0u);
    EXPECT_EQ(texels[3 * 4 + 0], 0u);
    Api()->UnlockTexturePixels(t);
}

// A loaded image keeps only its own texels on the device, yet it must sample
// exactly as its whole power-of-two surface with transparent padding does:
// filtered at the image's edges, repeated across the surface's seams, drawn
// within its first repeat and beyond it, read back through a lock, and
// written into its padding. The reference is a
// blank texture of the surface's size holding the same padded texels. The
// rasteriser filters the two storages along different paths, whose weights
// round apart by up to 2 of 255 on a few pixels; point sampling is exact.
TEST_F(GlRender, AnImageSamplesAsItsPaddedSurface) {
    Open(1024, 768);
    struct Case {
        int w, h;  // the image; its surface is the next powers of two
    };
    for (const Case& c : {Case{5, 3}, Case{8, 3}, Case{5, 4}}) {
        const int sw = c.w <= 4 ? 4 : 8, sh = 4;
        const auto texel = [](int x, int y) {
            return static_cast<uint32_t>(0x40 + 0x30 * ((x + y) % 5)) << 24 | static_cast<uint32_t>(x * 50) << 16 |
                   static_cast<uint32_t>(y * 80) << 8 | 0x60u;
        };
        const auto png = MakePng(c.w, c.h, texel);
        const TextureHandle image = Api()->LoadImageTexture(png.data(), static_cast<int>(png.size()), false);
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(Api()->TextureWidth(image, false), sw);
        const TextureHandle whole = Api()->CreateBlankTexture(sw, sh);
        uint32_t* p = Api()->LockTexturePixels(whole, false, 0, 0, 0, 0);
        ASSERT_NE(p, nullptr);
        for (int y = 0; y < sh; ++y)
            for (int x = 0; x < sw; ++x) p[y * sw + x] = x < c.w && y < c.h ? texel(x, y) : 0u;
        Api()->UnlockTexturePixels(whole);

        const uint32_t* read = Api()->LockTexturePixels(image, true, 0, 0, 0, 0);
        ASSERT_NE(read, nullptr);
        for (int i = 0; i < sw * sh; ++i) {
            const int x = i % sw, y = i / sw;
            EXPECT_EQ(read[i], x < c.w && y < c.h ? texel(x, y) : 0u) << c.w << "x" << c.h << " texel " << x << "," << y;
        }
        Api()->UnlockTexturePixels(image);

        // Frames of quads 150 x 150 pixels, each drawn in the same place with
        // either texture so that both see the same coordinates: draws that
        // stay within the surface's first repeat, and draws that leave it
        // (the seams of three repeats, and the whole surface once, whose
        // last pixels filter across the seam into the next repeat's image),
        // alone and one after another in a frame, the blend mode telling
        // their batches apart.
        struct Draw {
            float u0, v0, u1, v1;
            int blend;
            uint32_t colour;
        };
        const float imageU = float(c.w) / float(sw), imageV = float(c.h) / float(sh);
        const float halfU = 0.5f / float(sw), halfV = 0.5f / float(sh);
        const Draw seams{-1.3f, -1.3f, 2.7f, 2.7f, 2, kWhite}, surface{0, 0, 1, 1, 2, kWhite},
            inImage{0, 0, imageU, imageV, 2, kWhite}, firstRepeat{-halfU, -halfV, 1 - halfU, 1 - halfV, 2, kWhite},
            seamsAdded{seams.u0, seams.v0, seams.u1, seams.v1, 3, 0xFF402010},
            firstRepeatAdded{firstRepeat.u0, firstRepeat.v0, firstRepeat.u1, firstRepeat.v1, 3, 0xFF104020};
        const struct Frame {
            const char* what;
            std::vector<Draw> draws;
        } frames[] = {
            {"across three repeats", {seams}},
            {"the whole surface once", {surface}},
            {"the image alone", {inImage}},
            {"the first repeat to half a texel", {firstRepeat}},
            {"the image, the seams added, the first repeat added", {inImage, seamsAdded, firstRepeatAdded}},
        };
        constexpr int kSide = 150, kGap = 10;
        const auto drawn = [&](TextureHandle t, const Frame& frame) {
            EXPECT_TRUE(Api()->BeginDraw(nullptr));
            Api()->ClearTarget(kBlue);
            for (size_t i = 0; i < frame.draws.size(); ++i) {
                const Draw& d = frame.draws[i];
                QuadRecord q = Quad(t, d.blend, float(100 + int(i) * (kSide + kGap)), 100, kSide, kSide, d.colour);
                const float u[4] = {d.u0, d.u1, d.u1, d.u0}, v[4] = {d.v0, d.v0, d.v1, d.v1};
                for (int k = 0; k < 4; ++k) {
                    q.v[k].u = u[k];
                    q.v[k].v = v[k];
                }
                Api()->DrawQuad(&q);
            }
            Api()->EndDraw();
            return Read(100, 100, 3 * (kSide + kGap), kSide);
        };
        const auto compare = [&](const char* what) {
            for (const Frame& frame : frames) {
                const auto a = drawn(image, frame), b = drawn(whole, frame);
                int differing = 0;
                for (size_t i = 0; i < a.size() && differing < 5; ++i) {
                    if (!NearColour(a[i], b[i], 2)) {
                        ++differing;
                        const int width = 3 * (kSide + kGap);
                        ADD_FAILURE() << c.w << "x" << c.h << " " << what << ", " << frame.what << ", at "
                                      << i % width << "," << i / width << ": " << NearColour(a[i], b[i], 2).message();
                    }
                }
            }
        };
        for (bool smooth : {true, false}) {
            Api()->ChangeState(DRUX_STATE_SMOOTHFILTER, smooth);
            compare(smooth ? "smooth" : "point");
        }

        // A texel written into the padding shows like any other.
        for (TextureHandle t : {image, whole}) {
            uint32_t* corner = Api()->LockTexturePixels(t, false, sw - 1, sh - 1, 1, 1);
            ASSERT_NE(corner, nullptr);
            *corner = kRed;
            Api()->UnlockTexturePixels(t);
        }
        compare("after a write into the padding");
        Api()->ReleaseTexture(image);
        Api()->ReleaseTexture(whole);
    }
    Api()->ChangeState(DRUX_STATE_SMOOTHFILTER, 1);
}

// A DXT1 block holds two 16-bit colours and a two-bit choice per texel. Because the first colour
// is the larger number, the other two choices are mixes at thirds: two parts red to one part blue
// gives 170 and 85, or 0xAA0055, and the reverse gives 0x5500AA.
TEST_F(GlRender, CompressedTextureDrawsItsDecodedColours) {
    Open(1024, 768);
    Api()->ChangeState(DRUX_STATE_SMOOTHFILTER, 0);
    auto dds = MakeDdsHeader(4, 4, "DXT1");
    const uint16_t red = 0xF800, blue = 0x001F;
    // The colours are stored low byte first. Each 0xE4 is one row of choices, read from its lowest
    // bits up as 0, 1, 2, 3, so a row shows all four colours from left to right.
    const uint8_t block[8] = {static_cast<uint8_t>(red), static_cast<uint8_t>(red >> 8), static_cast<uint8_t>(blue),
                              static_cast<uint8_t>(blue >> 8), 0xE4, 0xE4, 0xE4, 0xE4};
    dds.insert(dds.end(), block, block + 8);
    const TextureHandle t = Api()->LoadImageTexture(dds.data(), static_cast<int>(dds.size()), false);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->format, TexelFormat::Dxt1);
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    Api()->ClearTarget(kBlack);
    const QuadRecord q = Quad(t, 2, 0, 0, 4, 4, kWhite);
    Api()->DrawQuad(&q);
    Api()->EndDraw();
    const uint32_t expected[4] = {kRed, kBlue, 0xFFAA0055, 0xFF5500AA};
    const auto row = Read(0, 0, 4, 1);
    // The tolerance of 2 leaves room for decoders that round the thirds differently.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(NearColour(row[static_cast<size_t>(i)], expected[i], 2)) << "texel " << i;
}

// A batch of raw vertices is placed by the world transform, then quads are put behind and in front
// of it to show that both ways of drawing share one depth scale. At 1920 x 1080 the depth of 900
// grows to about 1266, and the quad behind it, at 950, to about 1336.
TEST_F(GlRender, FishPathDrawsWithTheWorldTransformAndTheDepthTest) {
    struct Case {
        int w, h;
        float z;  // depth of the model
    };
    // 1920 x 1080 scales by 1.40625: depth 900 must survive the far plane.
    for (const Case& c : {Case{1024, 768, 300}, Case{1920, 1080, 900}}) {
        Open(c.w, c.h);
        Device3D* device = Api()->Direct3DDevice();
        ASSERT_NE(device, nullptr);
        ASSERT_TRUE(Api()->BeginDraw(nullptr));
        Api()->ClearTarget(kBlack);
        Api()->SetViewTransform(0, 0, 0, 0, 0, 0, 0);
        // Moves the square from the origin to x 200 to 250 and y 100 to 150, the area that the two
        // quads below divide between them.
        device->SetTransform(DEVICE_TRANSFORM_WORLD, MatrixTranslation(200, 100, 0));
        Api()->EnableDepthTest(true);
        int capacity = 0;
        VertexRecord* v = Api()->ReserveBatch(DRUX_PRIM_TRIANGLES, nullptr, 6, &capacity);
        ASSERT_NE(v, nullptr);
        const float s = 50;
        const VertexRecord square[6] = {{0, 0, c.z, kRed, 0, 0}, {s, 0, c.z, kRed, 0, 0}, {s, s, c.z, kRed, 0, 0},
                                        {s, s, c.z, kRed, 0, 0}, {0, s, c.z, kRed, 0, 0}, {0, 0, c.z, kRed, 0, 0}};
        std::copy(square, square + 6, v);
        Api()->CommitBatch(2);
        // The committed triangles must be drawn before the world transform returns to identity, or
        // they would land at the origin.
        Api()->SetViewTransform(0, 0, 0, 0, 0, 0, 0);
        device->SetTransform(DEVICE_TRANSFORM_WORLD, MatrixIdentity());
        // Behind the model on its left half, in front of it on the right half.
        const QuadRecord behind = Quad(nullptr, 6, 200, 100, 25, 50, kBlue, c.z + 50);
        const QuadRecord front = Quad(nullptr, 6, 225, 100, 25, 50, kGreen, c.z - 50);
        Api()->DrawQuad(&behind);
        Api()->DrawQuad(&front);
        Api()->SetViewTransform(0, 0, 0, 0, 0, 0, 0);
        Api()->EnableDepthTest(false);
        Api()->EndDraw();

        // Probes are given in logical coordinates and converted here. Only x takes the offset,
        // since neither size has bars at the top: at 1920 x 1080 the point (210, 110) becomes
        // pixel (535, 154).
        const Letterbox box = ComputeLetterbox(c.w, c.h);
        auto at = [&](float lx, float ly) {
            return Pixel(static_cast<int>(box.offset + lx * box.scale), static_cast<int>(ly * box.scale));
        };
        EXPECT_EQ(at(210, 110), kRed) << c.w << "x" << c.h << ": the model hides what is behind it";
        EXPECT_EQ(at(240, 140), kGreen) << c.w << "x" << c.h << ": what is in front hides the model";
        // Without the translation the square would cover 0 to 50 in both directions, so black here
        // rules that out.
        EXPECT_EQ(at(25, 25), kBlack) << c.w << "x" << c.h << ": the world transform moved the model";
        TearDown();
    }
}

namespace {
bool AnswerTrue() { return true; }
}  // namespace

// The offscreen driver keeps a window's surface at its first size, so a
// size change is followed on the recorder; here a reset without one.
TEST_F(GlRender, ResetEmptiesTargetsAndKeepsTextures) {
    Open(256, 192);
    drux_->ChangeState(DRUX_STATE_ONDEVICERESET, ToStateValue(&AnswerTrue));
    DrawTarget* older = Api()->CreateDrawTarget(32, 32, false);
    DrawTarget* target = Api()->CreateDrawTarget(64, 48, false);
    ASSERT_NE(older, nullptr);
    ASSERT_TRUE(Api()->BeginDraw(target));
    Api()->ClearTarget(kRed);
    Api()->EndDraw();
    // The device still has the target's texture bound when the reset replaces
    // it, and another target is re-created after it.
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    const QuadRecord shown = Quad(Api()->DrawTargetTexture(target), 2, 0, 0, 64, 48, kWhite);
    Api()->DrawQuad(&shown);
    Api()->EndDraw();
    // Only the colour channels are compared, leaving alpha out of the check.
    EXPECT_EQ(Pixel(8, 8) & 0xFFFFFFu, kRed & 0xFFFFFFu);
    const TextureHandle t = Api()->CreateBlankTexture(1, 1);
    uint32_t* p = Api()->LockTexturePixels(t, false, 0, 0, 0, 0);
    ASSERT_NE(p, nullptr);
    *p = kGreen;
    Api()->UnlockTexturePixels(t);

    Api()->ChangeState(DRUX_STATE_FRAMERATE, -1);  // vertical sync: a reset
    // Filled with 1 rather than 0, so a read that left the buffer untouched would not pass for an
    // empty target.
    std::vector<uint32_t> texels(64 * 48, 1u);
    // The target's texture is asked for again, as the reset replaces it and the handle from before
    // must not be relied on.
    ASSERT_TRUE(gpu_->ReadTexels(*Api()->DrawTargetTexture(target), texels.data()));
    EXPECT_EQ(texels[0] & 0xFFFFFFu, 0u) << "a target is empty after a reset";

    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    Api()->ClearTarget(kBlack);
    const QuadRecord q = Quad(t, 2, 0, 0, 64, 64, kWhite);
    Api()->DrawQuad(&q);
    Api()->EndDraw();
    EXPECT_EQ(Pixel(8, 8), kGreen) << "loaded textures survive";
}

TEST_F(GlRender, LinesLandOnTheirPixels) {
    Open(1024, 768);
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    Api()->ClearTarget(kBlack);
    // A y of 20.5 runs through the centres of pixel row 20. From x 10 to 30 it covers the twenty
    // pixels 10 to 29, and the rows on both sides are read to catch a line that is too thick or
    // shifted.
    Api()->DrawLine(10, 20.5f, 30, 20.5f, kGreen, 0);
    Api()->EndDraw();
    const auto rows = Read(10, 19, 20, 3);
    for (int x = 0; x < 20; ++x) {
        EXPECT_EQ(rows[static_cast<size_t>(x)], kBlack) << "above, x " << 10 + x;
        EXPECT_EQ(rows[static_cast<size_t>(20 + x)], kGreen) << "on the line, x " << 10 + x;
        EXPECT_EQ(rows[static_cast<size_t>(40 + x)], kBlack) << "below, x " << 10 + x;
    }
}

// Shrinking 64 texels to 8 pixels calls for a level eight times smaller. Any 2 x 2 block of the
// checker holds two white and two black texels, so every smaller level is mid-grey.
TEST_F(GlRender, MinifiedTexturesSampleWithAndWithoutMipmaps) {
    Open(1024, 768);
    // A fine checker of black and white: its mip levels are grey.
    const auto png = MakePng(64, 64, [](int x, int y) { return ((x ^ y) & 1) ? kWhite : kBlack; });
    struct Case {
        bool mipmaps;
        bool grey;  // else some black or white texel
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        const TextureHandle t = Api()->LoadImageTexture(png.data(), static_cast<int>(png.size()), c.mipmaps);
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(Api()->BeginDraw(nullptr));
        Api()->ClearTarget(kBlue);
        const QuadRecord q = Quad(t, 2, 0, 0, 8, 8, kWhite);
        Api()->DrawQuad(&q);
        Api()->EndDraw();
        const uint32_t p = Pixel(4, 4);
        if (c.grey) {
            EXPECT_TRUE(NearColour(p, 0xFF808080, 8)) << "mipmapped";
        } else {
            // With one level the result depends on where the sample falls: a single texel gives
            // black or white, and an even mix of four gives grey. All three are accepted.
            EXPECT_TRUE(p == kWhite || p == kBlack || NearColour(p, 0xFF808080, 8)) << "one level: sampled, not blue";
            EXPECT_NE(p, kBlue);
        }
        Api()->ReleaseTexture(t);
    }
}

// A target without a depth buffer of its own still depth-tests against one
// standing in for the screen's, as the fish drawn into a captured screen need.
TEST_F(GlRender, TargetWithoutOwnDepthTestsDepthLikeTheScreen) {
    Open(1024, 768);
    DrawTarget* target = Api()->CreateDrawTarget(128, 96, false);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(Api()->BeginDraw(target));
    Api()->ClearTarget(kBlack);
    Api()->ClearBuffers(0, false, true, false);
    Api()->EnableDepthTest(true);
    // Covers texel columns 0 to 63 of the target. It is drawn before the farther quad, so without
    // a depth test the later green would cover it.
    const QuadRecord nearLeft = Quad(nullptr, 6, 0, 0, 512, 768, kRed, 100);
    const QuadRecord farAll = Quad(nullptr, 6, 0, 0, 1024, 768, kGreen, 500);
    Api()->DrawQuad(&nearLeft);
    Api()->DrawQuad(&farAll);
    Api()->SetViewTransform(0, 0, 0, 0, 0, 0, 0);
    Api()->EnableDepthTest(false);
    Api()->EndDraw();

    std::vector<uint32_t> texels(128 * 96);
    ASSERT_TRUE(gpu_->ReadTexels(*Api()->DrawTargetTexture(target), texels.data()));
    // Row 48 is the middle of the target. Column 10 lies where both quads overlap and column 100
    // where there is only the far one.
    EXPECT_EQ(texels[48 * 128 + 10], kRed) << "the nearer quad stays in front";
    EXPECT_EQ(texels[48 * 128 + 100], kGreen);
}
