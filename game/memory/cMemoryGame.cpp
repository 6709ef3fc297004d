/*
 * Plays a matching game over shells that live in the aquarium's object list. Loading a level sends
 * the old shells away and adds new ones. Update then steps the hint balloon, works out the win
 * flag from the scene, settles an open pair and takes a click only when fewer than two shells are
 * open. Shells are looked up afresh through AsShell on every pass, so no shell pointer is held
 * between frames.
 */
#include "game/memory/cMemoryGame.h"

#include <vector>

#include "aquarium/OysterMiniObj.h"
#include "aquarium/SceneSound.h"
#include "aquarium/cAquarium.h"
#include "engine/resources/druxResMgr.h"
#include "game/Dialog.h"
#include "game/ProfileBlock.h"
#include "game/levels/LevelFileText.h"
#include "game/levels/MemoryLevelFile.h"

namespace {

// The kind check is what makes the static cast valid. Null and other objects give null, so loops
// can run over a mixed list.
OysterMiniObj* AsShell(AquaObj* o) {
    return o && o->Kind() == AQUA_KIND_OYSTER_MINI ? static_cast<OysterMiniObj*>(o) : nullptr;
}

// A shell counts from its first opening state, before it is fully open, so a third one cannot be
// clicked while two are still on their way.
bool IsOpen(const OysterMiniObj& s) {
    return s.state == OYSTERMINI_STATE_OPEN || s.state == OYSTERMINI_STATE_OPENING ||
           s.state == OYSTERMINI_STATE_OPENED;
}

}  // namespace

cMemoryGame::cMemoryGame() : cGame(GAME_KIND_MEMORY), dialog(std::make_unique<Dialog>()) {
    // Runs from here: the first memory level of a run shows its hint at once.
    hintTimer.Restart(kHintIntervalMs);
}

cMemoryGame::~cMemoryGame() = default;

const char* cMemoryGame::DefaultItemAnimation(int kind) {
    static constexpr const char* kByKind[] = {"aniMeduza",       "aniUstrica",     "aniMonet",
                                              "rakuska",         "aniMonet",       "seaurchin_black",
                                              "seaurchin_blue",  "seaurchin_violet"};
    // Kinds start at 1 and the table at 0, so kind 2 reads entry 1, "aniUstrica".
    return kind >= 1 && kind <= 8 ? kByKind[kind - 1] : nullptr;
}

bool cMemoryGame::ReadLevelFile(const char* fileName) {
    std::vector<OysterEntry> oysters;
    // Read before the scene is touched, so a failed read leaves the present shells alone.
    if (!ReadMemoryLevelFile(platform, fileName, &oysters)) return false;
    if (!gAquarium) return true;
    AquaList& objects = gAquarium->objects;
    // Must run before the new shells are added, since nothing here tells old from new and they
    // would be sent away too.
    for (int i = objects.Count() - 1; i >= 0; --i)
        if (OysterMiniObj* shell = AsShell(objects.Get(i))) shell->SetState(OYSTERMINI_STATE_LEAVE);
    for (const OysterEntry& e : oysters) {
        // A name in the entry wins over the default of its kind. With neither, as for kind 9
        // without a name, the shell is made with a null animation.
        const char* anim = e.animation.empty() ? DefaultItemAnimation(e.kind) : e.animation.c_str();
        const druxAnimation* item = gResMgr && anim ? gResMgr->AnimationByName(anim) : nullptr;
        gAquarium->AddObject(new OysterMiniObj(e.kind, e.x, e.height, e.depth, item));
    }
    return true;
}

void cMemoryGame::LoadLevel(const char* levelFile) {
    won = false;
    ReadLevelFile(LevelFileText::LevelFileName(levelFile).c_str());
    // With a saved game the remaining time is kept; otherwise the full limit is given.
    if (!gProfile.hasSavedGame) gProfile.timeLeft = float(gProfile.timeLimit);
}

// With the flag cleared, the next LoadLevel hands out the full time again.
void cMemoryGame::SaveForResume() { gProfile.hasSavedGame = 0; }

