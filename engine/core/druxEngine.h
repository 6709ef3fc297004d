// The screen framework: the base of the application object. It turns the
// platform's callbacks into a stack of screens, kept by id, updated newest
// first (stopping below the first modal screen) and drawn oldest first.
#pragma once

#include <vector>

#include "engine/core/druxBasic.h"
#include "engine/core/druxList.h"
#include "engine/core/druxWidget.h"

struct InputEventRecord;
class druxResMgr;

class druxEngine : public druxBasic {
public:
    druxEngine();
    ~druxEngine() override;

    // Called by Run before the platform opens.
    virtual bool Configure() { return true; }
    // Called by Run once the input record exists.
    virtual bool Startup() { return true; }
    // The update pass: one queued input event into the record, then the
    // active screens newest first. True when a screen asked to quit.
    virtual bool Update(float dt);
    // BeginDraw, DrawScreens, EndDraw.
    virtual bool Draw();
    // The user closes the window; false keeps it open.
    virtual bool OnExitRequest() { return true; }
    virtual bool OnFocusLost() { return false; }
    virtual bool OnFocusGain() { return false; }
    // After a device reset; false skips the next frame's drawing.
    virtual bool OnGraphicsRestore() { return false; }

    // Sets the platform states and callbacks, Configure, opens the platform,
    // Startup, then the frame loop. False at once when a step fails.
    bool Run(const char* unused, const char* title);

    bool AddScreen(druxWidget* screen, int id);
    druxWidget* FindScreen(int id);
    void ActivateScreen(int id, bool modal);
    void DeactivateScreen(int id);
    // The screen with that id is in the update and draw lists.
    bool IsActive(int id);
    // Draws the active screens oldest first until one returns true.
    bool DrawScreens();

    InputEventRecord* Input() const { return input; }
    druxResMgr* ResourceManager() const { return resourceManager; }

    // The platform callbacks Run installs; each forwards to gApp.
    static bool FrameCallback();
    static bool RenderCallback();
    static bool ExitCallback();
    static bool FocusLostCallback();
    static bool FocusGainCallback();
    static bool GraphicsRestoreCallback();

protected:
    druxResMgr* resourceManager = nullptr;  // made with the resource manager
    InputEventRecord* input = nullptr;      // made by Run

private:
    // The screens of a list as they stand, so a walk survives screens that
    // activate or deactivate screens while it runs.
    static std::vector<druxWidget*> Snapshot(druxList<druxWidget>& list, bool fromTail);

    druxList<druxWidget> registry_;    // every registered screen, in registration order
    druxList<druxWidget> updateList_;  // active screens, newest at the head
    druxList<druxWidget> drawList_;    // active screens, newest at the head (drawn from the tail)
};

// The one application object; set by the application's constructor, cleared
// by the engine's destructor.
extern druxEngine* gApp;
