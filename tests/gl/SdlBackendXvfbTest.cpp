// The players' backend under a real X server: xdotool injects input as a
// user would make it, and the test reads what reaches the engine interface.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/InputEventRecord.h"
#include "support/HeadlessEngine.h"
#include "support/XvfbDisplay.h"

namespace {

// Each test gets a fresh fixture, and with it a display object and an engine with a real window.
// xdotool runs as a separate program, so a test first injects its input and then calls Pump, which
// runs frames and gathers what the engine reports.
class SdlOnXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        // A missing tool skips the test, but a server that is installed and does not run fails it.
        // GoogleTest still calls TearDown in both cases.
        if (!display_.Installed()) GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(display_.Running()) << display_.Error();
        if (!test::ProgramOnPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
        // Never let SDL fall back to another video driver behind our back.
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("ALSOFT_DRIVERS", "null", 0);  // no sound card needed
        drux_ = AcquireDrux(1);
        gDruxInstance->UseBackend(sys::CreateSdlBackend());
        drux_->ChangeState(DRUX_STATE_FULLSCREEN, false);
        drux_->ChangeState(DRUX_STATE_FRAMERATE, 60);
        drux_->ChangeState(DRUX_STATE_CAPTION, ToStateValue("Xvfb input"));
        ASSERT_TRUE(drux_->OpenPlatform()) << SDL_GetError();
        ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
        auto* window = reinterpret_cast<SDL_Window*>(drux_->QueryState(DRUX_STATE_WINDOW));
        ASSERT_NE(window, nullptr);
        windowId_ = test::X11WindowId(window);
        ASSERT_FALSE(windowId_.empty());
    }

    void TearDown() override {
        // drux_ is still null when SetUp stopped before AcquireDrux, for example on a skip.
        if (drux_) {
            drux_->ClosePlatform();
            drux_->DropRef();
        }
    }

    // Runs frames for about `ms` wall milliseconds, collecting every event.
    void Pump(int ms, std::vector<InputEventRecord>* events = nullptr) {
        const uint32_t end = SDL_GetTicks() + ms;
        // The frame count is only an upper bound; the callback ends the run by returning true once
        // the time is up.
        test::RunFrames(*drux_, 100000, [&] {
            InputEventRecord r;
            // The queue is emptied even when no list is given, so events from a settling pump do
            // not turn up in a later one.
            while (drux_->NextInputEvent(&r))
                if (events) events->push_back(r);
            // The signed difference survives the tick counter wrapping round: with end at 5 and
            // the counter at 0xFFFFFFF0 it is -21, so frames go on.
            return static_cast<int32_t>(SDL_GetTicks() - end) >= 0;
        });
    }

    int Xdotool(std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        return test::RunProgram(args);
    }

    test::XvfbDisplay display_{1280, 1024};
    c_DRUX* drux_ = nullptr;
    std::string windowId_;
};

// Gives the first match at or after the index from, or null, and writes the index found to at only
// on a hit. The result points into the vector, so it holds only while the vector stays unchanged.
const InputEventRecord* Find(const std::vector<InputEventRecord>& events, int type, int key, size_t from = 0,
                             size_t* at = nullptr) {
    for (size_t i = from; i < events.size(); ++i) {
        if (events[i].type == type && events[i].key == key) {
            if (at) *at = i;
            return &events[i];
        }
    }
    return nullptr;
}

