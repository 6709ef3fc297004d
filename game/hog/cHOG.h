// The hidden-object game: a list of items to find in the scene.
// STAND-IN for the game kinds' work (see StandInGameKind.h).
#pragma once

#include <vector>

#include "game/StandInGameKind.h"
#include "game/levels/HogLevelFile.h"
#include "game/levels/LevelFileText.h"

class cHOG : public StandInGameKind {
public:
    cHOG() : StandInGameKind(GAME_KIND_HOG) {}
    druxVector3 Position() const override { return {0.0f, 0.0f, -400.0f}; }
    void UseHint() {}
    bool IsHintReady() const { return false; }

    std::vector<HogStaticEntry> statics;
    // The turtle badge's condition. Set false by every level load; nothing
    // defines when it would become true, so the turtle series does not rise.
    bool turtleCondition = false;

protected:
    void ReadLevel(const char* levelFile) override {
        turtleCondition = false;
        std::vector<HogStaticEntry> read;
        if (ReadHogLevelFile(platform, LevelFileText::LevelFileName(levelFile).c_str(), &read)) statics = std::move(read);
    }
};
