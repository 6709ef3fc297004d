/*
 * Checks how pointer and key input travels from the window to its readers. Plain table tests cover
 * the mapping between window and logical points and the key names. The other tests queue scripted
 * events on the headless backend, run whole frames, and read the result through the engine as
 * queued records, per-frame answers or held state. Those three live for different spans, so it
 * matters whether a value is read in the frame callback or after RunFrames returns. Events have to
 * be queued before the frame that is to deliver them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/InputEventRecord.h"
#include "engine/platform/input/KeyNames.h"
#include "engine/platform/input/LogicalMapping.h"
#include "support/HeadlessEngine.h"

namespace {

// The 1024x768 screen is scaled by the smaller of the two window ratios and centred. At 1920x1080
// that is 1080/768 = 1.40625, a picture 1440 wide with bars of 240. Window x 100 gives (100 - 240)
// / 1.40625 = -99.6, expected as -99, so the result is cut towards zero and not floored, and
// points on the bars stay outside the logical range.
TEST(LogicalMapping, LetterboxesTheLogicalScreenOntoTheBackBuffer) {
    const struct {
        int w, h;
        float wx, wy, lx, ly;
    } cases[] = {
        {1024, 768, 100.7f, 200.2f, 100, 200},  // identity, truncated
        {1920, 1080, 240, 0, 0, 0},             // bars at the sides
        {1920, 1080, 1680, 1079, 1024, 767},    // clamping is the queue's job
        {1920, 1080, 100, 500, -99, 355},
        {1280, 1024, 0, 32, 0, 0},  // bars at the top and bottom
        {1280, 1024, 1279, 991, 1023, 767},
        {800, 600, 400, 300, 512, 384},  // 4:3 smaller
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.wx) + "," +
                     std::to_string(c.wy));
        const LogicalMapping m(c.w, c.h);
        float lx = 0, ly = 0;
        // Exact float comparison works here because the expected results are whole numbers after
        // the cut: at 1280x1024, with scale 1.25 and a bar of 32, y 991 gives 767.2 and then 767.
        m.ToLogical(c.wx, c.wy, &lx, &ly);
        EXPECT_EQ(lx, c.lx);
        EXPECT_EQ(ly, c.ly);
    }
}

// The way back also ends on whole pixels. At 1280x1024 the point (1023, 767) scales by 1.25 to
// (1278.75, 958.75), the top bar adds 32 to y, and the cut leaves (1278, 990). That is one pixel
// short of the (1279, 991) which maps to the same logical point above, so a round trip need not
// return the starting pixel.
TEST(LogicalMapping, MapsLogicalPointsBackIntoTheWindow) {
    const struct {
        int w, h;
        float lx, ly, wx, wy;
    } cases[] = {
        {1920, 1080, 0, 0, 240, 0},
        {1920, 1080, 512, 384, 960, 540},
        {1280, 1024, 0, 0, 0, 32},
        {1280, 1024, 1023, 767, 1278, 990},
    };
    for (const auto& c : cases) {
        const LogicalMapping m(c.w, c.h);
        float wx = 0, wy = 0;
        m.ToWindow(c.lx, c.ly, &wx, &wy);
        EXPECT_EQ(wx, c.wx) << c.w << "x" << c.h;
        EXPECT_EQ(wy, c.wy) << c.w << "x" << c.h;
    }
}

// Codes without a name, and codes outside 0 to 255 such as -1 and 300, must give the string "?"
// and no null pointer, because the count below builds a std::string from each result.
TEST(KeyNames, NamedCodesAndQuestionMarksElsewhere) {
    const struct {
        int key;
        const char* name;
    } cases[] = {{1, "Left Mouse Button"}, {4, "Middle Mouse Button"}, {3, "?"},        {0, "?"},
                 {27, "Escape"},           {48, "0"},                 {65, "A"},        {90, "Z"},
                 {96, "NumPad 0"},         {108, "?"},                {112, "F1"},      {123, "F12"},
                 {124, "?"},               {186, "Semicolon"},        {222, "Apostrophe"}, {255, "?"},
                 {256, "?"},               {300, "?"},                {-1, "?"}};
    for (const auto& c : cases) EXPECT_STREQ(KeyName(c.key), c.name) << c.key;
    int named = 0;
    for (int k = 0; k < 256; ++k) named += std::string(KeyName(k)) != "?";
    // Pins the size of the whole table, so a name added or lost at a code the cases above don't
    // list is still noticed.
    EXPECT_EQ(named, 102);
}

// The input as the window events feed it, read back through c_DRUX.
class Input : public HeadlessEngine {
protected:
    // The platform has to be open before events can be delivered, so a failed opening ends the
    // test here.
    void SetUp() override { ASSERT_TRUE(drux().OpenPlatform()); }

    // Delivers scripted events through one whole frame.
    void DeliverFrame(std::initializer_list<sys::Event> events) {
        // Queued in list order, and all of them before the frame starts, so one frame sees the
        // whole list.
        for (const sys::Event& e : events) backend().QueueEventNow(e);
        test::RunFrames(drux(), 1);
    }
    // Takes records until the queue reports that it is empty. A second call in the same frame
    // therefore returns nothing, and the order of the result is the order of delivery.
    std::vector<InputEventRecord> Drain() {
        std::vector<InputEventRecord> out;
        InputEventRecord r;
        while (drux().NextInputEvent(&r)) out.push_back(r);
        return out;
    }
    // Like Deliver, but reads the queue from inside the frame.
    std::vector<InputEventRecord> EventsOf(std::initializer_list<sys::Event> events) {
        for (const sys::Event& e : events) backend().QueueEventNow(e);
        std::vector<InputEventRecord> out;
        // Pointer moves and wheel records left in the queue don't outlive their frame, so draining
        // after RunFrames would miss them. Returning false lets the run go on to its remaining
        // frames.
        test::RunFrames(drux(), 1, [&] {
            out = Drain();
            return false;
        });
        return out;
    }
};

// The press and its repeat go into separate frames, since the went-down answer covers a whole
// frame and could not tell them apart inside one.
TEST_F(Input, AHeldKeyRepeatsWithTheRepeatFlagAndGoesDownOnce) {
    std::vector<InputEventRecord> first;
    // Each flag starts at the value its check rejects, so a callback that never runs fails the
    // test.
    bool wentDownFirst = false, wentDownRepeat = true;
    int lastKeyRepeat = 0;
    backend().QueueEventNow(test::KeyDown('W', 'w'));
    test::RunFrames(drux(), 1, [&] {
        first = Drain();
        wentDownFirst = drux().KeyWentDown('W');
        return false;
    });
    backend().QueueEventNow(test::KeyDown('W', 'w', true));
    std::vector<InputEventRecord> repeat;
    test::RunFrames(drux(), 1, [&] {
        repeat = Drain();
        wentDownRepeat = drux().KeyWentDown('W');
        lastKeyRepeat = drux().LastKey();
        return false;
    });
    // One key event makes one record that holds both key and character. The sizes are asserted
    // first because the checks below index the vectors.
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(repeat.size(), 1u);
    EXPECT_EQ(first[0].flags & DRUX_MOD_AUTOREPEAT, 0);
    EXPECT_EQ(repeat[0].flags & DRUX_MOD_AUTOREPEAT, DRUX_MOD_AUTOREPEAT);
    EXPECT_EQ(repeat[0].character, 'w');
    EXPECT_TRUE(wentDownFirst);
    EXPECT_FALSE(wentDownRepeat);
    EXPECT_EQ(lastKeyRepeat, 'W');
    EXPECT_TRUE(drux().KeyIsDown('W'));
}

// The auto-repeat bit has a second use on mouse buttons: it marks the second press of a double
// click. With both clicks in one frame, went-down and went-up are true together, while the held
// state read afterwards is already false.
TEST_F(Input, ADoubleClickFlagsItsSecondPress) {
    bool wentDown = false, wentUp = false;
    backend().QueueEventNow(test::ButtonDown(1, 10, 10));
    backend().QueueEventNow(test::ButtonUp(1, 10, 10));
    backend().QueueEventNow(test::ButtonDown(1, 10, 10, true));
    backend().QueueEventNow(test::ButtonUp(1, 10, 10));
    std::vector<InputEventRecord> events;
    test::RunFrames(drux(), 1, [&] {
        events = Drain();
        wentDown = drux().KeyWentDown(1);
        wentUp = drux().KeyWentUp(1);
        return false;
    });
    const int expected[][2] = {{DRUX_EVENT_BUTTONPRESS, 0},
                               {DRUX_EVENT_BUTTONRELEASE, 0},
                               {DRUX_EVENT_BUTTONPRESS, DRUX_MOD_AUTOREPEAT},
                               {DRUX_EVENT_BUTTONRELEASE, 0}};
    ASSERT_EQ(events.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(events[i].type, expected[i][0]) << i;
        EXPECT_EQ(events[i].key, 1) << i;
        EXPECT_EQ(events[i].flags & DRUX_MOD_AUTOREPEAT, expected[i][1]) << i;
    }
    EXPECT_TRUE(wentDown);
    EXPECT_TRUE(wentUp);
    EXPECT_FALSE(drux().KeyIsDown(1));
}

// Records are clamped to 0..1023 and 0..767, so (-5, 900) becomes (0, 767), and the press of A
// takes over that point. The wheel record has its own clamped point (1023, 0) but doesn't move the
// pointer: the release of A after it still reports (1023, 10) from the last move.
TEST_F(Input, PositionsAreClampedToTheLogicalScreenAndKeysCarryThePointer) {
    const auto events = EventsOf({test::MouseMove(-5, 900), test::KeyDown('A'), test::MouseMove(1500, 10),
                                  test::Wheel(1, 2000, -3), test::KeyUp('A')});
    ASSERT_EQ(events.size(), 5u);
    const float expected[][2] = {{0, 767}, {0, 767}, {1023, 10}, {1023, 0}, {1023, 10}};
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].x, expected[i][0]) << i;
        EXPECT_EQ(events[i].y, expected[i][1]) << i;
    }
    float x = 0, y = 0;
    drux().MousePosition(&x, &y);
    EXPECT_EQ(x, 1023);
    EXPECT_EQ(y, 10);
}

// The release at (3000, -400) is not clamped, which would give (1023, 0). It takes the last point
// inside, (700, 300), the cursor is warped there, and the capture ends with the button.
TEST_F(Input, AReleaseOutsideTheWindowCountsWhereThePointerWasLastAndPutsTheCursorBack) {
    bool capturedDuringDrag = false;
    backend().QueueEventNow(test::ButtonDown(1, 100, 100));
    backend().QueueEventNow(test::MouseMove(700, 300));
    backend().QueueEventNow(test::ButtonUp(1, 3000, -400));
    std::vector<InputEventRecord> events;
    test::RunFrames(drux(), 1, [&] {
        events = Drain();
        return false;
    });
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].type, DRUX_EVENT_BUTTONRELEASE);
    EXPECT_EQ(events[2].x, 700);
    EXPECT_EQ(events[2].y, 300);
    // Asserted before the next line calls back(), which is undefined on an empty list.
    ASSERT_FALSE(backend().Warps().empty());
    EXPECT_EQ(backend().Warps().back(), std::make_pair(700, 300));
    EXPECT_FALSE(backend().Captured());

    // The second half loses the pointer while button 2 is held. The capture outweighs the leave
    // event until the release, and then the window reports the mouse as outside without a second
    // leave event.
    backend().QueueEventNow(test::ButtonDown(2, 100, 100));
    backend().QueueEventNow(test::WindowEvent(sys::Event::Kind::MouseLeave));
    bool inWindow = false;
    test::RunFrames(drux(), 1, [&] {
        capturedDuringDrag = backend().Captured();
        inWindow = drux().MouseInWindow();
        return false;
    });
    EXPECT_TRUE(capturedDuringDrag);
    EXPECT_TRUE(inWindow) << "a captured mouse counts as in the window";
    DeliverFrame({test::ButtonUp(2, 0, 0)});
    test::RunFrames(drux(), 1, [&] {
        inWindow = drux().MouseInWindow();
        return false;
    });
    EXPECT_FALSE(inWindow);
}

TEST_F(Input, WheelNotchesAddUpForOneFrame) {
    // The second count starts at -1 so that the expected 0 has to come from a real reading in the
    // following frame.
    int first = 0, second = -1;
    backend().QueueEventNow(test::Wheel(1, 0, 0));
    backend().QueueEventNow(test::Wheel(1, 0, 0));
    test::RunFrames(drux(), 1, [&] {
        first = drux().WheelNotches();
        return false;
    });
    test::RunFrames(drux(), 1, [&] {
        second = drux().WheelNotches();
        return false;
    });
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
}

// Modifier bits follow the presses and releases in queue order: the press of 16 already carries
// the shift bit and its release no longer does. Reading the state once at the end of the frame
// would give 0 for all six records.
TEST_F(Input, ModifierAndLockBitsComeFromTheMomentOfTheEvent) {
    sys::Event a = test::KeyDown('A', 'A');
    // Lock bits travel with the single event and don't stick, so the release of 16 right after it
    // expects only the control bit.
    a.lockMods = DRUX_MOD_CAPSON | DRUX_MOD_NUMON;
    const auto events = EventsOf({test::KeyDown(16), test::KeyDown(17), a, test::KeyUp(16), test::KeyUp(17),
                                  test::MouseMove(1, 1)});
    ASSERT_EQ(events.size(), 6u);
    const int expected[] = {DRUX_MOD_SHIFT,
                            DRUX_MOD_SHIFT | DRUX_MOD_CTRL,
                            DRUX_MOD_SHIFT | DRUX_MOD_CTRL | DRUX_MOD_CAPSON | DRUX_MOD_NUMON,
                            DRUX_MOD_CTRL,
                            0,
                            0};
    for (size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i].flags, expected[i]) << i;
}

TEST_F(Input, PerFrameStateLastsOneFrameAndHeldStateLastsUntilRelease) {
    int lastKey = 0, lastChar = 0;
    bool up = false;
    backend().QueueEventNow(test::KeyDown('Z', 'z'));
    test::RunFrames(drux(), 1, [&] {
        lastKey = drux().LastKey();
        lastChar = drux().LastChar();
        return false;
    });
    EXPECT_EQ(lastKey, 'Z');
    EXPECT_EQ(lastChar, 'z');
    // Read after the frame has ended: the last key, last character and went-down answers are
    // already cleared, while the held state stays.
    EXPECT_EQ(drux().LastKey(), 0);
    EXPECT_EQ(drux().LastChar(), 0);
    EXPECT_FALSE(drux().KeyWentDown('Z'));
    EXPECT_TRUE(drux().KeyIsDown('Z'));

    backend().QueueEventNow(test::KeyUp('Z', 'z'));
    test::RunFrames(drux(), 1, [&] {
        up = drux().KeyWentUp('Z');
        return false;
    });
    EXPECT_TRUE(up);
    EXPECT_FALSE(drux().KeyIsDown('Z'));
    // Key numbers outside 0 to 255 must answer false and not index past the key state.
    for (int key : {-1, 256, 1000}) {
        EXPECT_FALSE(drux().KeyWentDown(key));
        EXPECT_FALSE(drux().KeyWentUp(key));
        EXPECT_FALSE(drux().KeyIsDown(key));
    }
}

// The answer is true when a release follows a press within the same frame, whatever comes after.
// So down, up, down counts, but up, down does not: its release belongs to a press of the frame
// before.
TEST_F(Input, ThePressAndReleaseOfOneFrameAreToldFromARereleaseAndANewPress) {
    const sys::Event down = test::ButtonDown(1, 5, 5), up = test::ButtonUp(1, 5, 5);
    const sys::Event keyDown = test::KeyDown('K'), keyUp = test::KeyUp('K');
    struct Case {
        const char* what;
        std::vector<sys::Event> before;  // the frame before
        std::vector<sys::Event> frame;
        int key;
        bool downThenUp;
    } cases[] = {
        {"a tap", {}, {down, up}, 1, true},
        {"a held press released, then a new one", {down}, {up, down}, 1, false},
        {"a held press released, then a tap", {down}, {up, down, up}, 1, true},
        {"a tap, then a new press", {}, {down, up, down}, 1, true},
        {"a press alone", {}, {down}, 1, false},
        {"a release alone", {down}, {up}, 1, false},
        {"a key typed", {}, {keyDown, keyUp}, 'K', true},
        {"a held key released and pressed again", {keyDown}, {keyUp, keyDown}, 'K', false},
    };
    for (const Case& c : cases) {
        for (const sys::Event& e : c.before) backend().QueueEventNow(e);
        test::RunFrames(drux(), 1);
        for (const sys::Event& e : c.frame) backend().QueueEventNow(e);
        // Starts as the opposite of the expected answer, so the comparison fails if the callback
        // never runs.
        bool seen = !c.downThenUp;
        test::RunFrames(drux(), 1, [&] {
            seen = drux().KeyWentDownThenUp(c.key);
            return false;
        });
        EXPECT_EQ(seen, c.downThenUp) << c.what;
        EXPECT_FALSE(drux().KeyWentDownThenUp(c.key)) << c.what << ": for one frame only";
        // Both the button and the key are released whichever the case used. Key and button records
        // wait in the queue across frames, so they are drained too, or they would pile up from
        // case to case.
        DeliverFrame({up, keyUp});  // the next case starts released
        Drain();
    }
    EXPECT_FALSE(drux().KeyWentDownThenUp(-1));
    EXPECT_FALSE(drux().KeyWentDownThenUp(256));
}

// No release event is sent for Q or button 1. Losing the focus alone has to clear both, as their
// real releases may go to another window.
TEST_F(Input, LosingFocusReleasesHeldKeys) {
    DeliverFrame({test::KeyDown('Q'), test::ButtonDown(1, 5, 5)});
    EXPECT_TRUE(drux().KeyIsDown('Q'));
    drux().ChangeState(DRUX_STATE_RUNINBACKGROUND, true);
    DeliverFrame({test::WindowEvent(sys::Event::Kind::FocusLost)});
    EXPECT_FALSE(drux().KeyIsDown('Q'));
    EXPECT_FALSE(drux().KeyIsDown(1));
}

// Frame one takes the first move, and at its end the wheel and the two later moves are discarded.
// Frames two and three then find the button press and the key press, and frame four finds nothing,
// recorded as 0.
TEST_F(Input, UntakenKeysAndButtonsWaitForLaterFramesWhileMovesAndWheelsAreDropped) {
    for (const sys::Event& e : {test::MouseMove(1, 1), test::ButtonDown(1, 2, 2), test::Wheel(1, 2, 2),
                                test::MouseMove(3, 3), test::KeyDown('A'), test::MouseMove(4, 4)})
        backend().QueueEventNow(e);
    // One event taken per frame, as the engine's update pass does.
    std::vector<int> taken;
    test::RunFrames(drux(), 4, [&] {
        InputEventRecord r;
        taken.push_back(drux().NextInputEvent(&r) ? r.type : 0);
        return false;
    });
    EXPECT_EQ(taken, (std::vector<int>{DRUX_EVENT_POINTERMOVE, DRUX_EVENT_BUTTONPRESS, DRUX_EVENT_KEYPRESS, 0}));
}

// The start position is read while the platform opens, so the one opened by SetUp is closed first
// and the pointer placed before opening again. Cursor moves are cut to whole pixels: (12.9, 34.2)
// warps to (12, 34).
TEST_F(Input, CursorMovesAndTheStartPositionComeFromTheWindow) {
    drux().ClosePlatform();
    backend().SetMousePosition(300, 200);
    ASSERT_TRUE(drux().OpenPlatform());
    float x = 0, y = 0;
    drux().MousePosition(&x, &y);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 200);
    drux().MoveCursorTo(12.9f, 34.2f);
    EXPECT_EQ(backend().Warps().back(), std::make_pair(12, 34));
}

}  // namespace
