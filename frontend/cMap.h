// The level map: the hub between levels. Over the scene "map" it lays out a
// pearl for every opened level, walks the heroine and the crab from pearl to
// pearl while the heroine speaks through the speech balloon (the dialogue
// script, MapScript.cpp), and carries a top bar with play, back to the menu,
// new game, statistics, options and help. It hands the chosen level to the
// level screen and switches to it (or, once each, to the story comic before
// level indexes 3, 5 and 30).
//
// Every update, in this order: the scene (a clicked pearl calls SelectLevel
// here), the balloon, the bar and the two panels, the menu windows, the
// unlock code, the step of the current state, the pearl timer. The options
// screen over the map sets `state` back to MAPSTATE_IDLE when it closes.
//
// Level indexes run 0-79 and reach into the level list only through Level(),
// so a short or empty list gives fewer pearls and nothing to start, never a
// read past its end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/druxWidget.h"
#include "frontend/LevelRecord.h"

class CrabObj;
class Dialog;
class MapGui;
class TavrilObj;
class cAchieve;
class cHelp;

enum : int {
    MAPSTATE_INTRO = 1,        // waits for the transition, then slides the bar in
    MAPSTATE_SHOWING = 2,      // the bar slides in
    MAPSTATE_IDLE = 3,         // the script runs and the bar answers
    MAPSTATE_ASK_MENU = 4,     // the leave question is open
    MAPSTATE_ASK_NEWGAME = 5,  // the new-game question is open
    MAPSTATE_ACHIEVE = 6,      // the statistics panel is open
    MAPSTATE_START_LEVEL = 7,  // the bar slides out, then the level screen (or a comic) follows
    MAPSTATE_LEAVING = 8,      // the bar and the question go, then the main menu follows
    MAPSTATE_OPTIONS = 10,     // the options screen is open over the map
    MAPSTATE_HELP = 11,        // the help panel is open
};

// Grows by 20 x dt in every map update; a pearl comes out each time it passes
// 1. Kept across visits to the map.
extern float gPearlTimer;

class cMap : public druxWidget {
public:
    // Where the heroine starts when the map is made, and the crab below her.
    static constexpr float kStartX = 320.0f, kStartHeight = 130.0f, kStartDepth = -260.0f;

    cMap();
    ~cMap() override;
    cMap(const cMap&) = delete;
    cMap& operator=(const cMap&) = delete;

    void Init() override;
    void Enter() override;
    void Leave() override;
    bool Update(float dt) override;
    bool Draw() override;

    // Enter without starting the music and with the bar already in: after
    // the unlock code and after a progress reset.
    void Reenter();
    // Replaces the level list by "level_list.txt"; without the file the list
    // stays as it is.
    void LoadLevelList();
    // One step of the dialogue script (MapScript.cpp).
    void RunScript();
    // A pearl's click: taken only while idle with the balloon hidden.
    void SelectLevel(int index);
    // A hovered pearl's name for this frame's tooltip (cut at 255 characters).
    void ShowTooltip(const char* text, int x, int y);
    // The help panel's close, waited for in MAPSTATE_HELP.
    void CheckHelpClosed();

    // The record of a level index; null outside the list.
    const LevelRecord* Level(int index) const;

    int state = MAPSTATE_INTRO;
    std::unique_ptr<MapGui> bar;
    TavrilObj* heroine = nullptr;  // made by Enter, owned by the scene
    CrabObj* crab = nullptr;       // made by Enter, owned by the scene
    std::unique_ptr<cAchieve> statistics;
    std::unique_ptr<cHelp> help;
    std::unique_ptr<Dialog> balloon;
    int pearlsAdded = 0;  // the level index whose pearl is due next
    int scriptStep = 0;
    // The balloon was waiting for its answer when a question, the help or
    // the options came over it: it comes back when the map is idle again.
    bool balloonWasOpen = false;
    std::vector<LevelRecord> levels;  // element i is level index i
    int selectedLevel = -1;  // a pearl's choice, -1 for none
    std::string tooltipText;
    int tooltipX = -1, tooltipY = 0;  // tooltipX -1: no tooltip this frame
    // Set when the saved level was declined: the next level branch lets the
    // heroine swim to her first point instead of putting her there.
    bool swimToFirstPoint = false;

private:
    void EnterScene(bool startMusic, int firstState);
    void ReadBar();
    // Closes an open balloon; a hidden one stays hidden.
    void CloseBalloon();
    // Closes the balloon for a question or panel over the map, remembering
    // whether it still waited for its answer; BringBalloonBack reopens it
    // then, so the script's step can still be answered.
    void PutBalloonAway();
    void BringBalloonBack();
    void AnswerMenuQuestion(int acted);
    void AnswerNewGameQuestion(int acted);
    void StartLevelStep();
    void LeaveStep();
    // Slides the bar out; true once it is out of view.
    bool BarGone();
    void SwitchTo(int screen, int transition);
    void CheckUnlockCode();
    void AddPearls(float dt);
    void AddPearl(int index, float scale, int statusFrame);
    void ResetProgress();

    // The script's branches (MapScript.cpp); each gives true when it handed
    // over to another branch that runs in the same call.
    bool RunContinueBranch();
    bool RunGreetingBranch();
    bool RunAchievementsBranch();
    bool RunLevelBranch();
    // Sets the level up for the level screen and the map's switch to it;
    // false (and nothing done) when the current level has no game.
    bool StartLevel();
    void OpenStatistics();
    // Where the scene puts the pearl of a level index (the list's zero
    // record outside it).
    const LevelRecord& PearlOf(int index) const;
    void SwimToPearl(int index);
    void PlaceAtPearl(int index);
    void Say(const char* key, float x, float y, int kind);
};
