/*
 * Plays the real application by script, from a hook that runs after each update. Setup copies the
 * generated game to a temporary folder, makes it the current folder, sends player data there too
 * and clears the global save records before the application is created. Play then installs the
 * hook, which tests whether the next step is ready and lets it queue mouse and key events for
 * later frames. Teardown must destroy the application while those folders are still in force,
 * because its destructor saves.
 */
#include "FrontEndFixture.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "aquarium/OysterObj.h"
#include "aquarium/cAquarium.h"
#include "engine/gui/GUIWindow.h"
#include "engine/gui/druxGUIMgr.h"
#include "engine/resources/ResItems.h"
#include "engine/resources/druxMusicMgr.h"
#include "engine/resources/druxResMgr.h"
#include "game/PlayerFiles.h"
#include "game/cTransition.h"
#include "launch/MenuWindows.h"
#include "launch/ScreenIds.h"
#include "support/GeneratedGameFolder.h"

namespace fs = std::filesystem;

bool PlayedApp::Startup() {
    if (!CApp::Startup()) return false;
    // The base startup has run by now, so the logo screen is switched off before the wanted one is
    // opened.
    if (firstScreen >= 0) {
        DeactivateScreen(SCREEN_LOGO);
        ActivateScreen(firstScreen, true);
    }
    return true;
}

bool PlayedApp::Update(float dt) {
    const bool quit = CApp::Update(dt);
    ++frames;
    // The hook is called even when the game itself asks to quit, so the steps also see the final
    // frame.
    return (afterUpdate && afterUpdate()) || quit;
}

bool PlayedApp::Draw() {
    // Only the last frame's drawing is kept.
    if (backend && backend->Recorder()) backend->Recorder()->ForgetRecord();
    return CApp::Draw();
}

void FrontEnd::SetUp() {
    std::string error;
    const fs::path generated = test::GeneratedGameFolder(&error);
    // A failure here leaves SetUp with no application and no remembered folder; TearDown still
    // runs and copes with both.
    ASSERT_FALSE(generated.empty()) << error;
    fs::copy(generated, Game(), fs::copy_options::recursive);
    previous_ = fs::current_path();
    fs::current_path(Game());
    // Must be set before the application exists, so that its player files land in the folder that
    // PlayerFolder names.
    setenv("XDG_DATA_HOME", (folder_.Path() / "appdata").c_str(), 1);
    // These globals outlive a single test, so players of an earlier test would otherwise still be
    // in memory.
    std::memset(&gSave, 0, sizeof gSave);
    std::memset(&gProfile, 0, sizeof gProfile);
    // A device that mixes only when asked: tracks play (and fade) without
    // ever ending, and nothing is heard.
    backend().SetAudioOutput(sys::AudioOutput::Loopback);
    app = new PlayedApp();
    app->backend = &backend();
}

void FrontEnd::TearDown() {
    // Comes before the environment and the current folder are put back, since the saving
    // destructor needs both. If the test has shut down already, the pointer is null and nothing
    // happens.
    ShutDown();
    delete gMusicMgr;
    gMusicMgr = nullptr;
    unsetenv("XDG_DATA_HOME");
    if (!previous_.empty()) fs::current_path(previous_);
}

void FrontEnd::ShutDown() {
    delete app;
    app = nullptr;
}

bool FrontEnd::Play(const std::vector<PlayStep>& steps, uint32_t limitMs, bool keepRunning) {
    size_t next = 0;
    bool stuck = false;
    const uint32_t start = backend().Ticks();
    // The hook refers to local variables of this call, which is why it is cleared right after the
    // run.
    app->afterUpdate = [&] {
        if (everyFrame) everyFrame();
        // One step a frame, and only once the game has taken every event the
        // last action queued, as a player finishes one click before the next.
        if (next < steps.size() && backend().PendingEvents() == 0 && steps[next].ready()) {
            if (steps[next].act) steps[next].act();
            ++next;
        }
        // Tested after the step has been taken, so the run ends in the very frame of the last
        // action.
        if (next == steps.size() && !keepRunning) return true;
        // Unsigned subtraction keeps the elapsed time right even if the tick counter wraps. The
        // limit covers the whole run, not each step.
        if (backend().Ticks() - start > limitMs) {
            stuck = true;
            return true;
        }
        return false;
    };
    const bool ran = app->Run(nullptr, "Tavril");
    app->afterUpdate = nullptr;
    EXPECT_TRUE(ran) << "the application did not start";
    if (stuck) {
        // When no step is left, the scripted part was done and it was the game that failed to end
        // by itself.
        ADD_FAILURE() << "never ready: " << (next < steps.size() ? steps[next].what : std::string("the game's own end"));
        return false;
    }
    return ran;
}

