#include <gtest/gtest.h>

#include "support/HeadlessEngine.h"
#include "engine/core/InputEventRecord.h"
#include "engine/core/druxEngine.h"

namespace {

class RecordEngine : public druxEngine {
public:
    void Attach() { input = new InputEventRecord(); }
};

// What the screens see of the queue: one event per update pass.
class EngineInput : public HeadlessEngine {
protected:
    void SetUp() override { ASSERT_TRUE(drux().OpenPlatform()); }

    // One frame as the loop runs it: the update pass, then the end of frame.
    void Frame() {
        engine.Update(0.016f);
        drux().Input().EndFrame();
    }

    InputEventRecord record;
    RecordEngine engine;
};

TEST_F(EngineInput, EveryKeyAndButtonEventReachesTheScreensOnePerFrame) {
    engine.Attach();
    InputState& in = drux().Input();
    // One frame's worth: a move, a click and two letters.
    in.Queue(DRUX_EVENT_POINTERMOVE, 0, 0, 0, 0, 10, 20);
    in.Queue(DRUX_EVENT_POINTERMOVE, 0, 0, 0, 0, 30, 40);
    in.Queue(DRUX_EVENT_BUTTONPRESS, DRUX_BUTTON_LEFT, 0, 0, 0, 30, 40);
    in.Queue(DRUX_EVENT_KEYPRESS, 'A', 0, 'a', 0, 0, 0);
    in.Queue(DRUX_EVENT_KEYPRESS, 'B', 0, 'b', 0, 0, 0);
    in.Queue(DRUX_EVENT_WHEELTURN, 0, 0, 0, 1, 30, 40);

    struct Seen {
        int type, key;
        float x, y;
    };
    const Seen expected[] = {
        {DRUX_EVENT_POINTERMOVE, 0, 30, 40},  // the two moves as one, at the latest position
        {DRUX_EVENT_BUTTONPRESS, DRUX_BUTTON_LEFT, 30, 40},
        {DRUX_EVENT_KEYPRESS, 'A', 30, 40},
        {DRUX_EVENT_KEYPRESS, 'B', 30, 40},
        {DRUX_EVENT_KEYPRESS, 'B', 30, 40},  // the wheel turn was dropped; the record keeps the last
    };
    for (const Seen& s : expected) {
        const InputEventRecord& r = *engine.Input();
        Frame();
        EXPECT_EQ(r.type, s.type);
        EXPECT_EQ(r.key, s.key);
        EXPECT_EQ(r.x, s.x);
        EXPECT_EQ(r.y, s.y);
    }
    EXPECT_TRUE(engine.Input()->IsPress('B'));
    EXPECT_FALSE(engine.Input()->IsPress('A'));
}

TEST_F(EngineInput, PollCopiesTheOldestEventAndLeavesTheRecordWhenNoneIsQueued) {
    InputState& in = drux().Input();
    in.Queue(DRUX_EVENT_KEYPRESS, 'Q', 0, 'q', 0, 0, 0);
    EXPECT_TRUE(record.Poll());
    EXPECT_EQ(record.type, DRUX_EVENT_KEYPRESS);
    EXPECT_EQ(record.key, 'Q');
    EXPECT_EQ(record.character, 'q');
    EXPECT_FALSE(record.Poll());
    EXPECT_EQ(record.key, 'Q');
    EXPECT_TRUE(record.IsPress('Q'));

    record.type = DRUX_EVENT_KEYRELEASE;
    EXPECT_FALSE(record.IsPress('Q'));
    record.type = DRUX_EVENT_BUTTONPRESS;
    EXPECT_TRUE(record.IsPress('Q'));
}

}  // namespace
