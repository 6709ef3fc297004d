/*
 * Drives the engine's screen list with screens that log their calls, and compares the log with the
 * expected order. AddScreen registers a screen and calls Init; ActivateScreen puts it at the front
 * and calls Enter; DeactivateScreen calls Leave and takes it out. Update walks from the newest
 * screen to the oldest and DrawScreens the other way, and a screen's return value can end either
 * walk. Tests empty the shared log between steps, so each comparison covers only the calls since
 * the last one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/druxEngine.h"

namespace {

// A screen that writes every call into a shared log as "<name>.<call>".
class LogScreen : public druxWidget {
public:
    // The log is held by reference so that several screens write into one sequence; it must
    // outlive them.
    LogScreen(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    void Init() override { Note("init"); }
    void Enter() override { Note("enter"); }
    void Leave() override { Note("leave"); }
    bool Update(float) override {
        Note("update");
        // Runs after the note, so whatever the hook causes is logged behind the update that caused
        // it.
        if (onUpdate) onUpdate();
        return updateResult;
    }
    bool Draw() override {
        Note("draw");
        return drawResult;
    }

    bool updateResult = false;
    bool drawResult = false;
    std::string throwIn;  // the call that throws
    std::function<void()> onUpdate;

private:
    void Note(const std::string& call) {
        log_.push_back(name_ + "." + call);
        // The call is logged before it throws, so a failed call still shows in the log. An empty
        // throwIn matches no call.
        if (call == throwIn) throw std::runtime_error(call);
    }

    std::string name_;
    std::vector<std::string>& log_;
};

class TestEngine : public druxEngine {
public:
    TestEngine() { gApp = this; }
};

// The engine is given plain pointers to the screens. Holding them by unique_ptr keeps their
// addresses fixed while the vector grows, and declaring the log first means it is destroyed last.
class ScreenFramework : public ::testing::Test {
protected:
    // Registers screens with ids 0, 1, 2, ... named a, b, c, ...
    void Register(int count) {
        for (int i = 0; i < count; ++i) {
            screens.push_back(std::make_unique<LogScreen>(std::string(1, char('a' + i)), log));
            ASSERT_TRUE(engine.AddScreen(screens.back().get(), i));
        }
        // Drops the init entries, so a test's log starts with its own first action.
        log.clear();
    }
    LogScreen& S(int i) { return *screens[i]; }
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    TestEngine engine;
    std::vector<std::unique_ptr<LogScreen>> screens;
};

using Log = std::vector<std::string>;

TEST_F(ScreenFramework, UpdatesNewestFirstStoppingAfterTheFirstModalAndDrawsOldestFirst) {
    Register(3);
    engine.ActivateScreen(0, false);
    engine.ActivateScreen(1, true);
    engine.ActivateScreen(2, false);
    EXPECT_EQ(TakeLog(), (Log{"a.enter", "b.enter", "c.enter"}));

    EXPECT_FALSE(engine.Update(0.016f));
    // The modal b is still updated itself; a, beneath it, is not.
    EXPECT_EQ(TakeLog(), (Log{"c.update", "b.update"}));
    EXPECT_FALSE(engine.DrawScreens());
    EXPECT_EQ(TakeLog(), (Log{"a.draw", "b.draw", "c.draw"}));
}

TEST_F(ScreenFramework, AnUpdateAskingToQuitEndsThePass) {
    Register(3);
    for (int id = 0; id < 3; ++id) engine.ActivateScreen(id, false);
    S(1).updateResult = true;
    TakeLog();
    EXPECT_TRUE(engine.Update(0.016f));
    EXPECT_EQ(TakeLog(), (Log{"c.update", "b.update"}));
}

TEST_F(ScreenFramework, ADrawReturningTrueHidesTheNewerScreens) {
    Register(3);
    for (int id = 0; id < 3; ++id) engine.ActivateScreen(id, false);
    S(1).drawResult = true;
    TakeLog();
    EXPECT_TRUE(engine.DrawScreens());
    EXPECT_EQ(TakeLog(), (Log{"a.draw", "b.draw"}));
}

TEST_F(ScreenFramework, AThrowingScreenCountsAsFalseAndStopsNothing) {
    // Each round lets one call of b throw, on an engine of its own. A throw in Init must not undo
    // the registration, nor one in Enter the activation.
    for (const std::string call : {"init", "enter", "update", "draw", "leave"}) {
        SCOPED_TRACE(call);
        TestEngine local;
        Log calls;
        LogScreen below("a", calls), thrower("b", calls);
        thrower.throwIn = call;
        thrower.updateResult = thrower.drawResult = true;  // what a thrown call must not report
        ASSERT_TRUE(local.AddScreen(&below, 0));
        ASSERT_TRUE(local.AddScreen(&thrower, 1));
        EXPECT_EQ(local.FindScreen(1), &thrower);
        local.ActivateScreen(0, false);
        local.ActivateScreen(1, false);
        calls.clear();
        const bool quit = local.Update(0.0f);
        const bool hidden = local.DrawScreens();
        // Only the throwing call is judged. In the other rounds b's Update does return true, which
        // ends the pass before a.
        if (call == "update") {
            EXPECT_FALSE(quit);
            EXPECT_EQ(calls, (Log{"b.update", "a.update", "a.draw", "b.draw"}));
        }
        if (call == "draw") {
            EXPECT_FALSE(hidden);
        }
        // In the "leave" round this call throws inside the screen, and b must be gone from the
        // list all the same.
        local.DeactivateScreen(1);
        calls.clear();
        local.DrawScreens();
        EXPECT_EQ(calls, (Log{"a.draw"})) << "deactivation completes";
    }
}

TEST_F(ScreenFramework, ActivatingAnActiveScreenBringsItToTheFrontWithoutASecondEntry) {
    Register(2);
    engine.ActivateScreen(0, false);
    engine.ActivateScreen(1, true);
    engine.ActivateScreen(0, true);
    // Enter is called again on the second activation, but the screen stays in the list once:
    // below, a is updated and drawn a single time, and one deactivation removes it.
    EXPECT_EQ(TakeLog(), (Log{"a.enter", "b.enter", "a.enter"}));
    EXPECT_TRUE(S(0).modal);

    engine.Update(0.0f);
    engine.DrawScreens();
    // The now modal a is in front, so b gets no update, and a is drawn last, over b.
    EXPECT_EQ(TakeLog(), (Log{"a.update", "b.draw", "a.draw"}));

    engine.DeactivateScreen(0);
    engine.DrawScreens();
    EXPECT_EQ(TakeLog(), (Log{"a.leave", "b.draw"}));
}

TEST_F(ScreenFramework, DeactivatingAnInactiveScreenOnlyCallsLeave) {
    Register(2);
    engine.ActivateScreen(0, false);
    TakeLog();
    engine.DeactivateScreen(1);
    engine.DrawScreens();
    EXPECT_EQ(TakeLog(), (Log{"b.leave", "a.draw"}));
}

TEST_F(ScreenFramework, RegistrationAndLookup) {
    Log calls;
    LogScreen own("x", calls);
    own.id = 7;
    // An id of -1 keeps the id the screen already has, so that must be set beforehand.
    EXPECT_TRUE(engine.AddScreen(&own, -1));
    EXPECT_EQ(own.id, 7);
    EXPECT_EQ(own.owner, &engine);
    EXPECT_EQ(calls, (Log{"x.init"}));
    EXPECT_EQ(engine.FindScreen(7), &own);
    EXPECT_EQ(engine.FindScreen(8), nullptr);
    EXPECT_FALSE(engine.AddScreen(nullptr, 3));

    engine.ActivateScreen(8, true);  // unknown ids are ignored
    engine.DeactivateScreen(8);
    EXPECT_FALSE(engine.Update(0.0f));
    EXPECT_EQ(calls, (Log{"x.init"}));
}

TEST_F(ScreenFramework, AScreenMaySwitchScreensDuringItsUpdate) {
    Register(3);
    for (int id = 0; id < 3; ++id) engine.ActivateScreen(id, false);
    // The newest screen takes itself and the one beneath it out, and brings
    // another in: the walk goes on with the screens still active.
    S(2).onUpdate = [this] {
        engine.DeactivateScreen(2);
        engine.DeactivateScreen(1);
    };
    TakeLog();
    engine.Update(0.0f);
    // b was active when the pass began but is out before its turn, so it gets no update; the walk
    // still reaches a.
    EXPECT_EQ(TakeLog(), (Log{"c.update", "c.leave", "b.leave", "a.update"}));

    S(0).onUpdate = [this] { engine.ActivateScreen(1, false); };
    engine.Update(0.0f);
    // b comes in newer than a, and the walk only moves towards older screens, so b's first update
    // waits for the next pass while it is drawn at once.
    EXPECT_EQ(TakeLog(), (Log{"a.update", "b.enter"}));
    engine.DrawScreens();
    EXPECT_EQ(TakeLog(), (Log{"a.draw", "b.draw"}));
}

}  // namespace
