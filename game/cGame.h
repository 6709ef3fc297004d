// The interface of the four game kinds the level screen runs. A game kind
// is a scene object too: the level screen adds the current one to the scene,
// which draws it among its objects at its depth but never deletes it.
#pragma once

#include "aquarium/AquaObj.h"

enum : int {
    GAME_KIND_NONE = 0,
    GAME_KIND_MATH3 = 1,
    GAME_KIND_HOG = 3,
    GAME_KIND_MEMORY = 4,
    GAME_KIND_PUZZLE = 5,
};

enum : int {
    GAME_RESULT_PLAYING = 0,
    GAME_RESULT_WON = 1,
    GAME_RESULT_LOST = 2,
};

class cGame : public AquaObj {
public:
    explicit cGame(int gameKind) : AquaObj(AQUA_KIND_GAME), gameKind(gameKind) {}

    // Per-frame game logic; the level screen calls it every frame from the
    // first playing frame on, also while the game is paused.
    virtual void Tick(float dt) = 0;
    virtual void Start() = 0;
    virtual void Pause() = 0;
    virtual bool IsRunning() const = 0;
    virtual int Result() = 0;
    // Reads "<levelFile>.lvl" and sets the level up: restores a saved board
    // when the profile holds one, else starts the clock afresh.
    virtual void LoadLevel(const char* levelFile) = 0;
    // Keeps what the level needs to be continued later.
    virtual void SaveForResume() = 0;
    virtual int GameKindId() const { return gameKind; }

    int lifeAward = 0;  // added to the player's life at the first completion
    int manaAward = 0;
    int gameKind;
};
