/*
 * Lets a Bubble do the moving and copies its position each frame, while the chip's animation plays
 * on a copy of its own. The chip is drawn first, with the bubble over it.
 */
#include "aquarium/BubbleChipObj.h"

#include "aquarium/DepthCounter.h"
#include "engine/draw/druxAnimation.h"
#include "engine/resources/OwnedCopy.h"
#include "engine/resources/druxResMgr.h"

namespace {
// Shared by all chips: two made in a row at depth 100 may get 99.999 and 99.998, so their order
// holds.
DepthCounter gDepths;

const druxSprite* BubblePicture() { return gResMgr ? gResMgr->SpriteByName("bubbles") : nullptr; }

std::unique_ptr<druxAnimation> PlayingCopy(const druxAnimation* chip) {
    std::unique_ptr<druxAnimation> a = OwnedCopy(chip);
    if (a) {
        a->StartPlaying();
        a->SetTint(0xFFFFFFFFu);
        a->quad.blend = DRUX_BLENDBIT_ALPHABLEND;
    }
    return a;
}

}  // namespace

BubbleChipObj::BubbleChipObj(float x_, float y_, float depth, const druxAnimation* chip)
    : AquaObj(AQUA_KIND_CHIP),
      x(x_),
      y(y_),
      z(gDepths.Next(depth)),
      anim_(PlayingCopy(chip)),
      bubble_(BubblePicture(), x_, y_, 4.0f) {
    bubble_.StartAsPieceBubble();
}

BubbleChipObj::~BubbleChipObj() = default;

void BubbleChipObj::Update(float dt, AquaList&) {
    bubble_.Update(dt);  // the chip is done at the top, not when its bubble says so
    if (anim_) anim_->Advance(dt);
    // Read after the bubble has moved; taken earlier, the chip would trail it by a frame.
    x = bubble_.x;
    y = bubble_.y;
    finished = y < 0.0f;
}

void BubbleChipObj::Draw() {
    if (anim_) anim_->DrawAt(x, y);
    bubble_.Draw();
}
