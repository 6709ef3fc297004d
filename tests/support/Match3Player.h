// A player for the match-3 board that reads the board's own move search: the
// path a test that must win a level through the input queue drags next.
#pragma once

#include <vector>

class cMatch3Snake;

namespace test {

struct ScreenPoint {
    float x = 0.0f, y = 0.0f;
};

// Of the paths of three or more the board's own move search found, the one
// over the most gold, as points to press on, pass through and release on;
// empty while the board settles, a path is held, the opponent of a duel is
// to move, or there is no move.
std::vector<ScreenPoint> NextMatch3Drag(const cMatch3Snake& board);

}  // namespace test
