// The lightning strike: bolts from one start point to each struck point,
// appearing one by one and then vanishing in the same order, 30 steps a
// second. The last point of the list never gets a bolt, so a strike of
// fewer than two points shows nothing and finishes at its first update.
#pragma once

#include <memory>

#include "engine/core/Point2.h"
#include "game/effects/cjAnim.h"

class druxAnimation;

class AniLighting : public cjAnim {
public:
    // Takes ownership of points (made with new[]), count entries long.
    AniLighting(Point2* points, int count, float startX, float startY);
    ~AniLighting() override;

    void Draw() override;
    bool Update(float dt) override;

    // Bolts drawn: from the first index up to the end index - 1.
    int FirstIndex() const { return first_; }
    int EndIndex() const { return end_; }

private:
    std::unique_ptr<Point2[]> points_;
    float startX_, startY_;
    int count_;
    int end_ = 0;
    int first_ = 0;
    float timer_ = 0.0f;
    std::unique_ptr<druxAnimation> bolt_;   // "lightning": its height runs along the bolt
    std::unique_ptr<druxAnimation> spark_;  // "aniLihting"
};
