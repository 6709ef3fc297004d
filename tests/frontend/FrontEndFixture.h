// The whole application on a private copy of the generated game, run
// headless from a fresh player folder, and played by a script: each step
// waits until the game is ready for it (a window at rest, a screen active)
// and then acts as a player would, with the mouse and the keyboard through
// the real input queue.
//
//   Play({{"the menu is up", [&] { return OysterIn(OYSTER_STATE_MENU); }, [&] { ClickAt(100, 100); }},
//         {"options open", [&] { return WindowAtRest(OPTIONS_WINDOW); }, {}}});
//
// A step that never gets ready fails the test by name after `limitMs` of
// game time; the run then ends as if the window were closed.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"
#include "launch/CApp.h"
#include "support/HeadlessEngine.h"
#include "support/TempFolder.h"

class OysterObj;
class druxGUIObject;

// The application with a hook after every update.
class PlayedApp : public CApp {
public:
    bool Startup() override;
    bool Update(float dt) override;
    bool Draw() override;

    // When not -1, the run starts at this screen instead of the logo.
    int firstScreen = -1;
    std::function<bool()> afterUpdate;  // true ends the run
    sys::HeadlessBackend* backend = nullptr;
    int frames = 0;
};

struct PlayStep {
    std::string what;
    std::function<bool()> ready;
    std::function<void()> act;  // may be empty
};

class FrontEnd : public HeadlessEngine {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the application through the steps; false when a step never got
    // ready (the test has failed by then). The run ends right after the
    // last step's action, unless keepRunning, when it goes on until the
    // game ends it itself (or the limit).
    bool Play(const std::vector<PlayStep>& steps, uint32_t limitMs = 120000, bool keepRunning = false);
    // Ends the application (its destructor saves); Play leaves it alive so a
    // test can look at it.
    void ShutDown();
    // Runs after every update of Play's runs, before the steps.
    std::function<void()> everyFrame;

    // The player's hands: events arrive one per frame from the next frame on.
    void ClickAt(float x, float y);
    void ClickWidget(const druxGUIObject* widget);
    void ClickMenuWidget(int id);
    void ClickOysterWidget(int id);
    void Type(const std::string& text);

    // What a step waits for.
    bool WindowAtRest(int windowId) const;
    bool OysterIn(int state) const;
    bool TransitionRunning() const;
    static OysterObj* Oyster();

    // A language text replaced in the loaded scripts.
    static void SetText(const char* key, const char* value);
    // A player saved in a slot (and as the current one when current).
    void SavePlayer(int slot, const char* name, bool current);
    std::filesystem::path PlayerFolder() const { return folder_.Path() / "appdata" / "Tavril2"; }
    // The records in the files, read raw; all zero for a missing file.
    ProfileBlock SavedProfile(int slot) const;
    SaveBlock SavedSave() const;

    std::filesystem::path Game() const { return folder_.Path() / "game"; }
    PlayedApp* app = nullptr;

private:
    test::TempFolder folder_;
    std::filesystem::path previous_;
};
