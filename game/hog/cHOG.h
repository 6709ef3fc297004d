// The hidden-object game: the level file hides items in the scene, and a
// sail-shaped panel at the right edge lists up to five names still to find.
// A left click on a listed item finds it; every sixth click in a row that
// finds nothing costs 10 s of the level clock. A hint, ready every 15 s,
// makes the first line's item glow. The heroine explains the game in a
// short tutorial the first times. Won when the list is empty.
#pragma once

#include <memory>

#include "game/cGame.h"
#include "game/hog/HogList.h"

class Dialog;
class GameGui;
class TavrilObj;
class druxSprite;

class cHOG : public cGame {
public:
    static constexpr float kHintReadySeconds = 15.0f;
    static constexpr float kPanelShownX = 752.0f, kPanelHiddenX = 962.0f;
    static constexpr int kMisclicksPenalised = 5;  // the next one costs time
    static constexpr float kMisclickPenaltyMs = 10000.0f;
    static constexpr int kLastTutorialStep = 9;
    // The hints before the first misclicks come once per player; a stored
    // step past this one is lowered to it at construction.
    static constexpr int kMisclickTutorialStep = 6;

    cHOG();
    ~cHOG() override;

    void Draw() override;
    void Update(float dt, AquaList& scene) override;
    druxVector3 Position() const override { return {0.0f, 0.0f, -400.0f}; }

    void Tick(float dt) override;
    void Start() override { running = panelShown = true; }
    void Pause() override { running = panelShown = false; }
    bool IsRunning() const override { return running; }
    int Result() override { return list.Empty() ? GAME_RESULT_WON : GAME_RESULT_PLAYING; }
    void LoadLevel(const char* levelFile) override;
    // A hidden-object level is never continued: it starts anew.
    void SaveForResume() override;

    bool IsHintReady() const { return hintTimer > kHintReadySeconds; }
    // When ready: the next update hints the first line's item. Whether it
    // was ready.
    bool UseHint();

    // The scene's items fade out, and the file's items come in; false
    // (nothing changed) when the file cannot be read.
    bool ReadLevelFile(const char* fileName);
    void UpdateTutorial(float dt, AquaList& scene);
    // The sail's picture one row of pixels at a time, each row swung by a
    // wave that grows toward the bottom.
    void DrawSail(float x, float y, float phase, float sourceX, float sourceY);
    void DrawTexturePart(float x, float y, float sourceX, float sourceY, float width, float height);

    bool running = false;
    druxSprite* sail;  // "aquaParus", shared
    float sailPhase = 0.0f;
    float hintTimer = 0.0f;
    float panelX = kPanelHiddenX;
    bool panelShown = false;
    bool hintRequested = false;
    int misclicks = 0;
    HogList list;
    std::unique_ptr<Dialog> dialog;
    // The turtle badge's condition for the completion's bookkeeping: the
    // level played with sharp eyes. Every level load sets it; a hint used,
    // or a miss (a click that finds nothing once the clock runs, taken by
    // neither the level bar's buttons nor an open balloon), clears it.
    bool turtleCondition = false;
    // Kept by the level screen: its bar, whose buttons take the presses on
    // them, and whether its clock runs (every level load stops it here
    // too). The press that starts the clock is never a miss: the bar
    // invites it anywhere.
    const GameGui* levelBar = nullptr;
    bool clockStarted = false;

private:
    void Hint(AquaList& scene);
    void Click(AquaList& scene, bool balloonOpen);
    bool IsMiss(float x, float y, bool balloonOpen) const;
    void ShowBalloon(const char* textKey);

    std::unique_ptr<druxSprite> glow_;  // "RayGlowYellow", kept but never drawn
};
