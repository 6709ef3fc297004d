// The wave path finder on small grids: shortest routes, no route, the step
// limit, the walk-back preference, and walls no front can overflow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/match3/GWave.h"

namespace {

// A grid from rows of text: '#' wall, anything else free.
void Fill(GWave& wave, const std::vector<std::string>& rows) {
    for (int y = 0; y < wave.Height(); ++y)
        for (int x = 0; x < wave.Width(); ++x)
            wave.At(x, y) = rows[size_t(y)][size_t(x)] == '#' ? GWave::kWall : GWave::kFree;
}

std::string Steps(const GWaveStep* steps, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += "(" + std::to_string(steps[i].dx) + "," + std::to_string(steps[i].dy) + ")";
    return out;
}

TEST(PathFinder, FindsShortestRoutesOrNone) {
    const struct {
        const char* what;
        std::vector<std::string> grid;
        int ex, ey, sx, sy, limit;
        int expect;
        const char* steps;  // from the end toward the start
    } cases[] = {
        {"neighbours", {"....", "....", "...."}, 1, 1, 2, 1, 250, 1, "(1,0)"},
        {"diagonal neighbours", {"....", "....", "...."}, 1, 1, 2, 2, 250, 1, "(1,1)"},
        {"straight line", {"......", "......"}, 0, 0, 5, 0, 250, 5, "(1,0)(1,0)(1,0)(1,0)(1,0)"},
        {"around a wall", {"..#..", "..#..", "....."}, 0, 0, 4, 0, 250, 4, "(1,1)(1,1)(1,-1)(1,-1)"},
        {"walled off", {"..#..", "..#..", "..#.."}, 0, 0, 4, 0, 250, 0, ""},
        {"limit 0 skips the wave", {"...."}, 0, 0, 1, 0, 0, -1, ""},
        {"exactly at the limit", {"....."}, 0, 0, 3, 0, 3, 3, "(1,0)(1,0)(1,0)"},
        {"beyond the limit", {"....."}, 0, 0, 4, 0, 3, -1, ""},
        // Two equally short routes round a block: the walk back takes the
        // first lower neighbour in the order up, left, right, down,
        // down-left, up-right, up-left, down-right.
        {"ties by the step order", {"...", ".#.", "..."}, 1, 2, 1, 0, 250, 2, "(1,-1)(-1,-1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GWave wave(int(c.grid[0].size()), int(c.grid.size()));
        Fill(wave, c.grid);
        GWaveStep steps[250];
        const int n = wave.FindPath(steps, uint8_t(c.limit), c.ex, c.ey, c.sx, c.sy);
        EXPECT_EQ(n, c.expect);
        if (n > 0) {
            EXPECT_EQ(Steps(steps, n), c.steps);
        }
    }
}

TEST(PathFinder, NeverWrapsAcrossRowEnds) {
    // The last cell of row 0 and the first of row 1 are neighbours in memory
    // but not on the grid.
    GWave wave(4, 2);
    Fill(wave, {"...#", "#..."});
    GWaveStep steps[16];
    // From (3,1) to (0,0): the only way is through the middle.
    EXPECT_EQ(wave.FindPath(steps, 16, 0, 0, 3, 1), 3);
    GWave blocked(4, 2);
    Fill(blocked, {".###", "###."});
    EXPECT_EQ(blocked.FindPath(steps, 16, 0, 0, 3, 1), 0);
}

TEST(PathFinder, BorderWallsLeaveTheInside) {
    GWave wave(5, 4);
    Fill(wave, {".....", ".....", ".....", "....."});
    wave.SetBorderWalls();
    std::string walls;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) walls += wave.At(x, y) == GWave::kWall ? '#' : '.';
    EXPECT_EQ(walls, "#####" "#...#" "#...#" "#####");
}

TEST(PathFinder, ServesAWindingMazeOnTheBoard) {
    // A serpentine maze on the 16 x 12 board: the wave's fronts grow past
    // 2 x (w + h) cells on open boards, and the route here is long.
    std::vector<std::string> rows(12, std::string(16, '.'));
    for (int y = 1; y < 12; y += 2)
        for (int x = 0; x < 16; ++x)
            if ((y / 2) % 2 == 0 ? x < 15 : x > 0) rows[size_t(y)][size_t(x)] = '#';
    GWave wave(16, 12);
    Fill(wave, rows);
    GWaveStep steps[250];
    const int n = wave.FindPath(steps, 250, 0, 0, 0, 10);
    EXPECT_GT(n, 60);
    // The steps lead from the end to the start through free cells only.
    int x = 0, y = 0;
    for (int i = 0; i < n; ++i) {
        x += steps[i].dx;
        y += steps[i].dy;
        ASSERT_NE(rows[size_t(y)][size_t(x)], '#') << "step " << i;
    }
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 10);

    GWave open(16, 12);
    Fill(open, std::vector<std::string>(12, std::string(16, '.')));
    EXPECT_EQ(open.FindPath(steps, 250, 0, 0, 15, 11), 15);
}

}  // namespace
