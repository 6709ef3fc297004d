// The main menu: the "mainmenu" scene with the title logo, the oyster that
// opens to show the menu buttons, and the heroine swimming between rest
// spots. It greets the current player by name, sends a first-time player to
// the name entry, and turns the oyster's reports into screen changes: the
// level map (or the opening comic for a player who has not started),
// options, the player slots, the credits, help, and the quit question.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/druxWidget.h"

class Dialog;
class OysterObj;
class TavrilObj;
class cLogoName;

enum : int {
    MENUSTATE_START = 0,  // waits for the transition; opens the name entry without a player
    MENUSTATE_MENU = 1,   // the oyster's reports are served; the heroine wanders
    MENUSTATE_PLAY = 2,   // play chosen: waits for the oyster to close
    MENUSTATE_QUIT = 3,   // the quit question is open, or was answered yes
};

// Where the heroine rests: x, height above the floor, depth.
struct RestSpot {
    float x, height, depth;
};
inline constexpr RestSpot MainMenuRestSpots[8] = {
    {850, 0, 400}, {650, 0, 450}, {850, 0, 370}, {750, 0, 200},
    {850, 0, 400}, {700, 0, 500}, {750, 0, 400}, {750, 0, 400},
};

class cMainMenu : public druxWidget {
public:
    static constexpr size_t kWelcomeSize = 256;

    cMainMenu();
    ~cMainMenu() override;

    void Enter() override;
    void Leave() override;
    bool Update(float dt) override;
    bool Draw() override;

    // The scene and the title logo, also run by the options and profile
    // screens while they lie over the menu.
    void UpdateScene(float dt);

    // The scene's heroine and oyster as they are now: a screen beneath may
    // have loaded another scene since the last frame. Null when missing.
    static TavrilObj* Heroine();
    static OysterObj* Oyster();

    bool active = false;
    std::unique_ptr<cLogoName> logo;
    int state = MENUSTATE_START;
    int spot = 0;
    std::string welcomeText;  // at most kWelcomeSize - 1 bytes
    // The greeting was handled; kept across visits, so it happens once a run.
    bool welcomed = false;
    std::unique_ptr<Dialog> balloon;
    uint32_t lastMove = 0;
    uint32_t moveInterval = 10000;

private:
    void Greet();
    void ServeReport(int report);
    void Wander();
    void SwitchTo(int screen);
    void AnswerQuitQuestion(int acted);
};
