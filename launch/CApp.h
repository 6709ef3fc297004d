// The one application object: it configures the platform, creates the
// screens and, each frame, runs and draws them.
#pragma once

#include "engine/core/druxEngine.h"

class cLogo;
class cLoadScreen;
class cMainMenu;
class cExit;
class cjOptions;
class cjGame;
class cMap;
class cAbout;
class cjProfiles;
class cjProfiles2;
class cIntro;
class cHogIntro;
class cBriefing1;
class cBriefing2;
class cFinal1;
class cFinal2;
class cMMHelp;
class cBuildPlace;
class druxAnimation;
class druxSprite;

class CApp : public druxEngine {
public:
    CApp();
    ~CApp() override;

    bool Configure() override;
    bool Startup() override;
    bool Update(float dt) override;
    bool Draw() override;

    // Every screen calls this with its owner right before it switches
    // screens, so the transition starts from the last frame of the old ones.
    static void CaptureScreen(druxEngine* engine);

    // The menu windows in gGuiMgr (launch/MenuWindows.h): made once at
    // start-up after the screens, deleted with every widget at shut-down.
    void CreateDialogs();
    void DestroyDialogs();

    // The screens, in the order of registration and of deletion; screens
    // reach one another through these.
    cLogo* logo = nullptr;
    cLoadScreen* loadScreen = nullptr;
    cMainMenu* mainMenu = nullptr;
    cExit* exitScreen = nullptr;
    cjOptions* options = nullptr;
    cjGame* game = nullptr;
    cMap* map = nullptr;
    cAbout* about = nullptr;
    cjProfiles* profiles = nullptr;
    cjProfiles2* profiles2 = nullptr;
    cIntro* intro = nullptr;
    cHogIntro* hogIntro = nullptr;
    cBriefing1* briefing1 = nullptr;
    cBriefing2* briefing2 = nullptr;
    cFinal1* final1 = nullptr;
    cFinal2* final2 = nullptr;
    cMMHelp* mmHelp = nullptr;
    cBuildPlace* buildPlace = nullptr;

    // Taken from the resource manager (not owned); null when the content
    // does not declare them, and then not drawn.
    druxAnimation* cursor = nullptr;
    druxSprite* leftEar = nullptr;
    druxSprite* rightEar = nullptr;

private:
    void CreateScreens();
    void DeleteScreens();

    bool recordsRead_ = false;  // LoadSave ran in Startup
};
