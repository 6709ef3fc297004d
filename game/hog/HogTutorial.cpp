// The hidden-object tutorial: the heroine swims in, says a line in a
// balloon, swims aside, and comes back for the next. Its step is kept in the
// profile, so each player sees the first two lines once.
#include "aquarium/SceneSound.h"
#include "aquarium/TavrilObj.h"
#include "engine/resources/druxResMgr.h"
#include "game/Dialog.h"
#include "game/ProfileBlock.h"
#include "game/hog/cHOG.h"

namespace {

// Where she waits off screen, where she talks, and where she steps aside.
constexpr float kOffX = -650.0f, kTalkX = 80.0f, kAsideX = -200.0f;
constexpr float kHeight = 0.0f, kDepth = 300.0f;
constexpr float kBalloonX = 170.0f, kBalloonY = 410.0f;

TavrilObj* FindHeroine(AquaList& scene) {
    for (int i = 0; i < scene.Count(); ++i)
        if (scene.Get(i)->Kind() == AQUA_KIND_TAVRIL) return static_cast<TavrilObj*>(scene.Get(i));
    return nullptr;
}

}  // namespace

void cHOG::ShowBalloon(const char* textKey) {
    dialog->Show(kBalloonX, kBalloonY, DIALOG_HINT, 0.7f, 0.6f, gResMgr ? gResMgr->TextByName(textKey) : "");
    PlaySceneSound(platform, "2.ogg");
}

void cHOG::UpdateTutorial(float dt, AquaList& scene) {
    dialog->Update(dt);
    // A scene without her still runs the tutorial: she counts as arrived
    // wherever she was sent.
    TavrilObj* heroine = FindHeroine(scene);
    const bool arrived = !heroine || !heroine->IsFarFromTarget();
    const bool hidden = dialog->state == DIALOG_STATE_HIDDEN;
    auto swimTo = [&](float x) {
        if (heroine) heroine->SwimTo(x, kHeight, kDepth);
    };
    int& step = gProfile.hogTutorialStep;

    if (gProfile.tutorialDismissed && step < kMisclickTutorialStep) {
        step = kMisclickTutorialStep;
        if (!hidden) dialog->Close();
        if (arrived) swimTo(kOffX);
    }
    switch (step) {
    case 0:
        if (heroine) heroine->SetPosition(kOffX, kHeight, kDepth);
        swimTo(kTalkX);
        step = 1;
        break;
    case 1:
        if (!arrived) break;
        ShowBalloon("HelpHint_30");
        step = 2;
        break;
    case 2:
    case 5:
    case 8:
        if (!hidden) break;
        swimTo(kAsideX);
        ++step;
        break;
    case 3:
        if (!arrived) break;
        swimTo(kTalkX);
        step = 4;
        break;
    case 4:
        if (!arrived) break;
        ShowBalloon("HelpHint_31");
        step = 5;
        break;
    case 6:
        if (misclicks < kMisclicksPenalised) break;
        swimTo(kTalkX);
        step = 7;
        break;
    case 7:
        if (!arrived) break;
        ShowBalloon("HelpHint_32");
        step = 8;
        break;
    default: break;
    }
}
