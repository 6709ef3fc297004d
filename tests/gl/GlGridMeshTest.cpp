// The screen's capture drawn back through the grid mesh on the OpenGL
// device: the picture must come back the right way up and at its own size,
// since a framebuffer texture is stored bottom-up by OpenGL.
#include "GlFixture.h"
#include "engine/draw/druxGridMesh.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000, kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF,
                   kYellow = 0xFFFFFF00;

TEST_F(GlRender, GridMeshShowsTheCaptureTheRightWayUp) {
    Open(1024, 768);
    DrawTarget* capture = Api()->CreateDrawTarget(1024, 768, false);
    ASSERT_NE(capture, nullptr);
    ASSERT_TRUE(Api()->BeginDraw(capture));
    Api()->ClearTarget(kBlack);
    const QuadRecord parts[] = {
        Quad(nullptr, 2, 0, 0, 1024, 384, kRed),      Quad(nullptr, 2, 0, 384, 1024, 384, kGreen),
        Quad(nullptr, 2, 0, 0, 8, 8, kBlue),          // the top-left corner
        Quad(nullptr, 2, 1016, 760, 8, 8, kYellow),  // the bottom-right corner
    };
    for (const QuadRecord& q : parts) Api()->DrawQuad(&q);
    Api()->EndDraw();

    druxGridMesh mesh(33, 25);
    mesh.UseTexture(Api()->DrawTargetTexture(capture));
    mesh.SetSourceRect(0, 0, 1024, 768);
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    Api()->ClearBuffers(kBlack, true, true, false);
    mesh.DrawAt(0, 0);
    Api()->EndDraw();
    const struct {
        int x, y;
        uint32_t expected;
    } probes[] = {
        {0, 0, kBlue},      {7, 7, kBlue},       {8, 8, kRed},        {512, 383, kRed},      {512, 384, kGreen},
        {1015, 759, kGreen}, {1016, 760, kYellow}, {1023, 767, kYellow}, {31, 31, kRed},
    };
    for (const auto& p : probes) EXPECT_EQ(Pixel(p.x, p.y), p.expected) << "at " << p.x << "," << p.y;

    // The top row of nodes pulled down by 16: the first row of cells is
    // squeezed into 16 pixels and still starts with the capture's top.
    for (int c = 0; c < 33; ++c) mesh.MoveNode(c, 0, 0, 16, OFFSET_FROM_NODE);
    ASSERT_TRUE(Api()->BeginDraw(nullptr));
    Api()->ClearBuffers(kBlack, true, true, false);
    mesh.DrawAt(0, 0);
    Api()->EndDraw();
    EXPECT_EQ(Pixel(512, 8), kBlack);
    EXPECT_EQ(Pixel(2, 17), kBlue);
    EXPECT_EQ(Pixel(2, 28), kRed);
    EXPECT_EQ(Pixel(512, 384), kGreen);
    Api()->ReleaseDrawTarget(capture);
}

}  // namespace
