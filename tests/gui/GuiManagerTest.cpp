// The widget manager on scripted input through the headless platform: the
// dispatch rule, hit test, capture, hover, wait state, focus and the ids it
// reports, with probe widgets and with the real buttons and sliders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw/druxSprite.h"
#include "engine/gui/GUIButton.h"
#include "engine/gui/GUISlider.h"
#include "engine/gui/GUIWindow.h"
#include "engine/gui/druxGUIMgr.h"
#include "support/DrawnQuads.h"
#include "support/HeadlessEngine.h"

namespace {

// Handler bits: which of its handlers act.
enum : int { kActLeftDown = 1, kActLeftUp = 2, kActRightDown = 4, kActWheel = 8, kActMove = 16, kActKey = 32 };

// A widget that writes down every call and acts as told.
class Probe : public druxGUIObject {
public:
    // The rectangle is in screen pixels, and the log belongs to the test. Several probes write to
    // one log, so the order of its entries shows the order of calls between them.
    Probe(int id, float x1, float y1, float x2, float y2, int acts, std::string* log, bool passive = false)
        : druxGUIObject(id, passive), acts_(acts), log_(log) {
        rect = {x1, y1, x2, y2, false};
    }
    void Draw() override { Log("D", id); }
    bool IsIdle() override { return idle; }
    void SetKeyboardFocus(bool on) override { Log(on ? "F+" : "F-", id); }
    void SetHover(bool on) override { Log(on ? "H+" : "H-", id); }
    bool OnLeftButton(bool down) override { return Note(down ? "L+" : "L-", down ? kActLeftDown : kActLeftUp); }
    // A right release passes bit 0, so it is logged but can never act.
    bool OnRightButton(bool down) override { return Note(down ? "R+" : "R-", down ? kActRightDown : 0); }
    bool OnWheel(int n) override { return Note("W", kActWheel, n); }
    // The position arrives relative to the widget's top-left corner: the pointer at (150, 160)
    // over a probe at (100, 100) is logged as M50,60.
    bool OnMouseMove(float x, float y) override { return Note("M", kActMove, int(x), int(y)); }
    bool OnKey(int key, int) override { return Note("K", kActKey, key); }
    bool idle = true;

private:
    // "W3 ", "M50,60 ": built up step by step (g++ 12 warns falsely on a
    // literal plus a temporary string).
    void Log(const char* what, int a, int b = kNone) {
        std::string entry = what;
        if (a != kNone) entry += std::to_string(a);
        if (b != kNone) {
            entry += ',';
            entry += std::to_string(b);
        }
        *log_ += entry + " ";
    }
    // The call is logged whether or not it acts; the returned true is what tells the manager that
    // the event was taken.
    bool Note(const char* what, int bit, int a = kNone, int b = kNone) {
        Log(what, a, b);
        return (acts_ & bit) != 0;
    }
    // Marks an absent number. Zero or -1 would not do, since wheel steps can be negative and
    // positions can be 0 or below.
    static constexpr int kNone = -100000;
    int acts_;
    std::string* log_;
};

class GuiManager : public HeadlessEngine {
protected:
    void SetUp() override { ASSERT_TRUE(drux().OpenPlatform()); }
    // One frame with these events; gives what ProcessFrame returned.
    int Frame(std::initializer_list<sys::Event> events, druxGUIMgr& mgr) {
        // The events are queued before the one frame runs, so ProcessFrame meets them together,
        // like a quick press and release that fall within the same frame.
        for (const sys::Event& e : events) backend().QueueEventNow(e);
        int acted = 0;
        test::RunFrames(drux(), 1, [&] {
            acted = mgr.ProcessFrame(drux().FrameSeconds());
            return false;
        });
        return acted;
    }
    std::string log;
};

TEST_F(GuiManager, EachHandlerOnlyWhileNoneBeforeItActed) {
    using test::ButtonDown, test::ButtonUp, test::Wheel, test::MouseMove;
    // The rows show the order within a frame: presses come before releases, the move comes last,
    // and the first handler that acts ends the chain. A press moves the focus before its handler
    // runs, so F+7 leads. With both buttons pressed and the left acting, R+ and the move are
    // missing.
    const struct {
        const char* name;
        std::vector<sys::Event> events;
        int acts;
        std::string calls;
        bool reported;
    } cases[] = {
        {"a press nobody takes ends with the move", {ButtonDown(1, 150, 160)}, 0, "F+7 L+ M50,60 ", false},
        {"an acting press stops there", {ButtonDown(1, 150, 160)}, kActLeftDown, "F+7 L+ ", true},
        {"both presses, the left acting", {ButtonDown(1, 150, 160), ButtonDown(2, 150, 160)}, kActLeftDown, "F+7 L+ ", true},
        {"both presses, nobody acting", {ButtonDown(1, 150, 160), ButtonDown(2, 150, 160)}, 0, "F+7 L+ R+ M50,60 ", false},
        {"press and release in one frame", {ButtonDown(1, 150, 160), ButtonUp(1, 150, 160)}, kActLeftUp, "F+7 L+ L- ", true},
        {"right press, left release", {ButtonDown(2, 150, 160), ButtonUp(1, 150, 160)}, kActLeftUp, "F+7 R+ L- ", true},
        {"the wheel", {Wheel(3, 150, 160)}, kActWheel, "W3 ", true},
        {"the wheel untaken", {Wheel(-2, 150, 160)}, 0, "W-2 M50,60 ", false},
        {"a move", {MouseMove(101, 199)}, kActMove, "M1,99 ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        druxGUIMgr mgr;
        mgr.AddWidget(new Probe(7, 100, 100, 200, 200, c.acts, &log));
        // The pointer is brought onto the probe first, so that its hover entry is written before
        // the log is cleared.
        Frame({MouseMove(150, 160)}, mgr);
        for (const sys::Event& e : c.events) backend().QueueEventNow(e);
        log.clear();
        int acted = -99;
        test::RunFrames(drux(), 1, [&] {
            acted = mgr.ProcessFrame(0.016f);
            return false;
        });
        EXPECT_EQ(log, c.calls);
        // ProcessFrame gives the id of the widget that acted, or 0 when none did.
        EXPECT_EQ(acted, c.reported ? 7 : 0);
        Frame({ButtonUp(1, 150, 160), ButtonUp(2, 150, 160)}, mgr);  // nothing held for the next case
    }
}

TEST_F(GuiManager, TopmostEnabledWidgetUnderTheCursorTakesTheMouseAndHoverFollows) {
    druxGUIMgr mgr;
    auto* below = new Probe(1, 100, 100, 300, 300, kActLeftDown, &log);
    auto* above = new Probe(2, 200, 200, 400, 400, kActLeftDown, &log);
    // It covers the whole screen and is added last, so it would win each hit if disabled widgets
    // were not skipped.
    auto* disabled = new Probe(3, 0, 0, 1024, 768, kActLeftDown, &log);
    disabled->enabled = false;
    mgr.AddWidget(below);
    mgr.AddWidget(above);
    mgr.AddWidget(disabled);
    // Hover changes first, then the focus, and then the press is handed on. The press at (400,
    // 400) hits nothing and leaves the focus on 2, which is why F-2 appears only in the step after
    // it.
    const struct {
        int x, y;
        int reported;
        std::string calls;
    } steps[] = {
        {250, 250, 2, "H+2 F+2 L+ "},          // both under it: the later one
        {150, 150, 1, "H-2 H+1 F-2 F+1 L+ "},  // only the first
        {399, 399, 2, "H-1 H+2 F-1 F+2 L+ "},  // right and bottom edges are outside...
        {400, 400, 0, "H-2 "},                 // ...so here nothing is hit
        {100, 100, 1, "H+1 F-2 F+1 L+ "},      // left and top edges are inside
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.x) + "," + std::to_string(s.y));
        log.clear();
        EXPECT_EQ(Frame({test::MouseMove(s.x, s.y), test::ButtonDown(1, s.x, s.y)}, mgr), s.reported);
        // The release ends the capture; without it the next step would still go to this widget.
        Frame({test::ButtonUp(1, s.x, s.y)}, mgr);
        EXPECT_EQ(log.substr(0, s.calls.size()), s.calls);
    }
}

