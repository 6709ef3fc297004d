// A first run from start to end, as a player plays it: the entry point's
// splash copies, the logo pictures clicked through, the loading screen, the
// main menu asking for a name, the options (volumes heard and saved), a
// second player made in the slot list, and the end through the quit
// question. The player folder then holds both players.
#include <gtest/gtest.h>

#include <filesystem>

#include "FrontEndFixture.h"
#include "aquarium/OysterObj.h"
#include "engine/draw/druxSprite.h"
#include "engine/gui/GUIEdit.h"
#include "engine/gui/GUISlider.h"
#include "engine/gui/GUIText2.h"
#include "frontend/cLoadScreen.h"
#include "frontend/cLogo.h"
#include "frontend/cMainMenu.h"
#include "game/Dialog.h"
#include "launch/EntrySteps.h"
#include "launch/MenuWindows.h"
#include "launch/ScreenIds.h"

namespace {

TEST_F(FrontEnd, AFirstRunFromTheSplashPicturesToTheQuitQuestion) {
    // The fixture has made the private game copy the current folder, so the dot means that copy.
    // The pictures must be there before Play starts the application.
    PrepareSplashCopies(".");
    ASSERT_TRUE(std::filesystem::exists("logo/logo1.jpg"));
    float music = 0;
    int pictures = 0;
    const void* picture = nullptr;
    std::string greeting;
    everyFrame = [&] {
        const druxSprite* shown = app->logo->picture.get();
        // Counts a picture once: its sprite must differ from the last one counted and already have
        // a texture. A sprite still without a texture is looked at again in the next frame.
        if (shown && shown != picture && shown->Texture()) {
            picture = shown;
            ++pictures;
        }
        // Keeps the last text the balloon showed while not hidden, because the balloon may be gone
        // again when the run ends.
        if (app->mainMenu->balloon->state != DIALOG_STATE_HIDDEN) greeting = app->mainMenu->balloon->text;
    };
    // The frame hook runs before the steps, so the picture count is current when a step is tested.
    // The number is copied into the lambdas because they outlive this call.
    auto onLogo = [&](int n) {
        return PlayStep{"splash picture " + std::to_string(n),
                        [&, n] { return app->IsActive(SCREEN_LOGO) && pictures == n && !TransitionRunning(); },
                        [&] { ClickAt(512, 384); }};
    };
    // Typing is spread over many frames, so a second step waits until the edit field holds the
    // whole name before it presses OK. A click sent too early would confirm a partial name.
    auto typeName = [&](const char* what, const char* name) {
        return std::vector<PlayStep>{
            {what, [&] { return WindowAtRest(NAME_WINDOW); }, [&, name] { Type(name); }},
            {std::string(what) + " typed", [&, name] { return FindMenuWidget<GUIEdit>(NAME_EDIT)->text == name; },
             [&] { ClickMenuWidget(NAME_OK); }}};
    };
    std::vector<PlayStep> steps = {
        onLogo(1), onLogo(2), onLogo(3),
        {"loaded", [&] { return app->IsActive(SCREEN_LOAD) && app->loadScreen->state == cLoadScreen::STATE_WAITING; },
         [&] { ClickAt(512, 384); }},
    };
    for (auto& s : typeName("the first-run name", "Marina")) steps.push_back(s);
    const std::vector<PlayStep> rest = {
        {"the menu with its player", [&] { return gSave.currentSlot == 0 && OysterIn(OYSTER_STATE_MENU); },
         [&] { ClickOysterWidget(MAINMENU_OPTIONS); }},
        {"the options", [&] { return WindowAtRest(OPTIONS_WINDOW); },
         [&] {
             const auto* s = FindMenuWidget<GUISlider>(OPTIONS_MUSIC);
             // Clicks the middle of the slider's rectangle; the next step accepts a volume between
             // 0.49 and 0.55 for it.
             ClickAt(s->rect.x1 + (s->rect.x2 - s->rect.x1) * 0.5f, (s->rect.y1 + s->rect.y2) / 2.0f);
         }},
        {"the music set", [&] { return std::abs(gProfile.musicVolume - 0.52f) < 0.03f; },
         [&] {
             // The exact value is remembered here, since the saved profile is compared with it
             // after shutdown.
             music = gProfile.musicVolume;
             EXPECT_FLOAT_EQ(drux().MusicMasterVolume(), music) << "heard at once";
             ClickMenuWidget(OPTIONS_OK);
         }},
        {"back in the menu", [&] { return !app->IsActive(SCREEN_OPTIONS) && OysterIn(OYSTER_STATE_MENU); },
         [&] { ClickOysterWidget(MAINMENU_PROFILE); }},
        {"the slots", [&] { return WindowAtRest(USERS_WINDOW); }, [&] { ClickMenuWidget(USERS_SLOT_FIRST + 1); }},
        {"a free slot", [&] { return gSave.currentSlot == 1; }, [&] { ClickMenuWidget(USERS_CREATE); }},
    };
    steps.insert(steps.end(), rest.begin(), rest.end());
    for (auto& s : typeName("the second name", "Lena")) steps.push_back(s);
    const std::vector<PlayStep> end = {
        {"Lena's slot", [&] { return WindowAtRest(USERS_WINDOW); }, [&] { ClickMenuWidget(USERS_OK); }},
        {"the menu again", [&] { return !app->IsActive(SCREEN_PROFILES) && OysterIn(OYSTER_STATE_MENU); },
         [&] { ClickOysterWidget(MAINMENU_EXIT); }},
        {"the quit question", [&] { return WindowAtRest(EXIT_WINDOW); }, [&] { ClickMenuWidget(ASK_YES); }},
    };
    steps.insert(steps.end(), end.begin(), end.end());
    // The run has to go on after the last step: otherwise it would stop in the frame of the click
    // on Yes, before the exit screen could end the game.
    ASSERT_TRUE(Play(steps, 300000, true));
    EXPECT_TRUE(app->IsActive(SCREEN_EXIT)) << "the run ended through the exit screen";
    // The balloon need not have appeared during the run, so an empty greeting is accepted.
    // Searching backwards from position 0 matches only at the start of the text.
    if (!greeting.empty()) {
        EXPECT_EQ(greeting.rfind("Hello, Marina!", 0), 0u) << greeting;
    }
    // Destroying the application saves the player files, so they can be read only after this call.
    ShutDown();

    EXPECT_EQ(SavedSave().currentSlot, 1);
    EXPECT_STREQ(SavedProfile(0).playerName, "Marina");
    EXPECT_FLOAT_EQ(SavedProfile(0).musicVolume, music) << "the volume chosen is kept";
    EXPECT_STREQ(SavedProfile(1).playerName, "Lena");
}

}  // namespace
