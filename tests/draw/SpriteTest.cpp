// Sprites: corner positions, texture coordinates, flips and the hot-spot
// rule, texture changes and copies.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/draw/druxSprite.h"

namespace {

struct Uv {
    float u, v;
};

// The texture coordinates of the four corners.
std::string Corners(const druxSprite& s) {
    std::string out;
    for (const VertexRecord& v : s.quad.v) out += "(" + std::to_string(v.u) + "," + std::to_string(v.v) + ")";
    return out;
}

// Builds the expected text in the same format as the overload above. The corners must come in the
// quad's own order: top left, top right, bottom right, bottom left.
std::string Corners(Uv a, Uv b, Uv c, Uv d) {
    std::string out;
    for (Uv x : {a, b, c, d}) out += "(" + std::to_string(x.u) + "," + std::to_string(x.v) + ")";
    return out;
}

// A sprite of region (x, y, w, h) as if on a surface of sw x sh pixels.
druxSprite OnSurface(float sw, float sh, float x, float y, float w, float h) {
    druxSprite s(TextureHandle{}, x, y, w, h);
    s.texWidth = sw;
    s.texHeight = sh;
    s.SetSourceRect(x, y, w, h, true);
    return s;
}

TEST(Sprite, FreshSpriteDefaults) {
    druxSprite s(TextureHandle{}, 0, 0, 10, 20);
    EXPECT_EQ(s.texWidth, 1.0f) << "no texture counts as 1 x 1";
    EXPECT_EQ(s.quad.blend, DRUX_BLENDBIT_ALPHABLEND);
    EXPECT_FALSE(s.ownsTexture);
    for (const VertexRecord& v : s.quad.v) {
        EXPECT_EQ(v.z, 0.5f);
        EXPECT_EQ(v.colour, 0xFFFFFFFFu);
    }
    druxSprite missing("no-such-picture.png", 3, 4);
    EXPECT_EQ(missing.w, 1.0f) << "a whole-image sprite of a missing file is 1 x 1";
    EXPECT_EQ(missing.h, 1.0f);
    EXPECT_FALSE(missing.ownsTexture);
}

TEST(Sprite, TextureCoordinatesFollowTheSourceRectangle) {
    // Worked values: u runs from 64/256 = 0.25 to (64 + 32)/256 = 0.375, v from 0 to 32/128 =
    // 0.25. Width and height differ so that mixing up the two divisors would show.
    const druxSprite s = OnSurface(256, 128, 64, 0, 32, 32);
    EXPECT_EQ(Corners(s), Corners({0.25f, 0}, {0.375f, 0}, {0.375f, 0.25f}, {0.25f, 0.25f}));
}

TEST(Sprite, DrawPositions) {
    druxSprite s(TextureHandle{}, 0, 0, 40, 20);
    s.hotX = 10;
    s.hotY = 5;
    // Rounds to whole pixels, so the small float error of the quarter turn below cannot change the
    // text.
    auto pos = [&] {
        std::string out;
        for (const VertexRecord& v : s.quad.v)
            out += "(" + std::to_string(int(std::lround(v.x))) + "," + std::to_string(int(std::lround(v.y))) + ")";
        return out;
    };
    s.DrawAt(100, 50);
    EXPECT_EQ(pos(), "(90,45)(130,45)(130,65)(90,65)");
    // The hot spot is scaled along with the sprite: left is 100 - 10 * 2 = 80, top is 50 - 5 * 2 =
    // 40, and the size becomes 80 x 40.
    s.DrawTransformed(100, 50, 0, 2, 0);
    EXPECT_EQ(pos(), "(80,40)(160,40)(160,80)(80,80)") << "scale y 0 is scale x";
    s.DrawTransformed(100, 50, 0, 2, 1);
    EXPECT_EQ(pos(), "(80,45)(160,45)(160,65)(80,65)");
    // The turn maps an offset (x, y) from the hot spot to (-y, x). The top left corner at (-10,
    // -5) goes to (5, -10), which lands on (105, 40). The corner order stays, so the text starts
    // with that corner.
    s.DrawTransformed(100, 50, 3.14159265f / 2, 1, 1);
    EXPECT_EQ(pos(), "(105,40)(105,80)(85,80)(85,40)") << "a quarter turn about the hot spot";
    // The four numbers are two opposite corners, not a position and a size, and the hot spot plays
    // no part.
    s.DrawStretched(1, 2, 3, 4);
    EXPECT_EQ(pos(), "(1,2)(3,2)(3,4)(1,4)");

    druxBounds b;
    // Same arguments as the first scaled draw, with a different result in y: both edges are 50
    // plus an offset times 0, so they meet at 50.
    s.TransformedBounds(100, 50, 0, 2, 0, b);
    EXPECT_FALSE(b.empty);
    EXPECT_EQ(b.x1, 80.0f);
    EXPECT_EQ(b.x2, 160.0f);
    EXPECT_EQ(b.y1, 50.0f) << "bounds take scale y as given: 0 gives no height";
    EXPECT_EQ(b.y2, 50.0f);
}

// The steps run on one sprite, so each depends on the flips and the flag left by the step before.
// Mirroring means size minus hot spot: in the fifth step the flips stored by the fourth give 40 -
// 10 = 30 and 20 - 5 = 15. The sixth step takes the same mirroring back, giving 10 and 5 again.
TEST(Sprite, FlipsSwapCornersAndTheHotSpotFollowsTheOldFlips) {
    struct Step {
        bool fx, fy, fhs;
        float hotX, hotY;  // expected after the call
        bool flippedX, flippedY;
    };
    // A 40 x 20 sprite with hot spot (10, 5).
    const Step steps[] = {
        {true, false, true, 10, 5, true, false},   // flips, hot spot unchanged (old flips were off)
        {true, false, true, 10, 5, true, false},   // same again: still unchanged
        {false, false, true, 10, 5, false, false},  // unflipped: unchanged
        {true, true, false, 10, 5, true, true},
        {true, true, true, 30, 15, true, true},     // now the stored flips mirror it
        {false, false, false, 10, 5, false, false},  // flag off: mirroring undone
    };
    druxSprite s = OnSurface(64, 64, 0, 0, 40, 20);
    s.hotX = 10;
    s.hotY = 5;
    // Taken before any flip, as the reference for the check after the last step, which ends with
    // both flips off.
    const std::string plain = Corners(s);
    int i = 0;
    for (const Step& st : steps) {
        s.ApplyFlip(st.fx, st.fy, st.fhs);
        EXPECT_EQ(s.hotX, st.hotX) << "step " << i;
        EXPECT_EQ(s.hotY, st.hotY) << "step " << i;
        EXPECT_EQ(s.flipX, st.flippedX) << "step " << i;
        EXPECT_EQ(s.flipY, st.flippedY) << "step " << i;
        ++i;
    }
    EXPECT_EQ(Corners(s), plain) << "flipping back restores the corners";
    s.ApplyFlip(true, false, false);
    const float u0 = 0.0f, u1 = 40.0f / 64.0f, v1 = 20.0f / 64.0f;
    // With u1 = 0.625 and v1 = 0.3125, flipping x swaps u between the left and right corners and
    // leaves v alone. Flipping y as well also swaps v between top and bottom.
    EXPECT_EQ(Corners(s), Corners({u1, 0}, {u0, 0}, {u0, v1}, {u1, v1}));
    s.ApplyFlip(true, true, false);
    EXPECT_EQ(Corners(s), Corners({u1, v1}, {u0, v1}, {u0, 0}, {u1, 0}));
}

TEST(Sprite, ScriptFlippedSpriteMirrorsOnTheNextFlipWithTheFlag) {
    druxSprite s(TextureHandle{}, 0, 0, 40, 20);
    s.hotX = 10;
    s.ApplyFlip(true, false, false);  // as the resource manager loads FLIP = true, false
    // The first call only stored the flip. This one asks for the same flip with the flag on, finds
    // x already flipped and mirrors: 40 - 10 = 30.
    s.ApplyFlip(true, false, true);
    EXPECT_EQ(s.hotX, 30.0f);
}

TEST(Sprite, SetSourceRectKeepsFlipsAndOptionallySize) {
    druxSprite s = OnSurface(100, 100, 0, 0, 10, 10);
    s.ApplyFlip(true, false, false);
    // The texture coordinates take the new rectangle even though the drawn size stays 10: u covers
    // 0.5 to 0.8 and v 0.2 to 0.6. The stored x flip puts 0.8 on the left corners.
    s.SetSourceRect(50, 20, 30, 40, false);
    EXPECT_EQ(s.w, 10.0f) << "without resize the old size stays";
    EXPECT_EQ(s.srcX, 50.0f);
    EXPECT_TRUE(s.flipX);
    EXPECT_EQ(Corners(s), Corners({0.8f, 0.2f}, {0.5f, 0.2f}, {0.5f, 0.6f}, {0.8f, 0.6f}));
    s.SetSourceRect(50, 20, 30, 40, true);
    EXPECT_EQ(s.w, 30.0f);
    EXPECT_EQ(s.h, 40.0f);
}

TEST(Sprite, ChangeTextureKeepsPixelsAndFlips) {
    druxSprite s = OnSurface(1, 1, 0, 0, 0.5f, 0.25f);  // on "no texture": 1 x 1
    s.ApplyFlip(true, false, false);
    const std::string before = Corners(s);
    s.ChangeTexture(TextureHandle{});
    EXPECT_EQ(Corners(s), before) << "same size: nothing changes";
    // A texture whose size cannot be read counts as 1 x 1: never a division by 0.
    s.texWidth = 4;
    s.texHeight = 2;
    // Writing the size fields by hand left the coordinates as they were, at 0.5 and 0.25. The
    // change multiplies them by old size over new size, 0.5 * 4 / 1 = 2 and 0.25 * 2 / 1 = 0.5,
    // which keeps the same pixels in view and the flip in place.
    s.ChangeTexture(TextureHandle{});
    EXPECT_EQ(s.texWidth, 1.0f);
    EXPECT_EQ(Corners(s), Corners({2.0f, 0}, {0, 0}, {0, 0.5f}, {2.0f, 0.5f}));
    for (const VertexRecord& v : s.quad.v) EXPECT_TRUE(std::isfinite(v.u) && std::isfinite(v.v));
}

TEST(Sprite, TintAndDepthByCorner) {
    // Without a corner number a call sets all four corners, so the general value has to come
    // before the single one or it would overwrite it.
    druxSprite s(TextureHandle{}, 0, 0, 1, 1);
    s.SetTint(0x80112233u);
    s.SetTint(0xFF000000u, 2);
    s.SetDepth(0.25f);
    s.SetDepth(0.75f, 0);
    s.SetTint(0x12345678u, 7);  // not a corner: ignored
    const uint32_t tints[] = {0x80112233u, 0x80112233u, 0xFF000000u, 0x80112233u};
    const float depths[] = {0.75f, 0.25f, 0.25f, 0.25f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.quad.v[i].colour, tints[i]) << "corner " << i;
        EXPECT_EQ(s.quad.v[i].z, depths[i]) << "corner " << i;
    }
}

TEST(Sprite, CopiesNeverOwnTheTexture) {
    druxSprite s(TextureHandle{}, 1, 2, 3, 4);
    s.ownsTexture = true;  // as the file constructors set it
    s.hotX = 7;
    druxSprite copy(s);
    EXPECT_FALSE(copy.ownsTexture);
    EXPECT_EQ(copy.hotX, 7.0f);
    EXPECT_EQ(copy.w, 3.0f);
    druxSprite assigned(TextureHandle{}, 0, 0, 0, 0);
    assigned = s;
    EXPECT_FALSE(assigned.ownsTexture);
    // The flag was set by hand on a sprite with no texture, so it is put back before s is
    // destroyed.
    s.ownsTexture = false;
}

}  // namespace
