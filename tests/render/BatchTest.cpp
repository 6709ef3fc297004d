// The batch state machine, read back from the headless recorder.
#include <set>
#include <string>

#include "RenderFixture.h"
#include "engine/platform/render/Device3D.h"
#include "engine/platform/render/ScreenProjection.h"
#include "engine/platform/render/VertexFormat.h"

namespace {

// Drives the public render interface through a headless device and compares what its recorder kept
// (draws, clears, state calls, transforms) with exact expected values. A typical test opens the
// screen, brackets its drawing with BeginDraw and EndDraw, and then reads the record. Geometry
// waits in a batch until something flushes it, so the number and order of recorded draws show
// where the flushes fell. ForgetRecord separates one table row from the next; without it, earlier
// draws would be counted again. A few tests need no device and check the projection matrices and
// vertex layouts by arithmetic alone.
std::string Sizes(const std::vector<int>& v) {
    std::string s;
    for (int n : v) s += std::to_string(n) + " ";
    return s;
}

}  // namespace

// A batch holds 2500 quads of one texture. With 2501 quads the first 2500 go out when the batch is
// full, and EndDraw sends the last one as a draw of its own.
TEST_F(HeadlessRender, QuadRunsBreakAtCapacityAndAtEveryTextureChange) {
    Open();
    const TextureHandle a = Api()->CreateBlankTexture(4, 4);
    const TextureHandle b = Api()->CreateBlankTexture(4, 4);
    struct Case {
        const char* name;
        std::vector<TextureHandle> pattern;  // repeated over the quads
        int quads;
        // Quads per draw, in the order drawn. Pattern {a, a, b, b, b} over 5 quads changes texture
        // once, after the second quad, which gives {2, 3}.
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"one texture, one past capacity", {a}, 2501, {2500, 1}},
        {"two alternating textures", {a, b}, 6, {1, 1, 1, 1, 1, 1}},
        {"runs of one texture", {a, a, b, b, b}, 5, {2, 3}},
        {"exactly full", {a}, 5000, {2500, 2500}},
    };
    for (const Case& c : cases) {
        // Drops the draws of the previous row, so DrawSizes() below covers this row's frame alone.
        Rec().ForgetRecord();
        ASSERT_TRUE(Api()->BeginDraw(nullptr));
        for (int i = 0; i < c.quads; ++i) {
            // The pattern wraps round: with {a, b}, quads 0, 2 and 4 use a, quads 1, 3 and 5 use
            // b, and no two neighbours can share a draw.
            const QuadRecord q = Quad(c.pattern[static_cast<size_t>(i) % c.pattern.size()], 2);
            Api()->DrawQuad(&q);
        }
        // The remainder of the batch is drawn here, so sizes can only be read after it.
        Api()->EndDraw();
        // Comparing strings makes a failure print both complete lists instead of the first
        // differing element.
        EXPECT_EQ(Sizes(DrawSizes()), Sizes(c.expected)) << c.name;
        for (const auto& d : Rec().Draws()) {
            EXPECT_EQ(d.kind, DRUX_PRIM_QUADS) << c.name;
            // Quads are indexed, so each costs four vertices, not six: a full draw of 2500 has
            // 10000.
            EXPECT_EQ(d.vertexCount, 4 * d.primitives) << c.name;
        }
    }
}

TEST_F(HeadlessRender, LineAfterQuadsFlushesThemAndDrawsUntexturedInModeTwo) {
    Open();
    const TextureHandle t = Api()->CreateBlankTexture(4, 4);
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    const QuadRecord q = Quad(t, DRUX_BLENDBIT_COLORADD | DRUX_BLENDBIT_ALPHABLEND);
    Api()->DrawQuad(&q);
    Api()->DrawQuad(&q);
    Api()->DrawLine(1, 2, 3, 4, 0xFF112233, 5);
    // A texture bound on the device behind the batch's back (the batch still
    // holds lines without one) does not texture the next line either.
    Api()->BindTexture(t);
    // This line joins no earlier one, because BindTexture has already flushed the first line.
    Api()->DrawLine(0, 0, 1, 1, 0xFFFFFFFF, 0);
    Api()->EndDraw();

    const auto& draws = Rec().Draws();
    // Three flushes: the first line pushes out both quads, BindTexture pushes out that line, and
    // EndDraw pushes out the second line.
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[2].kind, DRUX_PRIM_LINES);
    EXPECT_EQ(draws[2].texture, nullptr) << "lines are never textured";
    EXPECT_EQ(draws[0].kind, DRUX_PRIM_QUADS);
    EXPECT_EQ(draws[0].primitives, 2);
    EXPECT_EQ(draws[0].texture, t);
    // Both blend bits together: colour add is 1 and alpha blend is 2, so the quads are recorded
    // with 3.
    EXPECT_EQ(draws[0].blend, 3);
    EXPECT_EQ(draws[1].kind, DRUX_PRIM_LINES);
    EXPECT_EQ(draws[1].primitives, 1);
    EXPECT_EQ(draws[1].texture, nullptr) << "the device itself must unbind the texture for lines";
    EXPECT_EQ(draws[1].blend, DRUX_BLENDBIT_ALPHABLEND) << "the device follows the line's mode 2";
    ASSERT_EQ(draws[1].vertices.size(), 2u);
    EXPECT_EQ(draws[1].vertices[0].x, 1);
    EXPECT_EQ(draws[1].vertices[0].y, 2);
    EXPECT_EQ(draws[1].vertices[1].x, 3);
    EXPECT_EQ(draws[1].vertices[1].y, 4);
    // DrawLine takes the colour before the depth: its last argument, 5, ends up as z.
    EXPECT_EQ(draws[1].vertices[1].z, 5);
    EXPECT_EQ(draws[1].vertices[1].colour, 0xFF112233u);
}

