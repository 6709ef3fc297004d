// The memory game's lid gives a player time to remember: the two items of a
// pair that does not match stay in full sight for at least a second before
// the shells have closed over them. The shells play the lid at a fixed pace
// whatever its frames (a frame each 1/35 s opening, 1/60 s closing) and
// show the item whole from its eighth frame; the game compares a pair as
// soon as the later shell's lid has played to its end, and closes both at
// once. So the time comes from the number of frames the lid has.
#include <gtest/gtest.h>

#include "engine/draw/druxAnimation.h"
#include "engine/resources/druxResMgr.h"
#include "support/GeneratedContent.h"

namespace {

constexpr float kOpenFrameTime = 1.0f / 35.0f, kCloseFrameTime = 1.0f / 60.0f;
constexpr int kFirstWholeFrame = 7;
constexpr float kTimeToRemember = 1.0f;

class MemoryLid : public GeneratedContent {};

TEST_F(MemoryLid, AnItemOfAPairThatDoesNotMatchStaysInSightForASecond) {
    const druxAnimation* lid = gResMgr->AnimationByName("oysterminiani");
    ASSERT_NE(lid, nullptr);
    const int frames = lid->play.frameCount;
    // The later shell shows its item whole from frame 7 to the last frame,
    // each a frame time, until its lid stops; closing, the lid starts at
    // the last frame and steps back below frame 7.
    const int whole = frames - kFirstWholeFrame;
    const float opening = float(whole) * kOpenFrameTime, closing = float(whole) * kCloseFrameTime;
    EXPECT_GE(opening + closing, kTimeToRemember)
        << frames << " lid frames: " << opening << " s opened, " << closing << " s closing";
}

}  // namespace