TEST_F(GuiManager, CaptureHoldsTheMouseUntilBothButtonsAreUpAndHoverStaysMeanwhile) {
    druxGUIMgr mgr;
    auto* a = new Probe(1, 100, 100, 200, 200, kActLeftUp | kActMove, &log);
    auto* b = new Probe(2, 300, 100, 400, 200, kActLeftUp, &log);
    mgr.AddWidget(a);
    mgr.AddWidget(b);
    EXPECT_EQ(Frame({test::MouseMove(150, 150), test::ButtonDown(1, 150, 150)}, mgr), 1) << "its move acts";
    EXPECT_EQ(mgr.captured, a);
    EXPECT_EQ(Frame({test::MouseMove(350, 150), test::ButtonDown(2, 350, 150)}, mgr), 1)
        << "still a's, wherever the pointer is";
    log.clear();
    EXPECT_EQ(Frame({test::ButtonUp(1, 350, 150)}, mgr), 1) << "the right button is still held";
    EXPECT_EQ(log, "L- ");
    EXPECT_EQ(mgr.hovered, a) << "hover does not change under a capture";
    log.clear();
    EXPECT_EQ(Frame({test::ButtonUp(2, 350, 150)}, mgr), 1) << "the last release still goes to a";
    EXPECT_EQ(mgr.captured, nullptr);
    // The right release cannot act, so the move follows it. The move is still measured from a's
    // corner: 350 - 100 is 250, well beyond a's width of 100.
    EXPECT_EQ(log, "R- M250,50 ");
    log.clear();
    // With the capture gone, b is hit and the move is measured from its corner: 351 - 300 is 51.
    // It does not act on moves, so the frame reports 0.
    EXPECT_EQ(Frame({test::MouseMove(351, 150)}, mgr), 0);
    EXPECT_EQ(log, "H-1 H+2 M51,50 ") << "then the hit test again";
}