// A blend mode is a set of bits: 1 adds colour, 2 selects inverse alpha blending, 4 writes depth.
// A change of mode breaks the batch, but only the device states whose bits differ are set.
TEST_F(HeadlessRender, StatesAreSetOnlyWhenTheyChangeBitByBit) {
    Open();
    const TextureHandle t = Api()->CreateBlankTexture(4, 4);
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    // Equal neighbours share a draw, so the runs are 2 2, 3 3, 6 6, 2 and 0. The later 2 cannot
    // join the first run, since drawing order must be kept.
    for (int blend : {2, 2, 3, 3, 6, 6, 2, 0}) {
        const QuadRecord q = Quad(t, blend);
        Api()->DrawQuad(&q);
    }
    Api()->EndDraw();
    EXPECT_EQ(Sizes(DrawSizes()), Sizes({2, 2, 2, 1, 1}));
    // All eight quads use the same texture, so a blend change alone must not bind it again.
    EXPECT_EQ(Rec().Count(Call::BindTexture), 1);
    EXPECT_EQ(Rec().Count(Call::SetColourAdd), 2);   // 2->3 on, 3->6 off
    EXPECT_EQ(Rec().Count(Call::SetDepthWrite), 2);  // 3->6 on, 6->2 off
    // Bit 2 is present in 2, 3 and 6, so the only call comes with the final 0.
    EXPECT_EQ(Rec().Count(Call::SetAlphaBlend), 1);  // 2->0 additive
    std::vector<int> blends;
    for (const auto& d : Rec().Draws()) blends.push_back(d.blend);
    EXPECT_EQ(Sizes(blends), Sizes({2, 3, 6, 2, 0}));
    // The device still holds the state of the last draw, mode 0, after the frame has ended.
    EXPECT_FALSE(Rec().AlphaBlendInverse());
}

// The batch sets a state only when its own record changes, so that record and the device must
// agree from the start. If the device began with depth writes on, a first quad in mode 2 would see
// no change and wrongly write depth.
TEST_F(HeadlessRender, DeviceStartsWithoutDepthWritesLikeTheBatchsModeTwo) {
    Open();
    EXPECT_FALSE(Rec().DepthWrite());
    EXPECT_TRUE(Rec().AlphaBlendInverse());
    EXPECT_FALSE(Rec().ColourAdd());
    EXPECT_TRUE(Rec().DepthTest()) << "the screen has a depth buffer";
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    const QuadRecord q = Quad(nullptr, 2);
    Api()->DrawQuad(&q);
    Api()->EndDraw();
    ASSERT_EQ(Rec().Draws().size(), 1u);
    EXPECT_EQ(Rec().Draws()[0].blend, 2);
    // The first quad is already in the assumed mode, so no call is spent on it.
    EXPECT_EQ(Rec().Count(Call::SetDepthWrite), 0);
}

TEST_F(HeadlessRender, QuadIndexTableCoversTwoThousandFiveHundredQuads) {
    Open();
    const auto& indices = Rec().QuadIndices();
    // 2500 quads at six indices each.
    ASSERT_EQ(indices.size(), 15000u);
    for (int q = 0; q < 2500; ++q) {
        // Two triangles per quad, sharing the corners 0 and 2. Quad 1 owns vertices 4 to 7 and
        // gets 4, 5, 6, 6, 7, 4; the last quad reaches vertex 9999, well within a 16-bit index.
        const int expected[6] = {4 * q, 4 * q + 1, 4 * q + 2, 4 * q + 2, 4 * q + 3, 4 * q};
        for (int k = 0; k < 6; ++k) {
            ASSERT_EQ(indices[static_cast<size_t>(6 * q + k)], expected[k]) << "quad " << q << " index " << k;
        }
    }
}

// ReserveBatch lends out the batch's vertex storage for the caller to fill, and CommitBatch says
// how many primitives were filled. A count outside the reserved range is clamped, not refused.
TEST_F(HeadlessRender, ReserveBatchHandsOutCapacityByKindAndCommitClamps) {
    Open();
    int capacity = -1;
    EXPECT_EQ(Api()->ReserveBatch(DRUX_PRIM_QUADS, nullptr, 2, &capacity), nullptr) << "no frame open";
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    struct Case {
        int kind;
        bool valid;
        int capacity;
    };
    // The kind is also the number of vertices per primitive, and the capacity is what fits in
    // 10000 vertices: 10000 / 2 = 5000, 10000 / 3 = 3333 rounded down, 10000 / 4 = 2500. Other
    // kinds give null.
    for (const Case& c : {Case{0, false, 0}, Case{1, false, 0}, Case{5, false, 0}, Case{-4, false, 0},
                          Case{2, true, 5000}, Case{3, true, 3333}, Case{4, true, 2500}}) {
        capacity = -1;
        VertexRecord* v = Api()->ReserveBatch(c.kind, nullptr, 2, &capacity);
        EXPECT_EQ(v != nullptr, c.valid) << "kind " << c.kind;
        // After a refusal only the null result is checked; the capacity is left open.
        if (c.valid) {
            EXPECT_EQ(capacity, c.capacity) << "kind " << c.kind;
        }
    }

    Rec().ForgetRecord();
    struct Commit {
        int count;
        int drawn;  // 0: no draw
    };
    // 99999 is cut to the capacity of 3333 triangles, and -5 to none, which draws nothing at all.
    for (const Commit& c : {Commit{7, 7}, Commit{99999, 3333}, Commit{-5, 0}, Commit{0, 0}}) {
        Rec().ForgetRecord();
        // The first loop's reservations were never committed, so they add no draw when this one
        // takes their place.
        VertexRecord* v = Api()->ReserveBatch(DRUX_PRIM_TRIANGLES, nullptr, 6, &capacity);
        ASSERT_NE(v, nullptr);
        // Only the first vertex is filled. Reading its y back from the draw shows that what is
        // written through the pointer is what gets drawn.
        v[0] = {1, 2, 3, 0xFFFFFFFF, 0, 0};
        Api()->CommitBatch(c.count);
        Api()->SetViewTransform(0, 0, 0, 0, 0, 0, 0);  // flushes
        if (c.drawn == 0) {
            EXPECT_TRUE(Rec().Draws().empty()) << "count " << c.count;
        } else {
            ASSERT_EQ(Rec().Draws().size(), 1u) << "count " << c.count;
            EXPECT_EQ(Rec().Draws()[0].primitives, c.drawn);
            EXPECT_EQ(Rec().Draws()[0].vertexCount, 3 * c.drawn);
            EXPECT_EQ(Rec().Draws()[0].blend, 6);
            EXPECT_EQ(Rec().Draws()[0].vertices[0].y, 2);
        }
    }
    Api()->EndDraw();
}

