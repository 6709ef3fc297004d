// The program's entry: the splash copies, the application's run, the
// sibling programs.
#include "engine/platform/c_DRUX.h"
#include "launch/CApp.h"
#include "launch/EntrySteps.h"
#include "launch/MakeAppDataPath.h"

namespace {

// The window's caption, in code page 1251.
const char kWindowTitle[] = "Tavril";

}  // namespace

int WinMain() {
    PrepareSplashCopies(".");
    char appData[260] = "";
    MakeAppDataPath("Tavril", appData, sizeof appData);  // made for its own sake; nothing reads it

    CApp* app = new CApp();
    app->Run(appData, kWindowTitle);
    delete app;

    // The application gave its platform reference back; the links only
    // need the shell open.
    if (c_DRUX* platform = AcquireDrux(1)) {
        StartSiblingPrograms(".", *platform);
        platform->DropRef();
    }
    // A normal end; on this system 1 would read as a failure.
    return 0;
}