TEST_F(GuiManager, WaitStateWaitsForIdleWidgets) {
    // While a widget is busy, both waits hold the input back and report 0. Once it is idle, wait 1
    // reports -1 and stays set, while wait 2 resets to 0 and the same frame goes on to dispatch
    // the move, so the widget's id 5 comes back.
    for (const int wait : {1, 2}) {
        SCOPED_TRACE(wait);
        druxGUIMgr mgr;
        auto* busy = new Probe(5, 0, 0, 1024, 768, kActMove, &log);
        busy->idle = false;
        mgr.AddWidget(busy);
        mgr.wait = wait;
        EXPECT_EQ(Frame({test::MouseMove(10, 10)}, mgr), 0) << "a widget is busy";
        busy->idle = true;
        EXPECT_EQ(Frame({test::MouseMove(11, 10)}, mgr), wait == 1 ? -1 : 5);
        EXPECT_EQ(mgr.wait, wait == 1 ? 1 : 0);
    }
}

TEST_F(GuiManager, FocusFindsTheFirstOfSharedIdsAndArrowsMoveIt) {
    druxGUIMgr mgr;
    auto* first = new Probe(10, 0, 0, 10, 10, 0, &log);
    auto* passive = new Probe(11, 0, 0, 10, 10, 0, &log, true);
    auto* second = new Probe(12, 0, 0, 10, 10, kActKey, &log);
    auto* twin = new Probe(10, 500, 500, 600, 600, 0, &log);
    // Arrow keys walk the widgets in the order they were added, so first is the head of the list
    // and twin its tail.
    for (auto* p : {first, passive, second, twin}) mgr.AddWidget(p);
    EXPECT_EQ(mgr.FindWidget(10), first);
    EXPECT_EQ(mgr.FindWidget(4114), nullptr);

    // A press on the twin focuses the first of its id.
    Frame({test::MouseMove(550, 550), test::ButtonDown(1, 550, 550), test::ButtonUp(1, 550, 550)}, mgr);
    EXPECT_EQ(mgr.focused, first);
    mgr.FocusWidget(11);
    EXPECT_EQ(mgr.focused, first) << "a passive widget never takes the focus";

    // Keys 37, 39 and 40 are the left, right and down arrows. Each row puts the focus on one
    // widget, presses the key and names the widget that should have it afterwards; where no step
    // is possible the focus stays.
    const struct {
        int navigation, key;
        Probe* from;
        Probe* to;
    } moves[] = {
        {NAV_HORIZONTAL, 39, first, second},       // the passive one is skipped
        {NAV_HORIZONTAL, 39, twin, twin},          // at the end, without wrap
        {NAV_HORIZONTAL | NAV_WRAP, 39, twin, first},
        {NAV_HORIZONTAL | NAV_WRAP, 37, first, twin},
        {NAV_VERTICAL, 40, first, second},
        {NAV_VERTICAL, 39, first, first},          // not this navigation's key
        {NAV_HORIZONTAL, 37, nullptr, twin},       // no focus: backward from the head wraps to the tail
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(std::to_string(m.navigation) + " key " + std::to_string(m.key));
        mgr.navigation = m.navigation;
        // Id 0 belongs to no widget here and clears the focus, which is where the last row starts
        // from.
        mgr.FocusWidget(m.from ? m.from->id : 0);
        if (m.from == twin) mgr.focused = twin;  // FocusWidget would find its first
        Frame({test::KeyDown(m.key)}, mgr);
        // The key is released in a frame of its own, so the next row's key is a fresh press.
        Frame({test::KeyUp(m.key)}, mgr);
        EXPECT_EQ(mgr.focused, m.to);
    }

    // The focused widget takes other keys, never the mouse buttons' codes.
    mgr.navigation = 0;
    mgr.FocusWidget(12);
    log.clear();
    EXPECT_EQ(Frame({test::KeyDown('A', 'a')}, mgr), 12);
    EXPECT_EQ(log, "K65 ");
    log.clear();
    Frame({test::MouseMove(900, 700), test::ButtonDown(1, 900, 700), test::ButtonUp(1, 900, 700)}, mgr);
    EXPECT_EQ(log.find('K'), std::string::npos) << log;
}

