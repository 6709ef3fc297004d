// Textures on the headless device: loading, padding, locking, objects.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ImageBytes.h"
#include "RenderFixture.h"
#include "engine/platform/render/BmpWriter.h"
#include "engine/platform/DRUX_TEX.h"
#include "engine/platform/render/DxtBlocks.h"
#include "engine/platform/render/ScreenProjection.h"

namespace {

// Red carries x and green carries y, each modulo 256, over a fixed blue and full alpha.
// Pattern(639, 479) is 0xFF7FDF5A, as 639 & 0xFF is 0x7F and 479 & 0xFF is 0xDF. The value is
// never 0, so an image texel cannot be mistaken for padding.
uint32_t Pattern(int x, int y) { return 0xFF000000u | static_cast<uint32_t>(x & 0xFF) << 16 | static_cast<uint32_t>(y & 0xFF) << 8 | 0x5A; }

// Passes the bytes of a file held in memory, with their real length. The tests that load by name
// call LoadImageTexture directly with a path and length 0 instead.
TextureHandle Load(c_DRUX* api, const std::vector<uint8_t>& bytes, bool mipmaps = false) {
    return api->LoadImageTexture(bytes.data(), static_cast<int>(bytes.size()), mipmaps);
}

}  // namespace

TEST_F(HeadlessRender, ImagesArePaddedToPowersOfTwoWithTransparentBlack) {
    Open();
    const auto png = MakePng(640, 480, Pattern);
    const TextureHandle t = Load(Api(), png);
    ASSERT_NE(t, nullptr);
    // The last argument picks the size reported: true gives the picture as loaded, false the
    // padded surface, here 640 x 480 within 1024 x 512.
    EXPECT_EQ(Api()->TextureWidth(t, true), 640);
    EXPECT_EQ(Api()->TextureHeight(t, true), 480);
    EXPECT_EQ(Api()->TextureWidth(t, false), 1024);
    EXPECT_EQ(Api()->TextureHeight(t, false), 512);

    // A width and height of 0 lock the whole surface, and the first flag makes the lock read-only.
    const uint32_t* p = Api()->LockTexturePixels(t, true, 0, 0, 0, 0);
    ASSERT_NE(p, nullptr);
    struct Probe {
        int x, y;
        uint32_t expected;
    };
    // The probes sit on both sides of each image edge: 639 is the last picture column and 640 the
    // first padded one, 479 the last picture row and 480 the first padded one.
    for (const Probe& c : {Probe{0, 0, Pattern(0, 0)}, Probe{639, 0, Pattern(639, 0)}, Probe{639, 479, Pattern(639, 479)},
                           Probe{640, 0, 0u}, Probe{1023, 100, 0u}, Probe{0, 480, 0u}, Probe{1023, 511, 0u}}) {
        // Rows are as long as the surface, not the picture, so texel (639, 479) lies at 479 * 1024
        // + 639 = 491135.
        EXPECT_EQ(p[c.y * 1024 + c.x], c.expected) << "texel " << c.x << "," << c.y;
    }
    Api()->UnlockTexturePixels(t);

    // Sides that are powers of two already must not grow to the next one.
    const TextureHandle exact = Load(Api(), MakePng(16, 8, Pattern));
    EXPECT_EQ(Api()->TextureWidth(exact, false), 16);
    EXPECT_EQ(Api()->TextureHeight(exact, false), 8);
}

TEST_F(HeadlessRender, MipmapsGiveAFullChain) {
    Open();
    const TextureHandle t = Load(Api(), MakePng(20, 10, Pattern), true);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->levels, 6);  // 32 x 16 down to 1 x 1
    // Counted before the second load, so the one call belongs to the load that asked for mipmaps.
    EXPECT_EQ(Rec().Count(Call::GenerateMipmaps), 1);
    EXPECT_EQ(Load(Api(), MakePng(20, 10, Pattern), false)->levels, 1);
}

