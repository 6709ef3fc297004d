// The picture puzzle: pieces dragged from a tray onto a picture.
// STAND-IN for the game kinds' work (see StandInGameKind.h).
#pragma once

#include "game/StandInGameKind.h"
#include "game/levels/LevelFileText.h"
#include "game/levels/PuzzleLevelFile.h"

class cPuzzle : public StandInGameKind {
public:
    cPuzzle() : StandInGameKind(GAME_KIND_PUZZLE) {}
    druxVector3 Position() const override { return {512.0f, 680.0f, 350.0f}; }

    PuzzleLevelFile level;

protected:
    void ReadLevel(const char* levelFile) override {
        ReadPuzzleLevelFile(platform, LevelFileText::LevelFileName(levelFile).c_str(), &level);
    }
};