TEST_F(GuiManager, NoEligibleWidgetLeavesTheFocusAlone) {
    druxGUIMgr mgr;
    mgr.AddWidget(new Probe(1, 0, 0, 10, 10, 0, &log, true));
    auto* hidden = new Probe(2, 0, 0, 10, 10, 0, &log);
    hidden->visible = false;
    mgr.AddWidget(hidden);
    // Neither widget can take the focus, one being passive and the other hidden. With wrap on, the
    // search for the next one must still come to an end.
    mgr.navigation = NAV_HORIZONTAL | NAV_WRAP;
    Frame({test::KeyDown(39)}, mgr);
    EXPECT_EQ(mgr.focused, nullptr);
}

TEST_F(GuiManager, DrawsVisibleWidgetsInOrderAndTheCursorOnlyInTheWindow) {
    druxGUIMgr mgr;
    mgr.AddWidget(new Probe(1, 0, 0, 1, 1, 0, &log));
    auto* hidden = new Probe(2, 0, 0, 1, 1, 0, &log);
    hidden->visible = false;
    mgr.AddWidget(hidden);
    mgr.AddWidget(new Probe(3, 0, 0, 1, 1, 0, &log));
    druxSprite cursor(TextureHandle{}, 0, 0, 16, 16);
    mgr.cursor = &cursor;
    Frame({test::MouseMove(300, 200)}, mgr);
    log.clear();
    auto quads = test::DrawnQuads(drux(), backend(), [&] { mgr.Draw(); });
    EXPECT_EQ(log, "D1 D3 ");
    // The probes only log, so the single quad is the cursor, with its top-left corner at the
    // pointer.
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].v[0].x, 300.0f);
    EXPECT_EQ(quads[0].v[0].y, 200.0f);
    Frame({test::WindowEvent(sys::Event::Kind::MouseLeave)}, mgr);
    quads = test::DrawnQuads(drux(), backend(), [&] { mgr.Draw(); });
    EXPECT_TRUE(quads.empty()) << "the mouse is outside the window";
}

// Real widgets in a window at rest on the screen, 344 x 208 at (512, 400):
// its top-left is (340, 296).
class GuiWidgets : public GuiManager {
protected:
    void SetUp() override {
        GuiManager::SetUp();
        window = new GUIWindow(4111, 512, 400, 344, 208);
        // Added first, the window lies under its buttons and sliders: where widgets overlap, the
        // later one takes the hit.
        mgr.AddWidget(window);
    }
    // The position is in window pixels. A toggle gets a pressed picture and no shift; a push
    // button gets no such picture and a shift of -1, so its press shows as the hover picture one
    // pixel lower.
    GUIButton* AddButton(int id, float x, float y, bool toggle) {
        auto* b = new GUIButton(id, window, x, y, &normal, &hover, toggle ? &pressed : nullptr, 0, 0, toggle,
                                toggle ? 0 : -1);
        mgr.AddWidget(b);
        return b;
    }
    // Where a window pixel lies on the screen.
    static int X(int wx) { return 340 + wx; }
    static int Y(int wy) { return 296 + wy; }

