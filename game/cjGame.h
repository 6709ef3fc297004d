// The level screen: runs one level of one of the four game kinds over the
// aquarium scene. It owns one game of each kind for the whole run, makes one
// current when the map chooses a level, loads the level with its scene and
// music, and runs the level through its states: the start banner, play on
// the level clock with the warning music, pause, help, the quit and skip
// questions, the options overlay, losing and restarting, and completing.
#pragma once

#include <memory>

#include "engine/core/TickTimer.h"
#include "engine/core/druxWidget.h"
#include "game/LevelRecords.h"

class GameGui;
class cGame;
class cHOG;
class cHelp;
class cLevelWin;
class cMatch3Snake;
class cMemoryGame;
class cMessageGo;
class cPuzzle;
class cjMessage;
class druxBitmapFont;

enum : int {
    GAMESTATE_START = 0,
    GAMESTATE_INTRO = 1,
    GAMESTATE_PLAYING = 2,
    GAMESTATE_COMPLETE = 3,
    GAMESTATE_LOST = 4,
    GAMESTATE_ASK_QUIT = 5,
    GAMESTATE_ASK_SKIP = 6,
    GAMESTATE_HELP = 7,
    GAMESTATE_LEAVING = 8,
    GAMESTATE_PAUSED = 9,
    GAMESTATE_OPTIONS = 10,
};

class cjGame : public druxWidget {
public:
    // Below this much time left the warning music plays.
    static constexpr float kWarningMs = 64000.0f;

    cjGame();
    ~cjGame() override;
    cjGame(const cjGame&) = delete;
    cjGame& operator=(const cjGame&) = delete;

    void Init() override;
    void Enter() override;
    void Leave() override;
    bool Update(float dt) override;
    bool Draw() override;

    // The map's choice: kind 3 hidden object, 4 memory, 5 puzzle, anything
    // else match-3; the id and the file name are copied (cut to their fields).
    void SelectGame(int kind, const char* levelId, const char* levelFile);
    // Escape while playing: the quit question drops in and the game pauses.
    void AskQuit();

    cGame* currentGame = nullptr;
    // Read by the application; the options screen sets it back to playing.
    int state = GAMESTATE_START;

    std::unique_ptr<cMatch3Snake> match3;
    std::unique_ptr<cMemoryGame> memory;
    std::unique_ptr<cHOG> hog;
    std::unique_ptr<cPuzzle> puzzle;
    std::unique_ptr<cMessageGo> banner;
    std::unique_ptr<GameGui> hud;
    std::unique_ptr<cjMessage> messages;
    std::unique_ptr<cLevelWin> resultPanel;
    std::unique_ptr<cHelp> help;

    druxBitmapFont* font = nullptr;
    TickTimer clockTimer;
    int lostStep = 0;
    int completeStep = 0;
    bool warningMusicOn = false;
    int levelMusic = 0, warningMusic = 0;
    int startSound = 0, loseSound = 0, winSound = 0;
    float completeTimer = 0.0f;
    LevelResults results;
    bool clockStarted = false;
    // The level clock's own count of the time played, for the records: a
    // clock piece lifts the time left, never the time played.
    float playedMs = 0.0f;
    char levelId[32] = {};
    char levelFile[64] = {};

private:
    void UpdatePlaying(float dt);
    void UpdateLost(float dt);
    void UpdatePaused(float dt);
    void UpdateHelp(float dt);
    void LevelComplete(float dt);
    void UpdateQuestion(int window, int acted);
    void UpdateLeaving();
    void StartLevel();
    void Lose(const char* text);
    void ShowText(const char* key, float y, float firstDelay, float fadeRate);
    void StopMusic();
    void SwitchTo(int screen, int transition);
    void RecordCompletion();

    bool active_ = false;  // between Enter and Leave
};
