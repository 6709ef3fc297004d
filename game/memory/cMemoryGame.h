// The memory game: oysters that hide pairs of items.
// STAND-IN for the game kinds' work (see StandInGameKind.h).
#pragma once

#include <vector>

#include "game/StandInGameKind.h"
#include "game/levels/LevelFileText.h"
#include "game/levels/MemoryLevelFile.h"

class cMemoryGame : public StandInGameKind {
public:
    cMemoryGame() : StandInGameKind(GAME_KIND_MEMORY) {}

    std::vector<OysterEntry> oysters;

protected:
    void ReadLevel(const char* levelFile) override {
        std::vector<OysterEntry> read;
        if (ReadMemoryLevelFile(platform, LevelFileText::LevelFileName(levelFile).c_str(), &read))
            oysters = std::move(read);
    }
};
