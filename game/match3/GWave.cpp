#include "game/match3/GWave.h"

#include <utility>

// Up, left, right, down, down-left, up-right, up-left, down-right: the
// order the walk back prefers among equally short routes.
const GWaveStep GWave::kSteps[8] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 1}};

namespace {

// The wave visits neighbours in its own order: up, up-right, down-right,
// down-left, up-left, left, right, down (indexes into the step table).
constexpr int kWaveOrder[8] = {0, 5, 7, 4, 6, 1, 2, 3};

}  // namespace

GWave::GWave(int width, int height)
    : front_(size_t(width > 0 && height > 0 ? width * height : 1)),
      nextFront_(front_.size()),
      offsets_{-width, -1, 1, width, width - 1, 1 - width, -width - 1, width + 1},
      grid_(size_t(width > 0 && height > 0 ? width * height : 0), kWall),
      width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0) {}

void GWave::SetBorderWalls() {
    for (int x = 0; x < width_; ++x) {
        At(x, 0) = kWall;
        At(x, height_ - 1) = kWall;
    }
    for (int y = 0; y < height_; ++y) {
        At(0, y) = kWall;
        At(width_ - 1, y) = kWall;
    }
}

int GWave::Neighbour(int cell, int d) const {
    const int x = cell % width_ + kSteps[d].dx;
    const int y = cell / width_ + kSteps[d].dy;
    if (x < 0 || x >= width_ || y < 0 || y >= height_) return -1;
    return cell + offsets_[d];
}

bool GWave::ExpandFront() {
    int received = 0;
    for (int i = 0; i < frontCount_; ++i) {
        for (int d : kWaveOrder) {
            const int n = Neighbour(front_[size_t(i)], d);
            if (n < 0) continue;
            uint8_t& value = grid_[size_t(n)];
            if (value == kEnd) return true;
            if (value == kFree) {
                value = distance_;
                nextFront_[size_t(received++)] = n;
            }
        }
    }
    std::swap(front_, nextFront_);
    frontCount_ = received;
    return false;
}

int GWave::FindPath(GWaveStep* out, uint8_t limit, int endX, int endY, int startX, int startY) {
    if (width_ == 0 || height_ == 0) return 0;
    const int end = endY * width_ + endX;
    const int start = startY * width_ + startX;
    grid_[size_t(end)] = kEnd;
    grid_[size_t(start)] = 0;
    front_[0] = start;
    frontCount_ = 1;
    distance_ = 1;
    if (limit >= 1) {
        for (;;) {
            if (ExpandFront()) break;
            if (frontCount_ == 0) return 0;
            ++distance_;
            if (distance_ > limit) break;
        }
    }
    if (distance_ > limit) return -1;

    int current = end;
    for (int step = 0; step < distance_; ++step) {
        uint8_t best = grid_[size_t(current)];
        int bestCell = -1, bestDir = 0;
        for (int d = 0; d < 8; ++d) {
            const int n = Neighbour(current, d);
            if (n < 0) continue;
            const uint8_t value = grid_[size_t(n)];
            if (value != kWall && value < best) {
                best = value;
                bestCell = n;
                bestDir = d;
            }
        }
        // The wave reached the end from a cell one nearer, so a lower
        // neighbour always exists; this only guards the walk.
        if (bestCell < 0) return step;
        out[step] = kSteps[bestDir];
        current = bestCell;
    }
    return distance_;
}