    // The three pictures lie below one another at 0, 40 and 80, so the v coordinate of a drawn
    // quad tells which one was used. Declared before mgr, they are destroyed after it.
    druxSprite normal{TextureHandle{}, 0, 0, 84, 40};
    druxSprite hover{TextureHandle{}, 0, 40, 84, 40};
    druxSprite pressed{TextureHandle{}, 0, 80, 84, 40};
    druxGUIMgr mgr;
    GUIWindow* window = nullptr;
};

TEST_F(GuiWidgets, PushButtonActsOnTheReleaseWhereverThatHappens) {
    GUIButton* ok = AddButton(4115, 122, 164, false);
    Frame({test::MouseMove(X(122), Y(164))}, mgr);
    EXPECT_TRUE(ok->hover);
    EXPECT_EQ(Frame({test::ButtonDown(1, X(122), Y(164))}, mgr), 0) << "the press shows, the release acts";
    EXPECT_TRUE(ok->checked) << "the pressed picture from press to release";
    const auto quads = test::DrawnQuads(drux(), backend(), [&] { ok->Draw(); });
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].v[0].y, ok->rect.y1 + 1) << "pressed shift -1: one pixel lower";
    EXPECT_EQ(quads[0].v[0].v, 40.0f) << "the hover picture's copy (no pressed one given)";
    EXPECT_EQ(Frame({test::MouseMove(10, 10)}, mgr), 0);
    EXPECT_EQ(Frame({test::ButtonUp(1, 10, 10)}, mgr), 4115) << "dragged off, the capture brings the release back";
    EXPECT_FALSE(ok->checked);

    // A press outside every widget captures nothing: a release over the
    // button fires it.
    Frame({test::MouseMove(10, 10), test::ButtonDown(1, 10, 10)}, mgr);
    EXPECT_EQ(Frame({test::MouseMove(X(122), Y(164)), test::ButtonUp(1, X(122), Y(164))}, mgr), 4115);
}

TEST_F(GuiWidgets, ToggleFlipsOnEveryClickAndDisabledOrHiddenWindowsTakeNone) {
    GUIButton* check = AddButton(4108, 125, 100, true);
    Frame({test::MouseMove(X(125), Y(100))}, mgr);
    auto click = [&] { return Frame({test::ButtonDown(1, X(125), Y(100)), test::ButtonUp(1, X(125), Y(100))}, mgr); };
    EXPECT_EQ(click(), 4108);
    EXPECT_TRUE(check->IsChecked());
    EXPECT_EQ(click(), 4108);
    EXPECT_FALSE(check->IsChecked()) << "two clicks: unchecked again";

    window->StartMotion(512, 400, WINDOW_MOTION_POP_IN, 0, 0);  // running, and held at scale 1
    // At full scale the button still lies under the pointer, so a click that does nothing is due
    // to the motion and not to a miss.
    window->scaleX = window->scaleY = 1;
    EXPECT_EQ(click(), 0) << "a moving window's buttons ignore clicks";
    EXPECT_FALSE(check->IsChecked());

    // The window is at rest and enabled again, so the only thing in the way of the next click is
    // the button added on top at the same place.
    window->PlaceAt(512, 400);
    window->enabled = true;
    auto* shadow = AddButton(4109, 125, 100, true);
    Frame({}, mgr);  // placed once while visible
    shadow->visible = false;
    EXPECT_EQ(click(), 0) << "an invisible enabled button on top takes the hit and ignores it";
    EXPECT_FALSE(check->IsChecked());
    EXPECT_FALSE(shadow->IsChecked());
}