TEST_F(SdlOnXvfb, InjectedMouseAndKeyboardReachTheEngineInterface) {
    Pump(200);  // the window is mapped and exposed
    // Key events go to the focused window, so the focus is set by hand and waited for before any
    // key is sent.
    ASSERT_EQ(Xdotool({"windowfocus", "--sync", windowId_}), 0);
    // X numbers the right button 3 and a wheel step up 4; the engine reports them as button 2 and
    // a wheel event of +1. The 60 ms between the right clicks is short enough to count as a double
    // click.
    ASSERT_EQ(Xdotool({"mousemove", "--window", windowId_, "100", "200", "sleep", "0.1", "click", "1", "sleep",
                       "0.1", "click", "--repeat", "2", "--delay", "60", "3", "sleep", "0.1", "click", "4"}),
              0);
    ASSERT_EQ(Xdotool({"key", "--delay", "30", "a", "shift+b", "Escape", "ctrl+c"}), 0);
    ASSERT_EQ(Xdotool({"type", "--delay", "30", "z"}), 0);

    std::vector<InputEventRecord> events;
    Pump(700, &events);

    std::string seen;
    for (const auto& e : events)
        seen += "(" + std::to_string(e.type) + "," + std::to_string(e.key) + "," + std::to_string(e.character) +
                ")";
    SCOPED_TRACE(seen);

    const InputEventRecord* move = Find(events, DRUX_EVENT_POINTERMOVE, 0);
    ASSERT_NE(move, nullptr);
    size_t at = 0;
    const InputEventRecord* press = Find(events, DRUX_EVENT_BUTTONPRESS, 1, 0, &at);
    ASSERT_NE(press, nullptr);
    EXPECT_EQ(press->x, 100);
    EXPECT_EQ(press->y, 200);
    EXPECT_EQ(press->flags & DRUX_MOD_AUTOREPEAT, 0);
    ASSERT_NE(Find(events, DRUX_EVENT_BUTTONRELEASE, 1, at), nullptr);

    // The right button twice: the second press is the double click.
    const InputEventRecord* first = Find(events, DRUX_EVENT_BUTTONPRESS, 2, 0, &at);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->flags & DRUX_MOD_AUTOREPEAT, 0);
    const InputEventRecord* second = Find(events, DRUX_EVENT_BUTTONPRESS, 2, at + 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->flags & DRUX_MOD_AUTOREPEAT, DRUX_MOD_AUTOREPEAT);

    const InputEventRecord* wheel = Find(events, DRUX_EVENT_WHEELTURN, 0);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->wheel, 1);

    // A row matches by key code and character, and then its modifiers are compared: b with Shift
    // is code 'B' with character 'B', while c with Ctrl gives character 3, the control code of the
    // third letter.
    const struct {
        int key, character, flags;
    } keys[] = {{'A', 'a', 0}, {16, 0, DRUX_MOD_SHIFT}, {'B', 'B', DRUX_MOD_SHIFT}, {27, 27, 0},
                {'C', 3, DRUX_MOD_CTRL}, {'Z', 'z', 0}};
    // Each search starts after the last hit, so the keys must come in this order; other events in
    // between are passed over.
    size_t from = 0;
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        const InputEventRecord* e = nullptr;
        for (size_t i = from; i < events.size() && !e; ++i)
            if (events[i].type == DRUX_EVENT_KEYPRESS && events[i].key == k.key &&
                events[i].character == k.character)
                e = &events[i], from = i + 1;
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->flags & (DRUX_MOD_SHIFT | DRUX_MOD_CTRL | DRUX_MOD_ALT), k.flags);
        EXPECT_EQ(e->x, 100) << "key events carry the pointer position";
    }
    ASSERT_NE(Find(events, DRUX_EVENT_KEYRELEASE, 'A'), nullptr);
    EXPECT_FALSE(drux_->KeyIsDown('A'));
    EXPECT_FALSE(drux_->KeyIsDown(16));
    EXPECT_TRUE(drux_->MouseInWindow());
}

TEST_F(SdlOnXvfb, ACyrillicLayoutTypesCodePageCharactersOnLatinKeyCodes) {
    if (!test::ProgramOnPath("setxkbmap")) GTEST_SKIP() << "setxkbmap is not installed";
    Pump(100);
    ASSERT_EQ(test::RunProgram({"setxkbmap", "ru"}), 0);
    Pump(100);  // the window system tells the new layout
    ASSERT_EQ(Xdotool({"windowfocus", "--sync", windowId_}), 0);
    ASSERT_EQ(Xdotool({"type", "--delay", "30", "\xD0\xB6\xD0\xB0"}), 0);  // zhe, a
    std::vector<InputEventRecord> events;
    Pump(400, &events);
    // The whole list of presses is compared, so a stray or repeated one fails the test too.
    std::vector<std::pair<int, int>> presses;
    for (const auto& e : events)
        if (e.type == DRUX_EVENT_KEYPRESS) presses.emplace_back(e.key, e.character);
    // The keys where a US keyboard has ';' and 'F', typing code page 1251's
    // zhe and a.
    EXPECT_EQ(presses, (std::vector<std::pair<int, int>>{{186, 0xE6}, {'F', 0xE0}}));
}

TEST_F(SdlOnXvfb, SwitchesBetweenWindowAndFullScreenAndClosesOnRequest) {
    sys::Backend& backend = gDruxInstance->Backend();
    const auto size = [&] {
        // A resize reaches the program as X events, so frames run before the size is read.
        Pump(100);
        int w = 0, h = 0;
        backend.DrawableSize(&w, &h);
        return std::make_pair(w, h);
    };
    EXPECT_EQ(size(), std::make_pair(1024, 768));
    ASSERT_TRUE(backend.SetFullscreen(true));
    EXPECT_EQ(size(), std::make_pair(1280, 1024)) << "the desktop, even without a window manager";
    ASSERT_TRUE(backend.SetFullscreen(false));
    EXPECT_EQ(size(), std::make_pair(1024, 768));

    SDL_Event quit;
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The first call after the quit request is still expected to return true, and the second to
    // report the end.
    EXPECT_TRUE(drux_->RunMainLoop());
    EXPECT_FALSE(drux_->RunMainLoop()) << "closed";
}

}  // namespace