// Each input goes through both loaders, and both must answer null. The count of live textures at
// the end shows that a load which fails part of the way leaves nothing behind on the device.
TEST_F(HeadlessRender, BadImagesGiveNoTextureAndNoCrash) {
    Open();
    // Lowered so that a picture 8192 wide is refused for the device's limit alone.
    Rec().SetMaxTextureSize(4096);
    const auto png = MakePng(64, 64, Pattern);
    std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<ptrdiff_t>(png.size() / 2));
    std::vector<uint8_t> corrupt = png;
    // Flips bits in every seventh byte but leaves the first 60 and the last 20 alone. The PNG
    // signature and size header take 33 bytes, so they still read well and the failure has to come
    // from the picture data.
    for (size_t i = 60; i < corrupt.size() - 20; i += 7) corrupt[i] ^= 0xA5;
    // Only the size in the header changes; the data behind it is still that of a 64 x 64 picture.
    const std::vector<uint8_t> huge = test::WithPngSize(png, 100000, 100000);
    const std::vector<uint8_t> tooWide = test::WithPngSize(png, 8192, 1);  // past this device's limit of 4096
    const std::vector<uint8_t> jpegStart = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0};
    const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'};
    const std::vector<uint8_t> ddsMagicOnly = {'D', 'D', 'S', ' '};
    const std::vector<uint8_t> ddsShort = {'D', 'D'};
    const auto ddsNoData = MakeDdsHeader(4, 4, "DXT1");
    // At four bytes a texel this claims 2^42 bytes, a product that wraps to 0 in 32 bits. The size
    // check has to be done in a wider type, or the 64 bytes added below would seem enough.
    auto ddsHuge = MakeDdsHeader(1 << 20, 1 << 20, nullptr);
    ddsHuge.resize(ddsHuge.size() + 64, 0);
    // Gets far more data than a 4 x 4 image needs, so the format code is the reason for the
    // refusal and not a lack of bytes.
    auto ddsOtherFormat = MakeDdsHeader(4, 4, "ATI2");
    ddsOtherFormat.resize(ddsOtherFormat.size() + 256, 0);
    auto ddsShortTexels = MakeDdsHeader(4, 4, nullptr);
    ddsShortTexels.resize(ddsShortTexels.size() + 63, 0);  // one byte short of 4 x 4 x 4
    // Data is present here too, which leaves the width of 0 as the cause.
    auto ddsZeroSize = MakeDdsHeader(0, 4, "DXT5");
    ddsZeroSize.resize(ddsZeroSize.size() + 64, 0);

    struct Case {
        const char* name;
        const std::vector<uint8_t>* bytes;
    };
    for (const Case& c : {Case{"truncated png", &truncated}, Case{"corrupt png", &corrupt}, Case{"huge png", &huge},
                          Case{"png wider than the device allows", &tooWide}, Case{"jpeg header only", &jpegStart},
                          Case{"not an image", &text}, Case{"dds magic only", &ddsMagicOnly},
                          Case{"two bytes", &ddsShort}, Case{"dds header without data", &ddsNoData},
                          Case{"huge dds", &ddsHuge}, Case{"dds of another format", &ddsOtherFormat},
                          Case{"dds texels cut short", &ddsShortTexels}, Case{"dds of width 0", &ddsZeroSize}}) {
        EXPECT_EQ(Load(Api(), *c.bytes), nullptr) << c.name;
        EXPECT_EQ(Api()->LoadTexObject(c.bytes->data(), static_cast<int>(c.bytes->size()), false), nullptr) << c.name;
    }
    // Three more ways to pass nothing usable: a null pointer, a name no source holds, and good
    // bytes with a negative length.
    EXPECT_EQ(Api()->LoadImageTexture(nullptr, 0, false), nullptr);
    EXPECT_EQ(Api()->LoadImageTexture("no such file.png", 0, false), nullptr);
    EXPECT_EQ(Api()->LoadImageTexture(png.data(), -1, false), nullptr);
    EXPECT_EQ(Rec().LiveTextures(), 0);
}

// The alpha mask in the header decides the format. With a mask the stored alpha is kept; without
// one the top byte is ignored and texels read as opaque, so 0x80112233 becomes 0xFF112233.
TEST_F(HeadlessRender, UncompressedDdsKeepsItsTexelsAndAlphaChoice) {
    Open();
    struct Case {
        const char* name;
        uint32_t alphaMask;
        TexelFormat format;
        uint32_t expectedFirst;
    };
    for (const Case& c : {Case{"with alpha", 0xFF000000u, TexelFormat::Argb8, 0x80112233u},
                          Case{"without alpha", 0u, TexelFormat::Xrgb8, 0xFF112233u}}) {
        auto dds = MakeDdsHeader(3, 2, nullptr, c.alphaMask);
        for (int i = 0; i < 6; ++i) {
            dds.resize(dds.size() + 4);
            // The first texel has a half-transparent alpha to tell the two formats apart; the
            // others carry their own index in the low byte so that their place can be checked
            // after padding.
            PutWord(dds, dds.size() - 4, i == 0 ? 0x80112233u : 0xFF000000u | static_cast<uint32_t>(i));
        }
        const TextureHandle t = Load(Api(), dds);
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_EQ(t->format, c.format) << c.name;
        EXPECT_EQ(Api()->TextureWidth(t, true), 3) << c.name;
        EXPECT_EQ(Api()->TextureWidth(t, false), 4) << c.name;
        const uint32_t* p = Api()->LockTexturePixels(t, true, 0, 0, 0, 0);
        ASSERT_NE(p, nullptr) << c.name;
        EXPECT_EQ(p[0], c.expectedFirst) << c.name;
        // Texel (2, 1) is number 1 * 3 + 2 = 5 in the file but sits at 1 * 4 + 2 = 6 on the padded
        // surface. Alpha is masked off because only the position matters here.
        EXPECT_EQ(p[4 + 2] & 0xFFFFFFu, 5u) << c.name;  // (2, 1)
        // Padding stays 0 even in the format without alpha, so the opaque fill applies to picture
        // texels only.
        EXPECT_EQ(p[3], 0u) << c.name << ": padding";
        Api()->UnlockTexturePixels(t);
    }
}

