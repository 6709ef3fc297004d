// Shortest king-move route between two cells of a small grid with walls: a
// breadth-first wave from the start cell until it meets the end cell, then a
// walk back from the end along falling distances.
//
// The caller fills the grid with kWall and kFree before FindPath; the grid
// and both fronts are allocated once, so a search allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct GWaveStep {
    int dx = 0, dy = 0;
};

class GWave {
public:
    static constexpr uint8_t kWall = 255;
    static constexpr uint8_t kFree = 254;
    static constexpr uint8_t kEnd = 253;

    GWave(int width, int height);
    virtual ~GWave() = default;
    GWave(const GWave&) = delete;
    GWave& operator=(const GWave&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    uint8_t& At(int x, int y) { return grid_[size_t(y * width_ + x)]; }
    uint8_t* Grid() { return grid_.data(); }

    // Every cell of the first and last row and column becomes a wall.
    void SetBorderWalls();
    // One wave step at the current distance: true as soon as a neighbour
    // of the front is the end cell.
    bool ExpandFront();
    // Writes at most limit steps to out, leading from the end cell to the
    // start cell; gives the number written, 0 when no route exists and -1
    // when the route would be longer than limit. out must have room for
    // limit steps; limit stays below kEnd.
    int FindPath(GWaveStep* out, uint8_t limit, int endX, int endY, int startX, int startY);

private:
    // The neighbour of cell in step-table direction d, or -1 beyond an edge
    // (a step of one column never wraps into the next row).
    int Neighbour(int cell, int d) const;

    uint8_t distance_ = 0;
    int frontCount_ = 0;
    // Every cell joins a front at most once, so a front the size of the
    // grid can never overflow, whatever the walls.
    std::vector<int> front_, nextFront_;
    static const GWaveStep kSteps[8];
    int offsets_[8];
    std::vector<uint8_t> grid_;
    int width_, height_;
};
