// What the picture puzzle, the hidden-object game and the memory game share
// until their own work lands.
//
// STAND-IN for the other game kinds' work: the kind reads its level file
// (the common keys into the profile, its own entries into the reader's
// records), keeps the clock as LoadLevel must, and otherwise shows nothing
// and never ends by itself (a level of it can be skipped or lost by time).
// The game kinds' work replaces each class; the level screen's calls stay
// as they are.
#pragma once

#include "game/ProfileBlock.h"
#include "game/cGame.h"

class StandInGameKind : public cGame {
public:
    explicit StandInGameKind(int gameKind) : cGame(gameKind) {}

    void Draw() override {}
    druxVector3 Position() const override { return {0.0f, 0.0f, 0.0f}; }
    void Tick(float) override {}
    void Start() override { running = true; }
    void Pause() override { running = false; }
    bool IsRunning() const override { return running; }
    int Result() override { return GAME_RESULT_PLAYING; }
    void LoadLevel(const char* levelFile) override {
        ReadLevel(levelFile);
        if (!gProfile.hasSavedGame) gProfile.timeLeft = float(gProfile.timeLimit);
    }
    // Only the boards keep anything to continue.
    void SaveForResume() override { gProfile.hasSavedGame = 0; }

protected:
    virtual void ReadLevel(const char* levelFile) = 0;
    bool running = false;
};
