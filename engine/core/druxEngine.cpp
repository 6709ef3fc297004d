/*
 * Runs the application and its stack of screens. Run sets the platform states, opens the platform,
 * creates the shared objects and enters the main loop, whose static callbacks reach the engine
 * through gApp. A screen must be registered with AddScreen before its id can be activated;
 * activation puts it at the head of the update and draw lists. Both passes walk a snapshot of
 * their list and call the screens through Guarded.
 */
#include "engine/core/druxEngine.h"

#include "engine/core/InputEventRecord.h"
#include "engine/resources/druxResMgr.h"

druxEngine* gApp = nullptr;

namespace {

// Every call into a screen is guarded: one failing screen must not stop the
// others. A call that threw counts as false.
template <typename Call>
bool Guarded(Call&& call) {
    try {
        return call();
    } catch (...) {
        return false;
    }
}

}  // namespace

druxEngine::druxEngine() {
    // None of the three lists owns its screens, so clearing or removing entries never deletes a
    // screen.
    registry_.Init(false);
    updateList_.Init(false);
    drawList_.Init(false);
}

druxEngine::~druxEngine() {
    registry_.Clear();
    updateList_.Clear();
    drawList_.Clear();
    delete input;
    input = nullptr;
    // Cleared before the delete so the global does not dangle, and only if it still refers to this
    // manager.
    if (gResMgr == resourceManager) gResMgr = nullptr;
    delete resourceManager;  // with every resource it loaded, while the platform is still open
    resourceManager = nullptr;
    // The base destructor drops the platform reference after this body, so the pointer is still
    // held here.
    if (platform) platform->ClosePlatform();
    gApp = nullptr;
}

bool druxEngine::Run(const char* /*unused*/, const char* title) {
    platform->ChangeState(DRUX_STATE_ONFRAME, ToStateValue(&FrameCallback));
    platform->ChangeState(DRUX_STATE_ONDRAW, ToStateValue(&RenderCallback));
    platform->ChangeState(DRUX_STATE_ONCLOSE, ToStateValue(&ExitCallback));
    platform->ChangeState(DRUX_STATE_ONDEACTIVATE, ToStateValue(&FocusLostCallback));
    platform->ChangeState(DRUX_STATE_ONACTIVATE, ToStateValue(&FocusGainCallback));
    platform->ChangeState(DRUX_STATE_ONDEVICERESET, ToStateValue(&GraphicsRestoreCallback));
    platform->ChangeState(DRUX_STATE_CAPTION, ToStateValue(title));
    platform->ChangeState(DRUX_STATE_FULLSCREEN, true);
    platform->ChangeState(DRUX_STATE_COLORBITS, 32);
    platform->ChangeState(DRUX_STATE_HIDECURSOR, true);
    platform->ChangeState(DRUX_STATE_RUNINBACKGROUND, false);
    platform->ChangeState(DRUX_STATE_FRAMERATE, 0);
    platform->ChangeState(DRUX_STATE_SMOOTHFILTER, true);

    // Configure comes after the states above, so an override can replace any of them before the
    // platform opens.
    if (!Configure()) return false;
    if (!platform->OpenPlatform()) return false;
    platform->SeedRandom(0);
    // The application mounts its sources and reads its script in Startup.
    if (!resourceManager) resourceManager = new druxResMgr();
    if (!input) input = new InputEventRecord();
    if (!Startup()) return false;
    platform->RunMainLoop();
    return true;
}

bool druxEngine::AddScreen(druxWidget* screen, int id) {
    if (!screen) return false;
    // A negative id keeps the one the screen already carries.
    if (id >= 0) screen->id = id;
    screen->owner = this;
    // Id and owner are set first so Init can use them. The result is ignored: a screen whose Init
    // throws is still registered.
    Guarded([screen] {
        screen->Init();
        return true;
    });
    registry_.PushBack(screen);
    return true;
}

// Uses the registry's single cursor, so each call restarts any walk in progress there. With
// duplicate ids the screen registered first is found.
druxWidget* druxEngine::FindScreen(int id) {
    registry_.StartAtHead();
    while (druxWidget* screen = registry_.Next())
        if (screen->id == id) return screen;
    return nullptr;
}

void druxEngine::ActivateScreen(int id, bool modal) {
    druxWidget* screen = FindScreen(id);
    if (!screen) return;
    screen->modal = modal;
    // Enter runs before the lists change, so a newly activated screen is not yet active inside it;
    // if it throws, the screen is activated all the same.
    Guarded([screen] {
        screen->Enter();
        return true;
    });
    // A screen has one entry at most: activating an active screen brings it
    // to the front instead of adding a second, hidden copy beneath.
    updateList_.Remove(screen);
    drawList_.Remove(screen);
    updateList_.PushFront(screen);
    drawList_.PushFront(screen);
}

void druxEngine::DeactivateScreen(int id) {
    druxWidget* screen = FindScreen(id);
    if (!screen) return;
    // Leave runs while the screen is still listed, and a throw does not prevent its removal.
    Guarded([screen] {
        screen->Leave();
        return true;
    });
    updateList_.Remove(screen);
    drawList_.Remove(screen);
}

bool druxEngine::IsActive(int id) {
    druxWidget* screen = FindScreen(id);
    return screen && updateList_.Contains(screen);
}

std::vector<druxWidget*> druxEngine::Snapshot(druxList<druxWidget>& list, bool fromTail) {
    std::vector<druxWidget*> screens;
    if (fromTail) {
        list.StartAtTail();
        while (druxWidget* s = list.Prev()) screens.push_back(s);
    } else {
        list.StartAtHead();
        while (druxWidget* s = list.Next()) screens.push_back(s);
    }
    return screens;
}

bool druxEngine::Update(float dt) {
    // When no event is queued the record keeps the previous one, so screens see it again.
    if (input) input->Poll();
    for (druxWidget* screen : Snapshot(updateList_, false)) {
        // A screen taken out by a screen updated before it is not reached.
        if (!updateList_.Contains(screen)) continue;
        if (Guarded([screen, dt] { return screen->Update(dt); })) return true;
        // With C, B (modal) and A from newest to oldest, C and B update and A does not. The flag
        // is read after Update, so a change made there counts at once.
        if (screen->modal) break;
    }
    return false;
}

bool druxEngine::DrawScreens() {
    // Starting at the tail draws the newest screen last, over the older ones.
    for (druxWidget* screen : Snapshot(drawList_, true)) {
        if (!drawList_.Contains(screen)) continue;
        if (Guarded([screen] { return screen->Draw(); })) return true;
    }
    return false;
}

bool druxEngine::Draw() {
    platform->BeginDraw(nullptr);
    const bool hidden = DrawScreens();
    // Guarded keeps a screen's exception from leaving DrawScreens, so it cannot skip this call.
    platform->EndDraw();
    return hidden;
}

bool druxEngine::FrameCallback() {
    return gApp ? gApp->Update(gApp->platform->FrameSeconds()) : true;
}

bool druxEngine::RenderCallback() { return gApp ? gApp->Draw() : false; }
bool druxEngine::ExitCallback() { return gApp ? gApp->OnExitRequest() : true; }
bool druxEngine::FocusLostCallback() { return gApp ? gApp->OnFocusLost() : true; }
bool druxEngine::FocusGainCallback() { return gApp ? gApp->OnFocusGain() : true; }
bool druxEngine::GraphicsRestoreCallback() { return gApp ? gApp->OnGraphicsRestore() : true; }