TEST_F(GuiWidgets, MissingPictureHidesAButtonThatAsksForIt) {
    // A picture of one pixel by one is what the button takes for a missing one.
    druxSprite dot(TextureHandle{}, 0, 0, 1, 1);
    auto* logo = new GUIButton(4103, window, 104, 50, &dot, &dot, nullptr, 0, 0, false, -1);
    logo->hideWhenPictureMissing = true;
    mgr.AddWidget(logo);
    Frame({test::MouseMove(X(104), Y(50))}, mgr);
    EXPECT_TRUE(test::DrawnQuads(drux(), backend(), [&] { mgr.Draw(); }).empty());
    logo->hideWhenPictureMissing = false;
    EXPECT_EQ(test::DrawnQuads(drux(), backend(), [&] { mgr.Draw(); }).size(), 1u);
}

TEST_F(GuiWidgets, SliderFollowsTheDragEvenOutsideAndReportsEveryFrame) {
    // 260 wide at window (220, 90): from window x 90 to 350.
    auto* slider = new GUISlider(4106, window, 220, 90, 260, 43, nullptr, 0, 1, 0.8f, nullptr);
    mgr.AddWidget(slider);
    const int y = Y(90);
    // The value is (window x - 90) / 260, held to 0..1: 300 gives 210 / 260, about 0.81, and 220
    // gives 0.5. The release at 155 would give 0.25, but the value stays at 0, because the drag
    // does not follow the pointer in the frame of the release.
    const struct {
        sys::Event event;
        int reported;
        float value;
    } steps[] = {
        {test::ButtonDown(1, X(300), y), 4106, 210.0f / 260},  // the press starts a drag and the move acts
        {test::MouseMove(X(90 + 130), y), 4106, 0.5f},
        {test::MouseMove(X(500), y + 200), 4106, 1.0f},  // beyond the right end, far below
        {test::MouseMove(X(-50), y), 4106, 0.0f},
        {test::ButtonUp(1, X(90 + 65), y), 0, 0.0f},  // the release ends the drag where it was
        {test::MouseMove(X(90 + 65), y), 0, 0.0f},
    };
    Frame({test::MouseMove(X(300), y)}, mgr);
    for (const auto& s : steps) {
        EXPECT_EQ(Frame({s.event}, mgr), s.reported);
        EXPECT_NEAR(slider->GetValue(), s.value, 1e-5f);
    }
    slider->SetValue(7);
    EXPECT_EQ(slider->GetValue(), 1.0f);
    slider->SetValue(-1);
    EXPECT_EQ(slider->GetValue(), 0.0f);
}

TEST_F(GuiWidgets, SliderOfNoRangeOrNoWidthNeverDivides) {
    druxSprite knob(TextureHandle{}, 0, 0, 20, 40);
    // Minimum and maximum are both 0.5, so the start value 0.9 is held to 0.5. The drag below
    // cannot change it, though it still reports the slider.
    auto* flat = new GUISlider(1, window, 220, 90, 260, 43, &knob, 0.5f, 0.5f, 0.9f, nullptr);
    mgr.AddWidget(flat);
    EXPECT_EQ(flat->GetValue(), 0.5f);
    Frame({test::MouseMove(X(300), Y(90))}, mgr);
    EXPECT_EQ(Frame({test::ButtonDown(1, X(300), Y(90))}, mgr), 1);
    EXPECT_EQ(flat->GetValue(), 0.5f);
    const auto quads = test::DrawnQuads(drux(), backend(), [&] { flat->Draw(); });
    ASSERT_EQ(quads.size(), 1u);
    // The knob is 20 wide and centred on its position, so its left side lies 10 before the
    // slider's edge.
    EXPECT_EQ(quads[0].v[0].x, flat->rect.x1 - 10) << "an empty range puts the knob at the left end";

    // Shrunk to nothing while dragged: the value stays at the minimum.
    window->StartMotion(512, 400, WINDOW_MOTION_POP_IN, 0, 0);
    // A scale of 0 leaves the slider without width. The button is still held from the press above,
    // so the capture keeps sending it the moves although its empty rectangle cannot be hit.
    window->scaleX = window->scaleY = 0;
    // With a real range again, only the missing width could spoil the value: a division by it
    // would give no usable number, so the minimum is expected instead.
    flat->minimum = 0;
    flat->maximum = 1;
    EXPECT_EQ(Frame({test::MouseMove(X(310), Y(90))}, mgr), 1);
    EXPECT_EQ(flat->GetValue(), 0.0f);
}

}  // namespace
