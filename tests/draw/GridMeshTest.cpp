// The grid mesh on the headless renderer: node places and texture
// coordinates, moves and colours, refusals, and the quads it draws.
#include "DrawnFixture.h"
#include "engine/draw/druxGridMesh.h"

namespace {

using GridMesh = Drawn;

::testing::AssertionResult NodeIs(const druxGridMesh& mesh, int c, int r, float x, float y, float u, float v) {
    // The comparison is exact and leaves out z and colour, which the tests check by themselves.
    const VertexRecord& n = mesh.Node(c, r);
    if (n.x == x && n.y == y && n.u == u && n.v == v) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "node " << c << "," << r << ": (" << n.x << ", " << n.y << ") uv (" << n.u
                                         << ", " << n.v << "), expected (" << x << ", " << y << ") uv (" << u << ", "
                                         << v << ")";
}

TEST_F(GridMesh, SourceRectPlacesNodesAndTextureCoordinates) {
    const TextureHandle texture = drux().CreateBlankTexture(128, 64);
    druxGridMesh mesh(3, 2);
    // Until a source rectangle is set, nodes lie at the origin with z 0.5 and white.
    EXPECT_TRUE(NodeIs(mesh, 2, 1, 0, 0, 0, 0));
    EXPECT_EQ(mesh.Node(2, 1).z, 0.5f);
    EXPECT_EQ(mesh.Node(2, 1).colour, 0xFFFFFFFFu);
    mesh.UseTexture(texture);
    mesh.SetNodeColour(1, 0, 0x80112233);
    // 3 x 2 nodes make 2 x 1 cells, so a cell is 100 / 2 by 50 / 1. Texture coordinates divide by
    // the texture size: the far corner is 100 / 128 = 0.78125 across and 50 / 64, the same value,
    // down.
    mesh.SetSourceRect(0, 0, 100, 50);
    EXPECT_EQ(mesh.CellWidth(), 50);
    EXPECT_EQ(mesh.CellHeight(), 50);
    EXPECT_TRUE(NodeIs(mesh, 2, 1, 100, 50, 0.78125f, 0.78125f));
    EXPECT_TRUE(NodeIs(mesh, 1, 0, 50, 0, 0.390625f, 0));
    EXPECT_EQ(mesh.Node(1, 0).colour, 0x80112233u) << "colour is kept";

    // An offset region, then none: without texture the region is its own size.
    mesh.SetSourceRect(28, 14, 100, 50);
    EXPECT_TRUE(NodeIs(mesh, 0, 0, 0, 0, 0.21875f, 0.21875f));
    mesh.UseTexture(nullptr);
    mesh.SetSourceRect(0, 0, 64, 32);
    EXPECT_TRUE(NodeIs(mesh, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(NodeIs(mesh, 1, 1, 32, 32, 0.5f, 1));
    EXPECT_TRUE(NodeIs(mesh, 2, 1, 64, 32, 1, 1));
}

TEST_F(GridMesh, MovesColoursAndIndexesOutsideTheGrid) {
    druxGridMesh mesh(3, 2);
    mesh.SetSourceRect(0, 0, 100, 50);
    // With cells of 50 x 50 the middle of the mesh is (50, 25), so 5, 0 from there is (55, 25).
    // Node 1,0 rests at (50, 0), which gives (53, 4). Each row moves a different node, so no
    // result depends on an earlier move.
    const struct {
        int c, r;
        float dx, dy;
        int reference;
        float x, y;
    } moves[] = {
        {1, 1, 5, 0, OFFSET_FROM_MIDDLE, 55, 25},
        {1, 0, 3, 4, OFFSET_FROM_NODE, 53, 4},
        {2, 1, 7, 8, OFFSET_FROM_ORIGIN, 7, 8},
        {0, 1, -2, 9, 9, -2, 9},  // any other reference counts from the origin
    };
    for (const auto& m : moves) {
        mesh.MoveNode(m.c, m.r, m.dx, m.dy, m.reference);
        EXPECT_EQ(mesh.Node(m.c, m.r).x, m.x) << m.c << "," << m.r;
        EXPECT_EQ(mesh.Node(m.c, m.r).y, m.y) << m.c << "," << m.r;
    }
    // Outside the grid: ignored, whichever side.
    for (const auto& [c, r] : {std::pair{3, 0}, {0, 2}, {-1, 0}, {0, -1}}) {
        mesh.SetNodeColour(c, r, 0xFF00FF00);
        mesh.MoveNode(c, r, 99, 99, OFFSET_FROM_ORIGIN);
    }
    // Each node is looked at, not just the nearest ones. Counted row by row, column 3 of row 0
    // would be the same node as column 0 of row 1, so a missing range check could change a valid
    // node.
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(mesh.Node(c, r).colour, 0xFFFFFFFFu) << c << "," << r;
            EXPECT_NE(mesh.Node(c, r).x, 99.0f) << c << "," << r;
        }
    }
    // Node 1,1 had been moved to (55, 25). A reset puts it back on the grid of the current source
    // rectangle and gives it the new colour and z.
    mesh.ResetNodes(0x40FFFFFF, 0.25f);
    EXPECT_TRUE(NodeIs(mesh, 1, 1, 50, 50, 0.5f, 1));
    EXPECT_EQ(mesh.Node(1, 1).colour, 0x40FFFFFFu);
    EXPECT_EQ(mesh.Node(1, 1).z, 0.25f);
}

TEST_F(GridMesh, GridsSmallerThanTwoByTwoAreRefused) {
    for (const auto& [columns, rows] : {std::pair{1, 5}, {5, 1}, {0, 0}, {-3, 4}}) {
        // One line of nodes encloses no cell, and spreading a width over columns - 1 = 0 cells
        // would divide by zero. A refused mesh has no nodes at all, so the calls below must do
        // nothing even for node 0,0.
        druxGridMesh mesh(columns, rows);
        EXPECT_EQ(mesh.Columns(), 0) << columns << "x" << rows;
        EXPECT_EQ(mesh.Rows(), 0) << columns << "x" << rows;
        mesh.SetSourceRect(0, 0, 64, 32);
        mesh.ResetNodes(0, 0);
        mesh.MoveNode(0, 0, 1, 1, OFFSET_FROM_NODE);
        mesh.SetNodeColour(0, 0, 0);
        EXPECT_TRUE(QuadsOf([&] { mesh.DrawAt(0, 0); }).empty());
    }
}

// The screen capture: a 1024 x 768 target spread over 33 x 25 nodes.
TEST_F(GridMesh, ScreenCaptureDrawsInOneBatchOfCells) {
    DrawTarget* capture = drux().CreateDrawTarget(1024, 768, false);
    ASSERT_NE(capture, nullptr);
    const TextureHandle texture = drux().DrawTargetTexture(capture);
    ASSERT_EQ(drux().TextureWidth(texture, false), 1024) << "a target is exactly the size asked for";
    ASSERT_EQ(drux().TextureHeight(texture, false), 768);
    druxGridMesh mesh(33, 25);
    mesh.UseTexture(texture);
    mesh.SetSourceRect(0, 0, 1024, 768);
    // 1024 / 32 and 768 / 24 are both 32, so the cells are square. Because the target has no
    // padding, 32 / 768 is exactly one cell of 24 and the last node reaches 1.
    EXPECT_TRUE(NodeIs(mesh, 1, 1, 32, 32, 0.03125f, 1.0f / 24.0f));
    EXPECT_TRUE(NodeIs(mesh, 32, 24, 1024, 768, 1, 1));
    mesh.MoveNode(1, 1, 40, 40, OFFSET_FROM_ORIGIN);

    // Draws recorded earlier are dropped, so that the count below is for this frame alone.
    rec_->ForgetRecord();
    drux().BeginDraw(nullptr);
    mesh.DrawAt(10, 20);
    drux().EndDraw();
    ASSERT_EQ(rec_->Draws().size(), 1u);
    const auto& draw = rec_->Draws()[0];
    EXPECT_EQ(draw.kind, DRUX_PRIM_QUADS);
    EXPECT_EQ(draw.primitives, 32 * 24);
    EXPECT_EQ(draw.texture, texture);
    EXPECT_EQ(draw.blend, DRUX_BLENDBIT_ALPHABLEND | DRUX_BLENDBIT_ZWRITE);
    ASSERT_EQ(draw.vertices.size(), size_t{32 * 24 * 4});
    // Cells row by row; corners top-left, top-right, bottom-right, bottom-left.
    const VertexRecord* first = &draw.vertices[0];
    // The node at (40, 40) is drawn at (10 + 40, 20 + 40) = (50, 60). The lower left node was not
    // moved and lies at 32 + 20 = 52.
    EXPECT_EQ(first[0].x, 10);
    EXPECT_EQ(first[0].y, 20);
    EXPECT_EQ(first[2].x, 50) << "the moved node";
    EXPECT_EQ(first[2].y, 60);
    EXPECT_EQ(first[3].x, 10);
    EXPECT_EQ(first[3].y, 52);
    // Neighbouring cells repeat the nodes they share: the moved node is the bottom-right corner of
    // the first cell and the bottom-left of the second.
    const VertexRecord* second = &draw.vertices[4];
    EXPECT_EQ(second[0].x, 42);
    EXPECT_EQ(second[3].x, 50) << "the moved node again";
    const VertexRecord* last = &draw.vertices[draw.vertices.size() - 4];
    EXPECT_EQ(last[2].x, 1034);
    EXPECT_EQ(last[2].y, 788);
    EXPECT_EQ(last[2].u, 1);
    EXPECT_EQ(last[2].v, 1);
    EXPECT_EQ(last[0].v, 23.0f / 24.0f);
    drux().ReleaseDrawTarget(capture);
}

}  // namespace
