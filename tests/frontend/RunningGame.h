// The whole game on the headless backend, in the generated sample folder,
// with the player files in a scratch folder: a test activates the screen it
// looks at right after the start-up, scripts input frame by frame and reads
// the screens between frames.
//
//   TEST_F(RunningGame, Something) {
//       app.afterStartup = [](ScriptedApp& a) { a.ActivateScreen(SCREEN_FINAL2, true); };
//       app.At(10, test::ButtonDown(1, 500, 300));
//       app.eachFrame = [&](ScriptedApp& a) { ...; return a.IsActive(SCREEN_MAP); };  // true ends the run
//       Run(600);
//   }
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "aquarium/cAquarium.h"
#include "engine/resources/druxMusicMgr.h"
#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"
#include "launch/CApp.h"
#include "support/GeneratedGameFolder.h"
#include "support/HeadlessEngine.h"

class ScriptedApp : public CApp {
public:
    explicit ScriptedApp(sys::HeadlessBackend& backend) : backend_(backend) {}

    bool Startup() override {
        if (!CApp::Startup()) return false;
        if (afterStartup) afterStartup(*this);
        return true;
    }
    bool Update(float dt) override {
        // Queued now, seen by the next frame.
        for (const sys::Event& e : script_[frames]) backend_.QueueEventNow(e);
        const bool quit = CApp::Update(dt);
        ++frames;
        if (eachFrame && eachFrame(*this)) return true;
        return quit || frames >= frameLimit;
    }

    // A click is a press seen in one frame and the release in a later one.
    void At(int frame, const sys::Event& e) { script_[frame].push_back(e); }
    void ClickAt(int frame, int x, int y) {
        At(frame, test::MouseMove(x, y));
        At(frame + 1, test::ButtonDown(1, x, y));
        At(frame + 3, test::ButtonUp(1, x, y));
    }
    // A tap: the move, the press and the release all seen in one frame, as
    // a touchpad's tap or a program's click can come.
    void TapAt(int frame, int x, int y) {
        At(frame, test::MouseMove(x, y));
        At(frame, test::ButtonDown(1, x, y));
        At(frame, test::ButtonUp(1, x, y));
    }

    std::function<void(ScriptedApp&)> afterStartup;
    std::function<bool(ScriptedApp&)> eachFrame;
    int frames = 0;
    int frameLimit = 0;

private:
    sys::HeadlessBackend& backend_;
    std::map<int, std::vector<sys::Event>> script_;
};

class RunningGame : public HeadlessEngine {
protected:
    void SetUp() override {
        std::string error;
        folder_ = test::GeneratedGameFolder(&error);
        ASSERT_FALSE(folder_.empty()) << error;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);  // the game runs in its folder
        appData_ = std::filesystem::temp_directory_path() / ("tavril-appdata-" + std::to_string(::getpid()));
        setenv("XDG_DATA_HOME", appData_.c_str(), 1);
        std::memset(&gSave, 0, sizeof gSave);
        std::memset(&gProfile, 0, sizeof gProfile);
        app = new ScriptedApp(backend());
    }
    void TearDown() override {
        delete app;
        // What lives to the end of the process in the game goes with the test.
        delete gMusicMgr;
        gMusicMgr = nullptr;
        delete gAquarium;
        gAquarium = nullptr;
        unsetenv("XDG_DATA_HOME");
        if (!previous_.empty()) std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(appData_, ignored);
    }

    // Runs the game until eachFrame says so, the game ends, or after
    // maxFrames frames; true when the game's Run succeeded.
    bool Run(int maxFrames) {
        app->frameLimit = maxFrames;
        return app->Run(nullptr, "Tavril");
    }

    ScriptedApp* app = nullptr;

private:
    std::filesystem::path folder_, previous_, appData_;
};