// Drawing calls outside a frame are ignored without an error, and an EndDraw with no frame open
// presents nothing.
TEST_F(HeadlessRender, FrameRulesDrawNothingOutsideAFrameAndOpenOneAtATime) {
    Open();
    const QuadRecord q = Quad(nullptr, 2);
    Api()->DrawQuad(&q);
    Api()->DrawLine(0, 0, 1, 1, 0xFFFFFFFF, 0);
    Api()->CommitBatch(5);
    Api()->EndDraw();
    EXPECT_TRUE(Rec().Draws().empty());
    EXPECT_EQ(Rec().Presents(), 0);

    EXPECT_TRUE(Api()->BeginDraw(nullptr));
    // The refused call must leave the open frame as it was: the quad after it is still drawn and
    // the one EndDraw presents once.
    EXPECT_FALSE(Api()->BeginDraw(nullptr)) << "a frame is already open";
    Api()->DrawQuad(&q);
    Api()->EndDraw();
    EXPECT_EQ(Rec().Draws().size(), 1u);
    EXPECT_EQ(Rec().Presents(), 1);
    EXPECT_TRUE(Api()->BeginDraw(nullptr));
    Api()->EndDrawNoBars();
    // A frame with nothing drawn is presented too, and leaving out the bars does not leave out the
    // present. The count runs on from the first frame.
    EXPECT_EQ(Rec().Presents(), 2);
}

// The view scales and rotates about the point (x, y) and then moves by (dx, dy). A vscale of zero
// asks for no view at all, which other tests use as a way to flush and reset.
TEST_F(HeadlessRender, ViewTransformMapsPointsAndVscaleZeroRestoresIdentity) {
    Open();
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    struct Case {
        float x, y, dx, dy, rotation, hscale, vscale;
        float px, py;  // a point
        float ex, ey;  // where the view puts it
    };
    const float halfPi = 1.5707964f;
    // Row one: 110 lies 10 right of the pivot 100, doubled to 20, plus the shift of 10, giving
    // 130. Row two: a quarter turn takes the offset (1, 0) to (0, -1), so (101, 50) lands on (100,
    // 49).
    for (const Case& c : {Case{100, 50, 10, 0, 0, 2, 2, 110, 50, 130, 50},
                          Case{100, 50, 0, 0, halfPi, 1, 1, 101, 50, 100, 49},
                          Case{0, 0, 5, 7, 0, 1, 1, 1, 1, 6, 8}}) {
        Api()->SetViewTransform(c.x, c.y, c.dx, c.dy, c.rotation, c.hscale, c.vscale);
        const Vec4 p = TransformPoint(Rec().Transform(GpuTransform::View), c.px, c.py, 0);
        EXPECT_NEAR(p.x, c.ex, 1e-4) << "rotation " << c.rotation;
        EXPECT_NEAR(p.y, c.ey, 1e-4) << "rotation " << c.rotation;
    }
    // The other arguments are deliberately not neutral: shift, rotation and hscale must all be
    // ignored once vscale is zero.
    Api()->SetViewTransform(100, 50, 10, 0, 1, 2, 0);
    EXPECT_EQ(Rec().Transform(GpuTransform::View), MatrixIdentity());
    Api()->EndDraw();
}

// BeginDraw resets the view only when the target differs from that of the last frame;
// BeginDrawKeepView leaves it alone even then.
TEST_F(HeadlessRender, ViewPersistsAcrossFramesOnTheSameTargetAndResetsOnASwitch) {
    Open();
    DrawTarget* target = Api()->CreateDrawTarget(64, 32, false);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    Api()->SetViewTransform(0, 0, 5, 5, 0, 1, 1);
    Api()->EndDraw();
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    EXPECT_NE(Rec().Transform(GpuTransform::View), MatrixIdentity()) << "same target: view kept";
    Api()->EndDraw();
    ASSERT_TRUE(Api()->BeginDrawKeepView(target));
    EXPECT_NE(Rec().Transform(GpuTransform::View), MatrixIdentity()) << "keep-view: view kept";
    // The projection is still the one for the 1024 x 768 screen, although the target is 64 x 32.
    EXPECT_EQ(Rec().Transform(GpuTransform::Projection), LetterboxProjection(1024, 768));
    Api()->EndDraw();
    // Going back from the target to the screen is a switch as well, so the view set two frames ago
    // is lost here.
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    EXPECT_EQ(Rec().Transform(GpuTransform::View), MatrixIdentity());
    Api()->EndDraw();
}

// Where the projection puts a logical point, in back-buffer pixels from the
// top-left corner, and its depth.
struct Placed {
    float x, y, depth;
};