namespace {

// One DXT1 block of red and blue: texels 0-3 take indices 0, 1, 2, 3.
std::vector<uint8_t> RedBlueBlock(bool threeColourMode) {
    // Pure red and pure blue in the 5-6-5 bit layout that DXT blocks use for their two end
    // colours.
    const uint16_t red = 0xF800, blue = 0x001F;
    // DXT1 has no mode flag: the order of the end colours is the mode. A first colour greater than
    // the second (0xF800 > 0x001F) gives four colours; the other order gives three and a
    // transparent one.
    const uint16_t c0 = threeColourMode ? blue : red, c1 = threeColourMode ? red : blue;
    // End colours are stored low byte first. 0xE4 is 11 10 01 00 in binary and is read from the
    // low bits, which yields indices 0, 1, 2, 3 for the first row; the zero bytes give index 0 to
    // the other rows.
    return {static_cast<uint8_t>(c0), static_cast<uint8_t>(c0 >> 8), static_cast<uint8_t>(c1),
            static_cast<uint8_t>(c1 >> 8), 0xE4, 0, 0, 0};
}

}  // namespace

TEST(DxtBlocks, DecodeColourAndAlphaModes) {
    struct Case {
        const char* name;
        TexelFormat format;
        std::vector<uint8_t> block;
        uint32_t expected[4];  // texels 0-3
    };
    const std::vector<uint8_t> colours = RedBlueBlock(false);
    // DXT3 puts eight bytes of 4-bit alphas before the colour block, the low half of each byte
    // first. Each is widened by a factor of 17, so alpha 7 becomes 0x77.
    std::vector<uint8_t> dxt3(8, 0);
    dxt3[0] = 0xF0;  // texel 0 alpha 0, texel 1 alpha 15
    dxt3[1] = 0x07;  // texel 2 alpha 7, texel 3 alpha 0
    dxt3.insert(dxt3.end(), colours.begin(), colours.end());
    // As 255 is greater than 0, DXT5 blends six steps between the two alphas. Index 2 is 6 * 255 /
    // 7 = 218 (0xDA) and index 7 is 255 / 7 = 36 (0x24), both rounded down. Indices take three
    // bits each from the low end, so the one for texel 3 starts at bit 9.
    std::vector<uint8_t> dxt5 = {255, 0, 0b10'001'000, 0b0000'1110, 0, 0, 0, 0};  // alpha indices 0, 1, 2, 7
    dxt5.insert(dxt5.end(), colours.begin(), colours.end());
    // With four colours, index 2 is two thirds of the first end and one third of the second: red
    // 170 (0xAA) and blue 85 (0x55). With three, index 2 is the halfway point, 127 (0x7F), and
    // index 3 is transparent.
    const std::vector<Case> cases = {
        {"dxt1 four colours", TexelFormat::Dxt1, RedBlueBlock(false), {0xFFFF0000, 0xFF0000FF, 0xFFAA0055, 0xFF5500AA}},
        {"dxt1 three colours and transparent", TexelFormat::Dxt1, RedBlueBlock(true),
         {0xFF0000FF, 0xFFFF0000, 0xFF7F007F, 0x00000000}},
        {"dxt3 explicit alpha", TexelFormat::Dxt3, dxt3, {0x00FF0000, 0xFF0000FF, 0x77AA0055, 0x005500AA}},
        {"dxt5 interpolated alpha", TexelFormat::Dxt5, dxt5, {0xFFFF0000, 0x000000FF, 0xDAAA0055, 0x245500AA}},
    };
    for (const Case& c : cases) {
        const auto texels = DecodeDxt(c.format, c.block.data(), 4, 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(texels[static_cast<size_t>(i)], c.expected[i]) << c.name << " texel " << i;
        }
    }
    // Padding blocks decode to transparent black in every format.
    for (TexelFormat f : {TexelFormat::Dxt1, TexelFormat::Dxt3, TexelFormat::Dxt5}) {
        // The source block is filled with a nonzero byte, so a padding block copied from it would
        // show.
        const std::vector<uint8_t> one(static_cast<size_t>(DxtBlockBytes(f)), 0x33);
        // Grows one block to two side by side. Zero bytes alone would not do for DXT1, where such
        // a block decodes to opaque black; its padding has to use the transparent index.
        const auto padded = PadDxt(f, one.data(), 4, 4, 8, 4);
        const auto texels = DecodeDxt(f, padded.data(), 8, 4);
        // In rows of 8, texel 4 is the first of the added block and texel 31 its last.
        EXPECT_EQ(texels[4], 0u) << "format " << static_cast<int>(f);
        EXPECT_EQ(texels[31], 0u) << "format " << static_cast<int>(f);
    }
}

TEST_F(HeadlessRender, CompressedDdsKeepsItsFormatOrFallsBackToDecodedTexels) {
    Open();
    auto dds = MakeDdsHeader(4, 4, "DXT1");
    const auto block = RedBlueBlock(false);
    dds.insert(dds.end(), block.begin(), block.end());

    // The device takes compressed textures by default here, so the blocks are kept as they are.
    const TextureHandle kept = Load(Api(), dds);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->format, TexelFormat::Dxt1);
    EXPECT_EQ(Api()->TextureWidth(kept, true), 4);
    EXPECT_EQ(Api()->LockTexturePixels(kept, true, 0, 0, 0, 0), nullptr) << "compressed textures do not lock";

    // The same bytes are loaded again after the device stops taking compressed textures. The
    // loader then decodes them to plain texels, and the result can be locked.
    Rec().SetSupportsCompressed(false);
    const TextureHandle decoded = Load(Api(), dds);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->format, TexelFormat::Argb8);
    const uint32_t* p = Api()->LockTexturePixels(decoded, true, 0, 0, 0, 0);
    ASSERT_NE(p, nullptr);
    // The first two texels use indices 0 and 1, the unblended red and blue ends.
    EXPECT_EQ(p[0], 0xFFFF0000u);
    EXPECT_EQ(p[1], 0xFF0000FFu);
    Api()->UnlockTexturePixels(decoded);

    // The file's own mip chain is kept when mipmaps are asked for.
    Rec().SetSupportsCompressed(true);
    auto chain = MakeDdsHeader(8, 8, "DXT1", 0, 4);
    // The 8 x 8 level has four blocks of 8 bytes. The smaller levels still take a whole block
    // each, even 1 x 1, for 56 bytes in all.
    chain.resize(chain.size() + 4 * 8 + 8 + 8 + 8, 0);  // 8x8, 4x4, 2x2, 1x1
    // Clears the earlier compressed writes, so that the count below is one write for each level of
    // this chain.
    Rec().ForgetRecord();
    const TextureHandle mipped = Load(Api(), chain, true);
    ASSERT_NE(mipped, nullptr);
    EXPECT_EQ(mipped->levels, 4);
    EXPECT_EQ(Rec().Count(Call::WriteCompressed), 4);
    EXPECT_EQ(Load(Api(), chain, false)->levels, 1);
    chain.resize(chain.size() - 8);  // the 1x1 level cut off: three levels
    // The header still claims four levels; the loader keeps those the data fully covers instead of
    // refusing the file.
    EXPECT_EQ(Load(Api(), chain, true)->levels, 3);

    // A non-power-of-two compressed image is padded by whole blocks.
    auto wide = MakeDdsHeader(12, 4, "DXT5");
    // Three DXT5 blocks of 16 bytes cover 12 x 4. Padding to 16 wide adds one block to the row.
    wide.resize(wide.size() + 3 * 16, 0);
    const TextureHandle padded = Load(Api(), wide);
    ASSERT_NE(padded, nullptr);
    EXPECT_EQ(Api()->TextureWidth(padded, false), 16);
    EXPECT_EQ(Api()->TextureWidth(padded, true), 12);
}