void FrontEnd::ClickAt(float x, float y) {
    const uint32_t now = backend().Ticks();
    const int ix = int(x), iy = int(y);
    backend().QueueEvent(now, test::MouseMove(ix, iy));
    backend().QueueEvent(now, test::ButtonDown(1, ix, iy));
    // The release is due 40 ms after the press. Until it is taken the queue is not empty, which
    // holds back the next step.
    backend().QueueEvent(now + 40, test::ButtonUp(1, ix, iy));
}

void FrontEnd::ClickWidget(const druxGUIObject* widget) {
    // A missing widget fails the test and leaves only this function; the run goes on and the step
    // counts as done.
    ASSERT_NE(widget, nullptr);
    ClickAt((widget->rect.x1 + widget->rect.x2) / 2.0f, (widget->rect.y1 + widget->rect.y2) / 2.0f);
}

void FrontEnd::ClickMenuWidget(int id) { ClickWidget(gGuiMgr ? gGuiMgr->FindWidget(id) : nullptr); }

void FrontEnd::ClickOysterWidget(int id) {
    // The oyster keeps its widgets in a manager of its own, so the menu lookup is not used for
    // them.
    OysterObj* oyster = Oyster();
    ClickWidget(oyster ? oyster->widgets->FindWidget(id) : nullptr);
}

void FrontEnd::Type(const std::string& text) {
    uint32_t at = backend().Ticks();
    for (const char c : text) {
        // The key code is the upper-case letter while the event also carries the character as
        // typed: 'a' gives code 65 and character 97. The cast matters because toupper is undefined
        // for negative values.
        const int vk = std::toupper(static_cast<unsigned char>(c));
        backend().QueueEvent(at, test::KeyDown(vk, static_cast<unsigned char>(c)));
        backend().QueueEvent(at + 30, test::KeyUp(vk, static_cast<unsigned char>(c)));
        // Keys never overlap: each is released after 30 ms and the next follows at 60. For six
        // letters the last press comes at 300 ms.
        at += 60;
    }
}

bool FrontEnd::WindowAtRest(int windowId) const {
    const auto* w = FindMenuWidget<GUIWindow>(windowId);
    // Windows wait above the screen, visible by their own flag until first
    // updated: only one that came down counts.
    return w && w->visible && w->motion == 0 && w->scaleX > 0.99f && w->y > 0.0f && w->y < 768.0f;
}

OysterObj* FrontEnd::Oyster() {
    return gAquarium ? dynamic_cast<OysterObj*>(gAquarium->FindByKind(AQUA_KIND_OYSTER)) : nullptr;
}

bool FrontEnd::OysterIn(int state) const {
    const OysterObj* oyster = Oyster();
    return oyster && oyster->state == state && oyster->window->motion == 0 && !TransitionRunning();
}

bool FrontEnd::TransitionRunning() const { return gTransition && gTransition->running; }

void FrontEnd::SetText(const char* key, const char* value) {
    // The manager is tested in the loop condition, so without one nothing is done. The loop does
    // not stop at the first match, so every text entry with this key is changed.
    for (int i = 0; gResMgr && i < gResMgr->Count(); ++i) {
        RES_ITEM* item = gResMgr->Entry(i);
        if (item->kind == RESKIND_TEXT && std::strcmp(item->name, key) == 0) static_cast<RES_TEXT*>(item)->SetText(value);
    }
}

// Uses the global records as scratch space and clears them at the end, so that the application can
// learn of the player only from the files.
void FrontEnd::SavePlayer(int slot, const char* name, bool current) {
    // As the game's own files would hold them.
    std::memcpy(gSave.magic, kSaveMagic, sizeof gSave.magic);
    gSave.format1 = kRecordFormat1;
    gSave.format2 = kRecordFormat2;
    ProfileDefaults();
    std::strncpy(gProfile.playerName, name, sizeof gProfile.playerName - 1);
    if (current) {
        // Set before SaveAll, which is given no slot.
        gSave.currentSlot = slot;
        SaveAll();
    } else {
        WriteProfile(slot);
    }
    std::memset(&gSave, 0, sizeof gSave);
    std::memset(&gProfile, 0, sizeof gProfile);
}

namespace {

template <typename Record>
Record ReadRecord(const fs::path& file) {
    Record r{};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(&r), sizeof r);
    // A missing or short file gives an all-zero record rather than one filled halfway.
    if (in.gcount() != std::streamsize(sizeof r)) r = Record{};
    return r;
}

}  // namespace

ProfileBlock FrontEnd::SavedProfile(int slot) const {
    return ReadRecord<ProfileBlock>(PlayerFolder() / ("User_" + std::to_string(slot) + ".dat"));
}

SaveBlock FrontEnd::SavedSave() const { return ReadRecord<SaveBlock>(PlayerFolder() / "user.cfg"); }
