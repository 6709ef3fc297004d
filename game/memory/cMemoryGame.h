// The memory game: closed oysters in the scene each hide an item. Two
// opened shells with equal items let them go in bubbles and leave; two
// different ones close again. Won once no shell holds an item. A hint
// balloon points at a shell once per player.
#pragma once

#include <memory>

#include "engine/core/TickTimer.h"
#include "game/cGame.h"

class Dialog;
class OysterMiniObj;
class druxAnimation;

class cMemoryGame : public cGame {
public:
    static constexpr int kHintIntervalMs = 5000;

    cMemoryGame();
    ~cMemoryGame() override;

    void Draw() override;
    void Update(float dt, AquaList& scene) override;
    druxVector3 Position() const override { return {}; }

    void Tick(float dt) override;
    void Start() override { running = true; }
    void Pause() override { running = false; }
    bool IsRunning() const override { return running; }
    int Result() override { return won ? GAME_RESULT_WON : GAME_RESULT_PLAYING; }
    void LoadLevel(const char* levelFile) override;
    // A memory level is never continued: it starts anew.
    void SaveForResume() override;

    // The shells of the scene leave, and the file's shells come in; false
    // (nothing changed) when the file cannot be read.
    bool ReadLevelFile(const char* fileName);
    void UpdateTutorial(float dt, AquaList& scene);

    // The animation a kind shows when its entry names none; null for kinds
    // outside 1-8.
    static const char* DefaultItemAnimation(int kind);

    bool running = false;
    bool won = false;
    std::unique_ptr<Dialog> dialog;
    TickTimer hintTimer;

private:
    bool HandlePairs(AquaList& scene);
    void OpenClicked(AquaList& scene);
};