TEST_F(HeadlessRender, BlankTexturesAreExactAndUnlisted) {
    Open();
    const TextureHandle t = Api()->CreateBlankTexture(16, 12);
    ASSERT_NE(t, nullptr);
    // The height of 12 is not rounded up to 16: padding belongs to loaded pictures. The picture
    // size reads as 0 because the handle has no entry in the list that records it.
    EXPECT_EQ(Api()->TextureWidth(t, false), 16);
    EXPECT_EQ(Api()->TextureHeight(t, false), 12);
    EXPECT_EQ(Api()->TextureWidth(t, true), 0);
    EXPECT_EQ(Api()->TextureHeight(t, true), 0);
    for (const auto& [w, h] : {std::pair{0, 4}, std::pair{4, -1}, std::pair{9000, 4}}) {
        EXPECT_EQ(Api()->CreateBlankTexture(w, h), nullptr) << w << "x" << h;
    }
}

TEST_F(HeadlessRender, LocksUseTheSurfacePitchAndWriteBackUnlessReadOnly) {
    Open();
    const TextureHandle t = Api()->CreateBlankTexture(16, 12);
    // Locks 4 x 5 texels from (2, 3). The pointer is to the rectangle's first texel, while rows
    // stay 16 apart, the width of the whole surface.
    uint32_t* p = Api()->LockTexturePixels(t, false, 2, 3, 4, 5);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Api()->LockTexturePixels(t, false, 0, 0, 0, 0), nullptr) << "already locked";
    for (int y = 0; y < 5; ++y) {
        // Each texel stores its offset from the locked pointer, so the value shows which write
        // reached which place.
        for (int x = 0; x < 4; ++x) p[y * 16 + x] = 0xFF000000u | static_cast<uint32_t>(y * 16 + x);
    }
    Api()->UnlockTexturePixels(t);
    const auto& texels = *Rec().Texels(t);
    EXPECT_EQ(texels[3 * 16 + 2], 0xFF000000u);
    // The last write, x 3 and y 4 in the rectangle, lands at (5, 7) on the surface and holds 4 *
    // 16 + 3 = 67.
    EXPECT_EQ(texels[7 * 16 + 5], 0xFF000000u | (4 * 16 + 3));
    // The texels just left of and just below the rectangle must keep their blank value, so the
    // write-back covers the rectangle alone.
    EXPECT_EQ(texels[3 * 16 + 1], 0u);
    EXPECT_EQ(texels[8 * 16 + 2], 0u);

    Rec().ForgetRecord();
    p = Api()->LockTexturePixels(t, true, 0, 0, 0, 0);
    ASSERT_NE(p, nullptr);
    // Writing through a read-only lock is harmless but lost: unlocking sends nothing to the
    // device, which still holds 0.
    p[0] = 0xDEADBEEF;
    Api()->UnlockTexturePixels(t);
    EXPECT_EQ(Rec().Count(Call::WriteTexels), 0);
    EXPECT_EQ((*Rec().Texels(t))[0], 0u);

    struct Rect {
        int x, y, w, h;
    };
    // In turn: a negative start, a width of 17 on a surface of 16, a rectangle ending at 15 + 2 =
    // 17, and a negative width. They are refused, not clipped.
    for (const Rect& r : {Rect{-1, 0, 2, 2}, Rect{0, 0, 17, 1}, Rect{15, 11, 2, 1}, Rect{0, 0, -3, 2}}) {
        EXPECT_EQ(Api()->LockTexturePixels(t, false, r.x, r.y, r.w, r.h), nullptr) << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
    // The texture of a draw target cannot be locked, although it is a valid handle.
    DrawTarget* target = Api()->CreateDrawTarget(8, 8, false);
    EXPECT_EQ(Api()->LockTexturePixels(Api()->DrawTargetTexture(target), false, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(Api()->LockTexturePixels(nullptr, false, 0, 0, 0, 0), nullptr);
    Api()->UnlockTexturePixels(t);  // not locked: nothing
}

TEST_F(HeadlessRender, ReleaseFreesOnlyWhatTheCallerOwns) {
    Open();
    const TextureHandle image = Load(Api(), MakePng(8, 8, Pattern));
    const TextureHandle blank = Api()->CreateBlankTexture(4, 4);
    DrawTarget* target = Api()->CreateDrawTarget(8, 8, false);
    DRUX_TEX* object = Api()->CreateTexObject(4, 4);
    ASSERT_TRUE(image && blank && target && object);
    // The baseline includes four textures made above, one each for the image, the blank, the
    // target and the object.
    const int live = Rec().LiveTextures();

    Api()->ReleaseTexture(Api()->DrawTargetTexture(target));
    Api()->ReleaseTexture(object->Direct3DTexture());
    EXPECT_EQ(Rec().LiveTextures(), live) << "a target's or an object's texture is not the caller's";
    Api()->ReleaseTexture(image);
    // A second release of the same handle, null, and a value that was never a handle must all do
    // nothing; the count drops by two, for the image and the blank.
    Api()->ReleaseTexture(image);
    Api()->ReleaseTexture(blank);
    Api()->ReleaseTexture(nullptr);
    Api()->ReleaseTexture(reinterpret_cast<TextureHandle>(intptr_t{-1}));
    EXPECT_EQ(Rec().LiveTextures(), live - 2);
    // A released handle can still be asked about and answers 0.
    EXPECT_EQ(Api()->TextureWidth(image, false), 0);
    Api()->ReleaseDrawTarget(target);
    Api()->ReleaseDrawTarget(target);
    Api()->ReleaseTexObject(object);
    // Target and object each give back their texture through their own release call, and releasing
    // the target twice counts once.
    EXPECT_EQ(Rec().LiveTextures(), live - 4);
    EXPECT_EQ(Rec().LiveTargets(), 0);
}

TEST_F(HeadlessRender, ReleasedTextureIsNeverDrawnOrBoundAgain) {
    Open();
    const TextureHandle t = Api()->CreateBlankTexture(4, 4);
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    const QuadRecord q = Quad(t, 2);
    Api()->DrawQuad(&q);
    // Drawing is queued, so the release has to flush first or the quad would lose its texture. The
    // draw shows up in the record here, before EndDraw.
    Api()->ReleaseTexture(t);  // the queued quad is drawn first
    ASSERT_EQ(Rec().Draws().size(), 1u);
    EXPECT_EQ(Rec().Draws()[0].texture, t);
    // The texture must be unbound as well, or the device would keep a pointer to something freed.
    EXPECT_EQ(Rec().BoundTexture(), nullptr);
    // The record still holds the old handle; it is checked when drawn and replaced by no texture.
    Api()->DrawQuad(&q);  // a stale handle draws untextured
    Api()->EndDraw();
    ASSERT_EQ(Rec().Draws().size(), 2u);
    EXPECT_EQ(Rec().Draws()[1].texture, nullptr);
}

TEST_F(HeadlessRender, TextureObjectsReportImageAndSurfaceSizes) {
    Open();
    DRUX_TEX* blank = Api()->CreateTexObject(16, 12);
    ASSERT_NE(blank, nullptr);
    // An object knows its picture size even when blank, unlike the handle from CreateBlankTexture,
    // which reports 0.
    EXPECT_EQ(blank->Width(true), 16);
    EXPECT_EQ(blank->Height(false), 12);
    const auto png = MakePng(640, 480, Pattern);
    DRUX_TEX* loaded = Api()->LoadTexObject(png.data(), static_cast<int>(png.size()), false);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Width(true), 640);
    EXPECT_EQ(loaded->Height(true), 480);
    EXPECT_EQ(loaded->Width(false), 1024);
    EXPECT_EQ(loaded->Height(false), 512);
    EXPECT_EQ(Api()->TextureWidth(loaded->Direct3DTexture(), true), 0) << "objects are not in the texture list";
    EXPECT_EQ(Api()->TextureWidth(loaded->Direct3DTexture(), false), 1024);
    // For a lock of a single texel the pointer is to that texel, so no row arithmetic is needed.
    uint32_t* p = loaded->LockPixels(true, 639, 0, 1, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(*p, Pattern(639, 0));
    loaded->UnlockPixels();
    Api()->ReleaseTexObject(blank);
    Api()->ReleaseTexObject(loaded);
    // The second release of a freed object is ignored.
    Api()->ReleaseTexObject(loaded);
    EXPECT_EQ(Rec().LiveTextures(), 0);
}

TEST_F(HeadlessRender, DrawTargetsAreDrawnIntoWithTheirOwnProjection) {
    Open(1920, 1080);
    DrawTarget* target = Api()->CreateDrawTarget(1024, 768, false);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(Api()->DrawTargetTexture(nullptr), nullptr);
    const TextureHandle texture = Api()->DrawTargetTexture(target);
    EXPECT_EQ(Api()->TextureWidth(texture, true), 0);
    EXPECT_EQ(Api()->TextureWidth(texture, false), 1024);
    // An empty side and one too large for the device are refused with null.
    for (const auto& [w, h] : {std::pair{0, 4}, std::pair{4, 0}, std::pair{100000, 4}}) {
        EXPECT_EQ(Api()->CreateDrawTarget(w, h, false), nullptr) << w << "x" << h;
    }

    ASSERT_TRUE(Api()->BeginDraw(target));
    const QuadRecord q = Quad(nullptr, 2);
    Api()->DrawQuad(&q);
    Api()->EndDraw();
    EXPECT_EQ(Rec().Presents(), 0) << "a target is not presented";
    ASSERT_EQ(Rec().Draws().size(), 1u);
    EXPECT_EQ(Rec().Draws()[0].targetColour, texture);
    // The projection follows the size of the target, 1024 x 768, and not the 1920 x 1080 window.
    EXPECT_EQ(Rec().Draws()[0].projection, LetterboxProjection(1024, 768));
    EXPECT_FALSE(Rec().Draws()[0].depthTest) << "the target has no depth buffer";

    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    // The finished target is now used as an ordinary texture on the screen. The projection and the
    // depth test must return to those of the screen, and a null target colour stands for the back
    // buffer.
    const QuadRecord textured = Quad(texture, 2);
    Api()->DrawQuad(&textured);
    Api()->EndDraw();
    ASSERT_EQ(Rec().Draws().size(), 2u);
    EXPECT_EQ(Rec().Draws()[1].targetColour, nullptr);
    EXPECT_EQ(Rec().Draws()[1].texture, texture);
    EXPECT_EQ(Rec().Draws()[1].projection, LetterboxProjection(1920, 1080));
    EXPECT_TRUE(Rec().Draws()[1].depthTest);

    // Released while drawing into it: the screen takes over.
    ASSERT_TRUE(Api()->BeginDraw(target));
    Api()->ReleaseDrawTarget(target);
    // Releasing the target closes its frame, so no EndDraw follows and the next BeginDraw can open
    // one for the screen.
    EXPECT_FALSE(R().FrameOpen());
    EXPECT_TRUE(Api()->BeginDraw(nullptr));
    Api()->EndDraw();
    EXPECT_FALSE(Api()->BeginDraw(target)) << "a released target is refused";
}

TEST_F(HeadlessRender, ScreenshotWritesABmpOfTheBackBuffer) {
    Open(64, 48);
    const std::string path = std::string(TAVRIL_BINARY_DIR) + "/render-screenshot.bmp";
    // A file left by an earlier run must not let the test pass when nothing is written.
    std::remove(path.c_str());
    Api()->SaveScreenshot(path.c_str());
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A 54-byte header and 48 rows of 64 * 3 = 192 bytes, which is a multiple of four and needs no
    // padding: 9270 bytes.
    EXPECT_EQ(bytes.size(), 54u + 64 * 3 * 48);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    std::remove(path.c_str());
}

TEST(BmpWriter, RowsBottomUpInBlueGreenRedPaddedToFourBytes) {
    const uint32_t argb[] = {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0};  // 2 x 2
    const auto bmp = EncodeBmp(2, 2, argb);
    // A row of two pixels takes 6 bytes and is padded to 8.
    ASSERT_EQ(bmp.size(), 54u + 2 * 8);
    // Numbers are stored low byte first: file size 54 + 16 = 70, pixel offset 54, info header size
    // 40, 2 x 2, one plane, 24 bits, 16 bytes of pixels. A positive height means rows run from the
    // bottom up.
    const std::vector<uint8_t> header = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0,
                                         2,   0,   0,  0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 16, 0, 0, 0};
    // Compares the first 38 bytes; the rest of the header is left open.
    EXPECT_EQ(std::vector<uint8_t>(bmp.begin(), bmp.begin() + 38), header);
    // bottom row (the second one given) first
    const std::vector<uint8_t> pixels = {0x90, 0x80, 0x70, 0xC0, 0xB0, 0xA0, 0, 0,
                                         0x30, 0x20, 0x10, 0x60, 0x50, 0x40, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(bmp.begin() + 54, bmp.end()), pixels);
}

TEST_F(HeadlessRender, ImagesAndTextureObjectsLoadByNameThroughTheSearchSources) {
    Open();
    const std::string folder = std::string(TAVRIL_BINARY_DIR) + "/render-images";
    std::filesystem::create_directories(folder + "/Gfx");
    const auto png = MakePng(20, 10, Pattern);
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(folder + "/Gfx/Sprite.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    ASSERT_TRUE(Api()->MountSource(folder.c_str(), false));

    // The file is Gfx/Sprite.png: the lookup has to ignore case and accept a backslash as well as
    // a slash.
    const TextureHandle t = Api()->LoadImageTexture("gfx\\sprite.png", 0, false);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Api()->TextureWidth(t, true), 20);
    EXPECT_EQ(Api()->TextureWidth(t, false), 32);
    DRUX_TEX* object = Api()->LoadTexObject("gfx/sprite.png", 0, false);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Height(true), 10);
    EXPECT_EQ(object->Height(false), 16);
    EXPECT_EQ(Api()->LoadImageTexture("gfx\\missing.png", 0, false), nullptr);
    Api()->ReleaseTexObject(object);
    // The source is unmounted before its folder is deleted.
    Api()->UnmountSource(folder.c_str());
    std::filesystem::remove_all(folder);
}