void cMemoryGame::Tick(float) {
    // The balloon has no buttons of its own: this only takes a click left
    // over from elsewhere.
    if (hintTimer.Elapsed() || dialog->state == DIALOG_STATE_HIDDEN) return;
    if (dialog->Result() == DIALOG_RESULT_FIRST) {
        gProfile.tutorialDismissed = 1;
        dialog->Close();
    }
}

void cMemoryGame::UpdateTutorial(float dt, AquaList& scene) {
    // Stepped even after the hint was dismissed, since the balloon still has to finish closing.
    dialog->Update(dt);
    if (gProfile.tutorialDismissed) {
        if (dialog->state != DIALOG_STATE_HIDDEN) dialog->Close();
        return;
    }
    if (!hintTimer.Elapsed() || dialog->state != DIALOG_STATE_HIDDEN) return;
    // Restarted before the search, so when no shell holds an item the next try comes 5000 ms later
    // and not on the next frame.
    hintTimer.Restart(kHintIntervalMs);
    if (gProfile.memoryHintsShown != 0) return;
    for (int i = scene.Count() - 1; i >= 0; --i) {
        OysterMiniObj* shell = AsShell(scene.Get(i));
        if (!shell || shell->GetItem() == -1) continue;
        const char* text = gResMgr ? gResMgr->TextByName("HelpHint_20") : "";
        dialog->Show(shell->x, shell->y, DIALOG_HINT, 0.7f, 0.7f, text);
        PlaySceneSound(platform, "2.ogg");
        // Counted only when a balloon was really shown; a search that finds nothing leaves the
        // hint due.
        gProfile.memoryHintsShown += 1;
        return;
    }
}

// Two open shells: once both are fully open, equal items leave together,
// different ones close again. True when two shells were open (the click
// waits until fewer are).
bool cMemoryGame::HandlePairs(AquaList& scene) {
    int open = 0, opened = 0;
    OysterMiniObj* pair[2] = {};
    for (int i = 0; i < scene.Count(); ++i) {
        OysterMiniObj* shell = AsShell(scene.Get(i));
        if (!shell || !IsOpen(*shell)) continue;
        ++open;
        // The bound keeps the array at two shells; further opened ones are still counted in open.
        if (shell->state == OYSTERMINI_STATE_OPENED && opened < 2) pair[opened++] = shell;
    }
    if (open < 2) return false;
    // One of the two is still opening: nothing is compared yet, but clicks stay blocked.
    if (opened < 2) return true;
    const int a = pair[0]->GetItem(), b = pair[1]->GetItem();
    // Items 3 and 3 leave, 3 and 5 close. Two empty shells (-1 and -1) are equal too, but close
    // because they hold nothing to match.
    if (a != -1 && a == b) {
        for (OysterMiniObj* shell : pair) {
            shell->ReleaseItem();
            shell->SetState(OYSTERMINI_STATE_LEAVE);
        }
    } else {
        for (OysterMiniObj* shell : pair) shell->SetState(OYSTERMINI_STATE_CLOSE);
    }
    return true;
}

void cMemoryGame::OpenClicked(AquaList& scene) {
    if (!platform->KeyWentDown(1)) return;
    float mx = 0.0f, my = 0.0f;
    platform->MousePosition(&mx, &my);
    // From the end of the list, so of overlapping shells the last one is hit. It takes the click
    // even when it is not closed, and nothing beneath it opens.
    for (int i = scene.Count() - 1; i >= 0; --i) {
        OysterMiniObj* shell = AsShell(scene.Get(i));
        if (!shell || !shell->HitTest(mx, my)) continue;
        shell->SetState(OYSTERMINI_STATE_OPEN);  // acts only on a closed shell
        return;
    }
}

void cMemoryGame::Update(float dt, AquaList& scene) {
    if (!running) return;
    UpdateTutorial(dt, scene);
    // Assumed won until a shell with an item is found, so a scene without shells counts as won.
    // This runs before HandlePairs, so letting the last pair go shows in the flag on a later
    // update at the earliest.
    won = true;
    for (int i = 0; i < scene.Count(); ++i) {
        const OysterMiniObj* shell = AsShell(scene.Get(i));
        if (shell && shell->GetItem() != -1) won = false;
    }
    if (HandlePairs(scene)) return;
    OpenClicked(scene);
}

void cMemoryGame::Draw() { dialog->Draw(1.0f); }