static Placed Place(const Matrix4& projection, int w, int h, float x, float y, float z) {
    const Vec4 p = TransformPoint(projection, x, y, z);
    // Device coordinates run from -1 to 1 with y upwards, while pixels run downwards, hence 1 - y.
    // On a 1920 wide buffer x = 0 becomes pixel 960, and y = 1 becomes row 0.
    return {(p.x / p.w + 1) * 0.5f * static_cast<float>(w), (1 - p.y / p.w) * 0.5f * static_cast<float>(h), p.z / p.w};
}

// The logical screen is 1024 x 768 with depths 0 to 1000. It is scaled by the tighter of the two
// sides and centred, so the spare room is split evenly between two bars.
TEST(ScreenProjection, LetterboxKeepsFourThreeAndTheWholeDepthRange) {
    struct Case {
        int w, h;
        float left, top, right, bottom;  // where the logical screen lands
    };
    // 1920 x 1080: the scale is 1080 / 768 = 1.40625, the width 1440, and (1920 - 1440) / 2 = 240
    // on each side. 1280 x 1024: the scale is 1.25, the height 960, and 32 rows remain above and
    // below.
    for (const Case& c : {Case{1024, 768, 0, 0, 1024, 768}, Case{1920, 1080, 240, 0, 1680, 1080},
                          Case{1280, 1024, 0, 32, 1280, 992}, Case{1920, 1200, 160, 0, 1760, 1200},
                          Case{2560, 1440, 320, 0, 2240, 1440}, Case{800, 600, 0, 0, 800, 600}}) {
        const Matrix4 m = LetterboxProjection(c.w, c.h);
        const Placed tl = Place(m, c.w, c.h, 0, 0, 0);
        const Placed br = Place(m, c.w, c.h, 1024, 768, 1000);
        EXPECT_NEAR(tl.x, c.left, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(tl.y, c.top, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(br.x, c.right, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(br.y, c.bottom, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(tl.depth, 0.0f, 1e-6) << c.w << "x" << c.h;
        // z 1000 stays inside the far plane on tall screens as well.
        EXPECT_NEAR(br.depth, 1.0f, 1e-6) << c.w << "x" << c.h;
        // Depth is linear in z, with no perspective: 700 of 1000 gives 0.7.
        EXPECT_NEAR(Place(m, c.w, c.h, 0, 0, 700).depth, 0.7f, 1e-6) << c.w << "x" << c.h;
    }
}

TEST(ScreenProjection, PixelProjectionMapsTheRectangleOneToOne) {
    const Matrix4 m = PixelProjection(10, 20, 100, 50);
    // the viewport is the rectangle itself: its corners are NDC -1..1
    const Vec4 tl = TransformPoint(m, 10, 20, 0);
    // The far corner is origin plus size, (10 + 100, 20 + 50). Depth here is not divided by 1000
    // as in the letterbox: z 1 already lies on the far plane.
    const Vec4 br = TransformPoint(m, 110, 70, 1);
    EXPECT_NEAR(tl.x, -1, 1e-6);
    EXPECT_NEAR(tl.y, 1, 1e-6);
    EXPECT_NEAR(br.x, 1, 1e-6);
    EXPECT_NEAR(br.y, -1, 1e-6);
    EXPECT_NEAR(br.z, 1, 1e-6);
}

// Only screens taller than 4:3 have bars to clear. 1920 x 1080 has 240 pixels spare on each side,
// yet EndDraw records no clear for them.
TEST_F(HeadlessRender, EndDrawClearsTopAndBottomBarsOnlyOnNarrowScreens) {
    struct Case {
        int w, h;
        std::vector<GpuRect> bars;
    };
    for (const Case& c : {Case{1280, 1024, {{0, 0, 1280, 32}, {0, 992, 1280, 32}}}, Case{1920, 1080, {}},
                          Case{1024, 768, {}}}) {
        Open(c.w, c.h);
        // The second round shows that the bars are cleared in each frame, not just once after
        // opening.
        for (int frame = 0; frame < 2; ++frame) {
            Rec().ForgetRecord();
            ASSERT_TRUE(Api()->BeginDraw(nullptr));
            Api()->EndDraw();
            ASSERT_EQ(Rec().Clears().size(), c.bars.size()) << c.w << "x" << c.h;
            for (size_t i = 0; i < c.bars.size(); ++i) {
                const auto& clear = Rec().Clears()[i];
                EXPECT_EQ(clear.rect.x, c.bars[i].x);
                EXPECT_EQ(clear.rect.y, c.bars[i].y);
                EXPECT_EQ(clear.rect.w, c.bars[i].w);
                EXPECT_EQ(clear.rect.h, c.bars[i].h);
                EXPECT_TRUE(clear.colour);
                // Alpha is masked out, so only the colour has to be black.
                EXPECT_EQ(clear.argb & 0xFFFFFFu, 0u) << "black";
                // Depth is cleared along with the colour, to the far value 1.
                EXPECT_TRUE(clear.depth);
                EXPECT_EQ(clear.z, 1.0f);
            }
            ASSERT_TRUE(Api()->BeginDraw(nullptr));
            Api()->EndDrawNoBars();
            // The record was not forgotten after the first frame, so an unchanged count means this
            // frame added no clear.
            EXPECT_EQ(Rec().Clears().size(), c.bars.size()) << "no bars cleared";
        }
        // Called by hand so that the next row can open at another size. The test framework calls
        // it once more after the body, so it has to tolerate being repeated.
        TearDown();
    }
}

TEST_F(HeadlessRender, ClearsHonourTheDepthBufferOfTheBoundTarget) {
    Open();
    DrawTarget* plain = Api()->CreateDrawTarget(16, 16, false);
    DrawTarget* deep = Api()->CreateDrawTarget(16, 16, true);
    struct Case {
        DrawTarget* target;
        bool targetClearsDepth;   // ClearTarget: only a target with depth of its own, or the screen
        bool buffersClearDepth;   // ClearBuffers: wherever the screen has depth, as a plain target
                                  // has a depth buffer standing in for the screen's
    };
    for (const Case& c : {Case{nullptr, true, true}, Case{plain, false, true}, Case{deep, true, true}}) {
        Rec().ForgetRecord();
        ASSERT_TRUE(Api()->BeginDraw(c.target));
        Api()->ClearTarget(0xFF00FF00);
        // Asks for depth alone, which makes it easy to tell from the ClearTarget before it: that
        // one always clears colour.
        Api()->ClearBuffers(0, false, true, false);
        // Ends without bars so that the record holds only the two clears made above.
        Api()->EndDrawNoBars();
        ASSERT_GE(Rec().Clears().size(), 1u);
        EXPECT_EQ(Rec().Clears()[0].depth, c.targetClearsDepth);
        EXPECT_EQ(Rec().Clears()[0].argb, 0xFF00FF00u);
        EXPECT_EQ(Rec().Clears().size(), c.buffersClearDepth ? 2u : 1u) << "a depth-only clear without depth is nothing";
        if (Rec().Clears().size() == 2u) {
            EXPECT_TRUE(Rec().Clears()[1].depth);
            EXPECT_FALSE(Rec().Clears()[1].colour);
        }
        // For the screen the recorded colour target is null; for the others it is the target's own
        // texture.
        EXPECT_EQ(Rec().Clears()[0].targetColour, c.target ? Api()->DrawTargetTexture(c.target) : nullptr);
    }
}

namespace {
// The reset callback takes no arguments, so its call count and its answer pass through these two
// variables.
int gResetCalls = 0;
// False makes the next BeginDraw refuse one frame; true lets drawing go on at once.
bool gResetAnswer = false;
bool OnReset() {
    ++gResetCalls;
    return gResetAnswer;
}
}  // namespace

// A reset remakes draw targets at their old size under the same DrawTarget pointer, but with a new
// texture. Texture handles taken from a target must therefore be fetched again, while ordinary
// textures keep both handle and pixels.
TEST_F(HeadlessRender, ResetSkipsOneFrameRemakesTargetsEmptyAndKeepsTextures) {
    Open(1920, 1080);
    gResetCalls = 0;
    gResetAnswer = false;
    drux_->State().onDeviceReset = &OnReset;
    const uint32_t texel = 0xFF123456;
    const TextureHandle t = Api()->CreateBlankTexture(1, 1);
    uint32_t* p = Api()->LockTexturePixels(t, false, 0, 0, 0, 0);
    ASSERT_NE(p, nullptr);
    *p = texel;
    Api()->UnlockTexturePixels(t);
    DrawTarget* target = Api()->CreateDrawTarget(100, 50, true);
    ASSERT_NE(target, nullptr);
    const TextureHandle before = Api()->DrawTargetTexture(target);
    const int liveTargets = Rec().LiveTargets();

    Api()->ChangeState(DRUX_STATE_FULLSCREEN, 0);  // to the 1024 x 768 window: a reset
    EXPECT_EQ(gResetCalls, 1);
    // Only one frame is refused: the very next call succeeds without anything else being done.
    EXPECT_FALSE(Api()->BeginDraw(nullptr)) << "the frame after the reset is not drawn";
    EXPECT_TRUE(Api()->BeginDraw(nullptr));
    Api()->EndDraw();

    int w = 0, h = 0;
    R().BackBufferSize(&w, &h);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    EXPECT_EQ(Rec().Transform(GpuTransform::Projection), LetterboxProjection(1024, 768));
    // An equal count shows that each target was replaced, neither lost nor left behind beside its
    // successor.
    EXPECT_EQ(Rec().LiveTargets(), liveTargets);
    const TextureHandle after = Api()->DrawTargetTexture(target);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(Api()->TextureWidth(after, false), 100);
    EXPECT_EQ(Api()->TextureHeight(after, false), 50);
    // The outdated handle is still accepted in a query and answers zero.
    EXPECT_EQ(Api()->TextureWidth(before, false), 0) << "the old target texture is gone";
    p = Api()->LockTexturePixels(t, true, 0, 0, 0, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(*p, texel) << "loaded textures survive a reset";
    Api()->UnlockTexturePixels(t);

    gResetAnswer = true;
    EXPECT_TRUE(R().ResetDevice());
    EXPECT_TRUE(Api()->BeginDraw(nullptr)) << "a true answer skips nothing";
    Api()->EndDraw();

    // The window is already 1024 x 768 after the state change, so the callback count stays at the
    // 2 reached by ResetDevice.
    R().OnDrawableSizeChanged(1024, 768);
    EXPECT_EQ(gResetCalls, 2) << "the size in use: no reset";
    R().OnDrawableSizeChanged(1280, 1024);
    EXPECT_EQ(gResetCalls, 3);
    EXPECT_EQ(Rec().Transform(GpuTransform::Projection), LetterboxProjection(1280, 1024));
    // Uninstalled so that no later reset calls back into this test's counters.
    drux_->State().onDeviceReset = nullptr;
}

// Mixes batched drawing with a world matrix set straight on the device. Whatever is waiting in the
// batch is drawn with the state at the time of the flush, so each change of the matrix is preceded
// by one.
TEST_F(HeadlessRender, FishDrawingProtocolDrawsWithTheWorldTransformAndDepthTest) {
    Open(1024, 768, true);
    Device3D* device = Api()->Direct3DDevice();
    ASSERT_NE(device, nullptr);
    const TextureHandle skin = Api()->CreateBlankTexture(8, 8);
    const Matrix4 world = MatrixMultiply(MatrixScaling(2, 2, 2), MatrixTranslation(300, 200, 164));

    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    Api()->EnableDepthTest(false);
    const QuadRecord sprite = Quad(nullptr, 2);
    Api()->DrawQuad(&sprite);
    // Flushes the waiting sprite while the world matrix is still the identity; drawn later, it
    // would be moved and scaled with the triangles.
    Api()->SetViewTransform(0, 0, 0, 0, 0, 0, 0);
    device->SetTransform(DEVICE_TRANSFORM_WORLD, world);
    Api()->EnableDepthTest(true);
    int capacity = 0;
    VertexRecord* v = Api()->ReserveBatch(DRUX_PRIM_TRIANGLES, skin, 6, &capacity);
    ASSERT_NE(v, nullptr);
    for (int i = 0; i < 6; ++i) v[i] = {static_cast<float>(i), 0, 0, 0xFFFFFFFF, 0, 0};
    Api()->CommitBatch(2);
    // The same in reverse: the two triangles must go out before the world matrix returns to the
    // identity.
    Api()->SetViewTransform(0, 0, 0, 0, 0, 0, 0);
    device->SetTransform(DEVICE_TRANSFORM_WORLD, MatrixIdentity());
    Api()->EnableDepthTest(false);
    Api()->DrawQuad(&sprite);
    Api()->EndDraw();

    const auto& draws = Rec().Draws();
    ASSERT_EQ(draws.size(), 3u);
    // The three draws show the state at each flush: only the middle one has the world matrix and
    // the depth test, and the sprites on either side have neither.
    EXPECT_EQ(draws[0].world, MatrixIdentity());
    EXPECT_FALSE(draws[0].depthTest);
    EXPECT_EQ(draws[1].kind, DRUX_PRIM_TRIANGLES);
    EXPECT_EQ(draws[1].primitives, 2);
    EXPECT_EQ(draws[1].texture, skin);
    EXPECT_EQ(draws[1].world, world);
    EXPECT_EQ(draws[1].view, MatrixIdentity());
    EXPECT_TRUE(draws[1].depthTest);
    EXPECT_EQ(draws[1].blend, 6);
    EXPECT_EQ(draws[2].world, MatrixIdentity());
    EXPECT_FALSE(draws[2].depthTest);
    EXPECT_EQ(draws[2].blend, 2);
    EXPECT_EQ(device->GetTransform(DEVICE_TRANSFORM_WORLD), MatrixIdentity());
}

// The batch keeps its own record of the bound texture and does not ask the device. Code that binds
// behind its back must use a custom pass, whose end brings device and record together again.
TEST_F(HeadlessRender, BindTextureAndCustomPassesHandTheDeviceOverAndBack) {
    Open();
    const TextureHandle a = Api()->CreateBlankTexture(4, 4);
    const TextureHandle b = Api()->CreateBlankTexture(4, 4);
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    const QuadRecord qa = Quad(a, 2);
    Api()->DrawQuad(&qa);
    Api()->BindTexture(b);  // flushes; the batch still thinks it holds a
    EXPECT_EQ(Rec().Draws().size(), 1u);
    EXPECT_EQ(Rec().BoundTexture(), b);
    Api()->DrawQuad(&qa);
    Api()->BeginCustomPass();
    ASSERT_EQ(Rec().Draws().size(), 2u);
    EXPECT_EQ(Rec().Draws()[1].texture, b) << "the batch's record did not change, so it did not rebind";
    EXPECT_EQ(Rec().BoundTexture(), nullptr) << "a custom pass starts untextured";
    // World and view are disturbed on purpose, to show that EndCustomPass puts them back.
    Api()->Direct3DDevice()->SetTransform(DEVICE_TRANSFORM_WORLD, MatrixTranslation(1, 2, 3));
    Api()->SetViewTransform(0, 0, 3, 3, 0, 1, 1);
    Api()->EndCustomPass();
    // Restored from the batch's record, which says a, and not from the device, where b was bound
    // before the pass.
    EXPECT_EQ(Rec().BoundTexture(), a);
    EXPECT_EQ(Rec().Transform(GpuTransform::World), MatrixIdentity());
    EXPECT_EQ(Rec().Transform(GpuTransform::View), MatrixIdentity());
    EXPECT_EQ(Rec().Transform(GpuTransform::Projection), LetterboxProjection(1024, 768));
    Api()->EndDraw();
}

TEST_F(HeadlessRender, ClipRectSetsAViewportClampedToTheTarget) {
    Open(1920, 1080);
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    struct Case {
        int x, y, w, h;
        GpuRect expected;
    };
    // (-10, -20, 100, 50) loses the part outside: 100 - 10 = 90 wide and 50 - 20 = 30 high. From
    // 1900 only 20 of 100 columns fit into 1920. An empty size means the whole target, not an
    // empty clip.
    for (const Case& c : {Case{10, 20, 100, 50, {10, 20, 100, 50}}, Case{-10, -20, 100, 50, {0, 0, 90, 30}},
                          Case{1900, 1000, 100, 100, {1900, 1000, 20, 80}}, Case{5, 5, 0, 7, {0, 0, 1920, 1080}}}) {
        Api()->SetClipRect(c.x, c.y, c.w, c.h);
        const GpuRect& v = Rec().Viewport();
        EXPECT_EQ(v.x, c.expected.x) << c.x << "," << c.y;
        EXPECT_EQ(v.y, c.expected.y) << c.x << "," << c.y;
        EXPECT_EQ(v.w, c.expected.w) << c.x << "," << c.y;
        EXPECT_EQ(v.h, c.expected.h) << c.x << "," << c.y;
        // Clipping also switches to a projection of one unit per pixel, fitted to the clamped
        // rectangle; even the full-size row does not return to the letterbox.
        EXPECT_EQ(Rec().Transform(GpuTransform::Projection),
                  PixelProjection(c.expected.x, c.expected.y, c.expected.w, c.expected.h));
    }
    Api()->SetClipRect(3000, 0, 10, 10);  // wholly outside: nothing changes
    // The last row had restored the full viewport, and it is that one which survives.
    EXPECT_EQ(Rec().Viewport().w, 1920);
    Api()->EndDraw();
}

// Size and offsets follow from adding up the parts in a fixed order: position, weights, normal,
// point size, diffuse, specular, uv sets.
TEST(VertexFormat, SizesAndLayoutsFollowTheAttributeBits) {
    struct Case {
        unsigned format;
        int size;
        bool drawable;  // the device can transform it
        // Byte offsets from the start of the vertex, or -1 where the format has no such part.
        int colourOffset, uvOffset;
    };
    // Row four: 12 bytes of position and 2 weights of 4 put the diffuse colour at 20, it takes 4,
    // so uv starts at 24, and two pairs of 8 bytes end at 40.
    const Case cases[] = {
        {0x142, 24, true, 12, 16},                   // xyz, diffuse, one uv pair: the batch's own
        {0x002, 12, true, -1, -1},                   // xyz
        {0x152, 36, true, 24, 28},                   // xyz, normal, diffuse, uv
        {0x008 | 0x040 | 0x200, 40, true, 20, 24},   // xyz + 2 weights, diffuse, two uv pairs
        {0x102 | 0x10000, 24, true, -1, 12},         // one uv set of three floats
        {0x102 | 0x30000, 16, true, -1, -1},         // one uv set of a single float: no u, v
        {0x0E2, 24, true, 16, -1},                   // xyz, point size, diffuse, specular
        {0x044, 20, false, 0, 0},                    // pre-transformed xyzrhw
        {0x000, 0, false, 0, 0},                     // no position
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VertexFormatSize(c.format), c.size) << std::hex << c.format;
        VertexLayout layout;
        ASSERT_EQ(VertexFormatLayout(c.format, &layout), c.drawable) << std::hex << c.format;
        // A refused format has no layout to compare. The size can still be known: pre-transformed
        // vertices take 16 + 4 = 20 bytes.
        if (!c.drawable) continue;
        EXPECT_EQ(layout.stride, c.size) << std::hex << c.format;
        EXPECT_EQ(layout.colourOffset, c.colourOffset) << std::hex << c.format;
        EXPECT_EQ(layout.uvOffset, c.uvOffset) << std::hex << c.format;
    }
}

TEST_F(HeadlessRender, CallerOwnedBuffersDrawWhatTheyHoldAndNoMore) {
    Open();
    // An empty buffer, or a format whose vertices have no size, is refused with null.
    EXPECT_EQ(Api()->AllocVertexBuffer(0x142, 0), nullptr);
    EXPECT_EQ(Api()->AllocVertexBuffer(0x000, 10), nullptr);
    EXPECT_EQ(Api()->AllocIndexBuffer(0, false), nullptr);
    EXPECT_EQ(Api()->LockVertexBuffer(nullptr), nullptr);
    IndexBufferObject* ib = Api()->AllocIndexBuffer(6, true);
    ASSERT_NE(ib, nullptr);
    auto* indices = static_cast<uint16_t*>(Api()->LockIndexBuffer(ib));
    ASSERT_NE(indices, nullptr);
    // Writes the last of the six indices, so a buffer allocated too small would show up under a
    // sanitizer.
    indices[5] = 7;
    Api()->UnlockIndexBuffer(ib);
    Api()->ReleaseIndexBuffer(ib);

    VertexBufferObject* vb = Api()->AllocVertexBuffer(0x142, 12);
    ASSERT_NE(vb, nullptr);
    auto* v = static_cast<VertexRecord*>(Api()->LockVertexBuffer(vb));
    ASSERT_NE(v, nullptr);
    v[11] = {1, 2, 3, 0xFFFFFFFF, 0, 0};
    Api()->UnlockVertexBuffer(vb);
    // One write for each buffer, as each was locked and unlocked once.
    EXPECT_EQ(Rec().Count(Call::WriteBuffer), 2);

    Api()->DrawVertexBuffer(5, vb, 0x142, 0, 12);
    EXPECT_TRUE(Rec().Draws().empty()) << "no frame open";
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    Api()->BeginCustomPass();
    struct Case {
        int kind;
        int count;
        GpuPrimitive primitive;
        int primitives;  // 0: nothing drawn
    };
    // From 12 vertices: 12 / 2 = 6 lines, 12 - 1 = 11 strip segments, 12 - 2 = 10 triangles in a
    // fan or strip, 12 / 3 = 4 separate ones. Two vertices make no triangle, kind 6 is unknown,
    // and 13 or 15 exceed the buffer: that draws nothing rather than the part that fits.
    for (const Case& c : {Case{0, 12, GpuPrimitive::Points, 12}, Case{1, 12, GpuPrimitive::Lines, 6},
                          Case{2, 12, GpuPrimitive::LineStrip, 11}, Case{3, 12, GpuPrimitive::TriangleFan, 10},
                          Case{4, 12, GpuPrimitive::TriangleStrip, 10}, Case{5, 12, GpuPrimitive::Triangles, 4},
                          Case{5, 2, GpuPrimitive::Triangles, 0}, Case{6, 12, GpuPrimitive::Points, 0},
                          Case{0, 13, GpuPrimitive::Points, 0}, Case{5, 15, GpuPrimitive::Triangles, 0}}) {
        Rec().ForgetRecord();
        Api()->DrawVertexBuffer(c.kind, vb, 0x142, 0, c.count);
        if (c.primitives == 0) {
            EXPECT_TRUE(Rec().Draws().empty()) << "kind " << c.kind << " count " << c.count;
        } else {
            ASSERT_EQ(Rec().Draws().size(), 1u) << "kind " << c.kind;
            EXPECT_EQ(Rec().Draws()[0].primitive, c.primitive) << "kind " << c.kind;
            EXPECT_EQ(Rec().Draws()[0].primitives, c.primitives) << "kind " << c.kind;
        }
    }
    Rec().ForgetRecord();
    // The handle is doubly wrong, released and of the other kind, and must be turned away without
    // being drawn from.
    Api()->DrawVertexBuffer(5, reinterpret_cast<VertexBufferObject*>(ib), 0x142, 0, 3);
    EXPECT_TRUE(Rec().Draws().empty()) << "a released buffer is ignored";
    Api()->EndCustomPass();
    Api()->EndDraw();
    Api()->ReleaseVertexBuffer(vb);
    // A second release, like that of null, must simply do nothing; the test passes by getting
    // through.
    Api()->ReleaseVertexBuffer(vb);
    Api()->ReleaseVertexBuffer(nullptr);
}

// The allocator is free to put a new buffer where a released one was (it
// usually does outside the sanitizers): a handle kept past its release must
// still reach nothing, and above all must not release or draw the new one.
TEST_F(HeadlessRender, AReleasedBufferHandleNeverReachesALaterBuffer) {
    Open();
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    Api()->BeginCustomPass();
    // Holds vertex and index handles together, so a handle reused across the two kinds is caught
    // as well.
    std::set<const void*> given;
    VertexBufferObject* staleVb = nullptr;
    IndexBufferObject* staleIb = nullptr;
    for (int cycle = 0; cycle < 8; ++cycle) {
        VertexBufferObject* vb = Api()->AllocVertexBuffer(0x142, 12);
        IndexBufferObject* ib = Api()->AllocIndexBuffer(6, true);
        ASSERT_TRUE(vb && ib);
        EXPECT_TRUE(given.insert(vb).second) << "cycle " << cycle << ": a vertex buffer handle given twice";
        EXPECT_TRUE(given.insert(ib).second) << "cycle " << cycle << ": an index buffer handle given twice";
        // The first cycle has nothing stale yet; the other seven each test the handles of the
        // cycle before.
        if (staleVb) {
            EXPECT_EQ(Api()->LockVertexBuffer(staleVb), nullptr) << "cycle " << cycle;
            EXPECT_EQ(Api()->LockIndexBuffer(staleIb), nullptr) << "cycle " << cycle;
            Api()->ReleaseVertexBuffer(staleVb);
            Api()->ReleaseIndexBuffer(staleIb);
            Rec().ForgetRecord();
            Api()->DrawVertexBuffer(5, staleVb, 0x142, 0, 3);
            EXPECT_TRUE(Rec().Draws().empty()) << "cycle " << cycle << ": a released handle drew";
            // Three vertices of kind 5 make one triangle. The record was forgotten before the
            // stale draw, so a size of 1 means that only this call drew.
            Api()->DrawVertexBuffer(5, vb, 0x142, 0, 3);
            EXPECT_EQ(Rec().Draws().size(), 1u) << "cycle " << cycle << ": a stale release freed the new buffer";
            EXPECT_NE(Api()->LockIndexBuffer(ib), nullptr) << "cycle " << cycle;
            Api()->UnlockIndexBuffer(ib);
        }
        Api()->ReleaseVertexBuffer(vb);
        Api()->ReleaseIndexBuffer(ib);
        // Kept after their release: the next cycle allocates first, which gives the allocator its
        // chance to reuse the memory, and only then tries these.
        staleVb = vb;
        staleIb = ib;
    }
    Api()->EndCustomPass();
    Api()->EndDraw();
}

// Benchmarks forget the record every frame so that its growth is not timed:
// the same frame again must fit in the room the first one left.
TEST_F(HeadlessRender, AForgottenRecordKeepsItsRoomForTheNextFrame) {
    Open();
    const TextureHandle a = Api()->CreateBlankTexture(4, 4);
    const TextureHandle b = Api()->CreateBlankTexture(4, 4);
    // An ASSERT in here leaves only the lambda, not the test.
    const auto frame = [&] {
        ASSERT_TRUE(Api()->BeginDraw(nullptr));
        Api()->ClearTarget(0xFF000000);
        for (int i = 0; i < 64; ++i) {
            // The texture changes with every quad, so 64 quads give 64 draws and the record grows
            // as fast as it can.
            const QuadRecord q = Quad(i % 2 ? a : b, 2);
            Api()->DrawQuad(&q);
        }
        Api()->EndDraw();
    };
    frame();
    // These addresses are only compared, never read through. If refilling a vector had to
    // reallocate, its data would normally sit elsewhere.
    const auto* calls = Rec().Calls().data();
    const auto* draws = Rec().Draws().data();
    const auto* clears = Rec().Clears().data();
    ASSERT_EQ(Rec().Draws().size(), 64u);
    Rec().ForgetRecord();
    EXPECT_TRUE(Rec().Calls().empty() && Rec().Draws().empty() && Rec().Clears().empty());
    EXPECT_GE(Rec().Draws().capacity(), 64u);
    frame();
    EXPECT_EQ(Rec().Calls().data(), calls) << "the calls moved";
    EXPECT_EQ(Rec().Draws().data(), draws) << "the draws moved";
    EXPECT_EQ(Rec().Clears().data(), clears) << "the clears moved";
}