namespace {

// A folder with one picture file, mounted for the test's life.
class PictureFolder {
public:
    PictureFolder(c_DRUX* api, const std::string& name, const std::vector<uint8_t>& png)
        : api_(api), folder_(std::string(TAVRIL_BINARY_DIR) + "/" + name) {
        // The folder and its picture exist before the mount, so the source has content from the
        // start.
        std::filesystem::create_directories(folder_);
        Write(png);
        api_->MountSource(folder_.c_str(), false);
    }
    // Runs when the test body ends, while the fixture and its engine are still alive. With two
    // folders in a test, the later one is unmounted first.
    ~PictureFolder() {
        api_->UnmountSource(folder_.c_str());
        std::filesystem::remove_all(folder_);
    }
    // The file name is fixed so that two folders can offer the same name. Writing again replaces
    // the picture while the source stays mounted.
    void Write(const std::vector<uint8_t>& png) const {
        std::ofstream(folder_ + "/shared.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

private:
    c_DRUX* api_;
    std::string folder_;
};

// Differs from Pattern in every texel, since the blue there is fixed at 0x5A and here at 0x80.
uint32_t Grey(int, int) { return 0xFF808080u; }

}  // namespace

TEST_F(HeadlessRender, APictureReadByNameIsOneTextureUntilItsLastLoadIsReleased) {
    Open();
    const PictureFolder folder(Api(), "render-shared", MakePng(20, 10, Pattern));
    const int live = Rec().LiveTextures();
    const TextureHandle first = Api()->LoadImageTexture("shared.png", 0, false);
    const TextureHandle second = Api()->LoadImageTexture("shared.png", 0, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(second, first);
    EXPECT_EQ(Rec().LiveTextures(), live + 1);

    const TextureHandle withChain = Api()->LoadImageTexture("shared.png", 0, true);
    const auto png = MakePng(20, 10, Pattern);
    const TextureHandle fromData = Load(Api(), png);
    EXPECT_NE(withChain, first) << "a mip chain is a texture of its own";
    // The load inside this check makes a texture too. With the shared one, the one with a chain
    // and fromData, that gives the four counted below.
    EXPECT_NE(Load(Api(), png), fromData) << "pictures in memory are never shared";
    EXPECT_EQ(Rec().LiveTextures(), live + 4);

    // Two loads by name need two releases; the first only lowers the count of holders.
    Api()->ReleaseTexture(first);
    EXPECT_EQ(Api()->TextureWidth(second, true), 20) << "the second load still holds it";
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    const QuadRecord q = Quad(second, 2);
    Api()->DrawQuad(&q);
    Api()->EndDraw();
    ASSERT_FALSE(Rec().Draws().empty());
    EXPECT_EQ(Rec().Draws().back().texture, second);

    Api()->ReleaseTexture(second);
    EXPECT_EQ(Api()->TextureWidth(second, false), 0);
    EXPECT_EQ(Rec().LiveTextures(), live + 3);
    // The new picture is 40 wide instead of 20, so a width of 40 proves that the file was read
    // again.
    folder.Write(MakePng(40, 10, Pattern));
    const TextureHandle again = Api()->LoadImageTexture("shared.png", 0, false);
    EXPECT_EQ(Api()->TextureWidth(again, true), 40) << "once released, the name reads the file again";
}

TEST_F(HeadlessRender, APictureWrittenIntoOrReadBeforeTheSourcesChangedIsNotHandedOutAgain) {
    Open();
    const PictureFolder folder(Api(), "render-unshared", MakePng(8, 8, Pattern));
    const TextureHandle written = Api()->LoadImageTexture("shared.png", 0, false);
    ASSERT_NE(written, nullptr);
    uint32_t* p = Api()->LockTexturePixels(written, true, 0, 0, 0, 0);
    ASSERT_NE(p, nullptr);
    Api()->UnlockTexturePixels(written);
    EXPECT_EQ(Api()->LoadImageTexture("shared.png", 0, false), written) << "a read-only lock changes nothing";

    // A lock for writing ends the sharing: the texture no longer matches its file, so the next
    // load by that name must make a new one. Holders of the old handle keep what they wrote.
    p = Api()->LockTexturePixels(written, false, 0, 0, 0, 0);
    ASSERT_NE(p, nullptr);
    p[0] = 0xFF0000FFu;
    Api()->UnlockTexturePixels(written);
    const TextureHandle fresh = Api()->LoadImageTexture("shared.png", 0, false);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, written);
    EXPECT_EQ((*Rec().Texels(fresh))[0], Pattern(0, 0)) << "the file's picture, not what was written";
    EXPECT_EQ((*Rec().Texels(written))[0], 0xFF0000FFu);

    // Mounted later, this folder is searched before the first, and both hold shared.png. Mounting
    // must therefore stop the reuse of pictures read earlier.
    const PictureFolder other(Api(), "render-unshared-other", MakePng(8, 8, Grey));
    const TextureHandle shadowing = Api()->LoadImageTexture("shared.png", 0, false);
    ASSERT_NE(shadowing, nullptr);
    EXPECT_NE(shadowing, fresh) << "a newer source may hold another file of that name";
    EXPECT_EQ((*Rec().Texels(shadowing))[0], Grey(0, 0));
}
