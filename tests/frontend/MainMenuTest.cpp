// The main menu over its scene: the oyster's choices and the screens they
// open, the quit question, the greeting (a hostile text format included),
// and the heroine wandering between her rest spots.
#include <gtest/gtest.h>

#include <algorithm>

#include "FrontEndFixture.h"
#include "aquarium/OysterObj.h"
#include "aquarium/TavrilObj.h"
#include "aquarium/cAquarium.h"
#include "engine/resources/druxResMgr.h"
#include "frontend/cMainMenu.h"
#include "game/Dialog.h"
#include "game/cTransition.h"
#include "launch/MenuWindows.h"
#include "launch/ScreenIds.h"

namespace {

class MainMenu : public FrontEnd {
protected:
    void SetUp() override {
        // The base SetUp comes first, as app is used below. The first screen is set before a test
        // calls Play, so the run begins at the menu without the splash pictures.
        FrontEnd::SetUp();
        SavePlayer(0, "Marina", true);
        app->firstScreen = SCREEN_MAINMENU;
    }
    bool MenuUp() const { return OysterIn(OYSTER_STATE_MENU); }
};

// What a click on one of the oyster's buttons leads to. In these cases currentLevel matters to the
// play button alone: 0 opens the intro, 3 the map.
struct ChoiceCase {
    const char* name;
    int button;
    int currentLevel;
    int screen;           // active afterwards
    bool menuStaysBeneath;
    bool musicStops;
};

class MainMenuChoice : public MainMenu, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(MainMenuChoice, OpensItsScreen) {
    const ChoiceCase& c = GetParam();
    bool musicFading = false;
    // The map brings a scene of its own: her way out is seen while the menu
    // is still there.
    float heroineGoesTo = 0.0f;
    everyFrame = [&] {
        // The heroine is asked for only while the menu is active; afterwards heroineGoesTo keeps
        // the last target seen, which is what the check at the end needs.
        const TavrilObj* heroine = app->IsActive(SCREEN_MAINMENU) ? cMainMenu::Heroine() : nullptr;
        if (heroine) heroineGoesTo = heroine->walk.target.x;
    };
    ASSERT_TRUE(Play({{"the menu is up", [&] { return MenuUp(); },
                       [&] {
                           gProfile.currentLevel = c.currentLevel;
                           ClickOysterWidget(c.button);
                       }},
                      {"the screen", [&] { return app->IsActive(c.screen); },
                       [&] { musicFading = drux().IsMusicFading(gResMgr->MusicByName("menu")); }}}));
    // The app's list and the menu's own flag must agree: both stay true when a screen opens on
    // top, and both are false once the menu is left.
    EXPECT_EQ(app->IsActive(SCREEN_MAINMENU), c.menuStaysBeneath);
    EXPECT_EQ(app->mainMenu->active, c.menuStaysBeneath);
    EXPECT_EQ(musicFading, c.musicStops);
    if (!c.menuStaysBeneath) {
        EXPECT_EQ(gTransition->Kind(), TRANSITION_BUBBLES);
        EXPECT_EQ(heroineGoesTo, 1300.0f) << "she swims away as the oyster closes";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Choices, MainMenuChoice,
    ::testing::Values(ChoiceCase{"options", MAINMENU_OPTIONS, 0, SCREEN_OPTIONS, true, false},
                      ChoiceCase{"profile", MAINMENU_PROFILE, 0, SCREEN_PROFILES, true, false},
                      ChoiceCase{"about", MAINMENU_ABOUT, 0, SCREEN_ABOUT, true, true},
                      ChoiceCase{"help", MAINMENU_HELP, 0, SCREEN_MMHELP, true, true},
                      ChoiceCase{"play_new_player", MAINMENU_GAME, 0, SCREEN_INTRO, false, true},
                      ChoiceCase{"play_on", MAINMENU_GAME, 3, SCREEN_MAP, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenu, TheQuitQuestionReopensTheMenuOnNoAndEndsTheGameOnYes) {
    ASSERT_TRUE(Play(
        {{"the menu is up", [&] { return MenuUp(); }, [&] { ClickOysterWidget(MAINMENU_EXIT); }},
         {"the question", [&] { return WindowAtRest(EXIT_WINDOW); },
          [&] {
              // While the question is up the oyster is idle, not in its menu state, so MenuUp in
              // the next step can't be true until No has reopened it.
              EXPECT_EQ(Oyster()->state, OYSTER_STATE_IDLE);
              EXPECT_EQ(app->mainMenu->state, MENUSTATE_QUIT);
              ClickMenuWidget(ASK_NO);
          }},
         {"the menu again", [&] { return MenuUp() && app->mainMenu->state == MENUSTATE_MENU; },
          [&] { ClickOysterWidget(MAINMENU_EXIT); }},
         {"the question again", [&] { return WindowAtRest(EXIT_WINDOW); }, [&] { ClickMenuWidget(ASK_YES); }}},
        60000, true));
    // The exit screen ended the run itself, after the oyster had closed.
    EXPECT_TRUE(app->IsActive(SCREEN_EXIT));
    EXPECT_FALSE(app->IsActive(SCREEN_MAINMENU));
    EXPECT_FALSE(TransitionRunning());
}

TEST_F(MainMenu, GreetsThePlayerOnceThroughTheSafeFormatter) {
    std::string greeting;
    int greetings = 0;
    everyFrame = [&] {
        const Dialog& b = *app->mainMenu->balloon;
        // The balloon may be in its opening state for several frames; comparing with the last text
        // counts such an opening once.
        if (b.state == DIALOG_STATE_OPENING && b.text != greeting) {
            greeting = b.text;
            ++greetings;
        }
    };
    ASSERT_TRUE(Play({{"the menu starts", [&] { return app->mainMenu->state == MENUSTATE_MENU; },
                       [&] {
                           // Only the first %s takes the name. The %n in front and the %d%s behind
                           // stay as text, %% becomes one percent sign, and the marks inside the
                           // name are not read again.
                           SetText("MainMenu_Welcome", "%n Hi %s! %d%s 100%%");
                           std::strcpy(gProfile.playerName, "Ma%sri%dna");
                       }},
                      {"the greeting", [&] { return greetings == 1; }, {}},
                      {"it was answered", [&] { return app->mainMenu->balloon->state == DIALOG_STATE_HIDDEN; }, {}},
                      {"a while later", [&] { return app->frames > 2000; }, {}}},
                     120000));
    EXPECT_EQ(greeting, "%n Hi Ma%sri%dna! %d%s 100%");
    EXPECT_EQ(greetings, 1) << "once a run";
    EXPECT_TRUE(app->mainMenu->welcomed);
    const Dialog& b = *app->mainMenu->balloon;
    EXPECT_EQ(b.kind, DIALOG_OK);
    // The balloon keeps the place it got at the first rest spot, 70 to its right, though the run
    // has gone on for 2000 frames.
    EXPECT_FLOAT_EQ(b.x, MainMenuRestSpots[0].x + 70.0f);
}

TEST_F(MainMenu, TheHeroineWandersSpotToSpotOnlyOnceArrived) {
    struct Move {
        int spot;
        uint32_t at;
    };
    std::vector<Move> moves;
    uint32_t entered = 0;
    everyFrame = [&] {
        if (!entered) entered = backend().Ticks();
        const int spot = app->mainMenu->spot;
        // Spot 0 is where she starts, so it is no move: the first entry needs a spot other than 0,
        // later ones a spot other than the last recorded.
        if (moves.empty() ? spot != 0 : spot != moves.back().spot) {
            const TavrilObj* heroine = cMainMenu::Heroine();
            moves.push_back({spot, backend().Ticks()});
            EXPECT_EQ(heroine->walk.target.x, MainMenuRestSpots[spot].x);
        }
    };
    ASSERT_TRUE(Play({{"nine moves", [&] { return moves.size() == 9; }, {}}}, 300000));
    // Nine moves are enough to see the wrap: after spot 7 comes 1, so spot 0 is used at the start
    // only.
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 1, 2};
    for (size_t i = 0; i < moves.size(); ++i) {
        EXPECT_EQ(moves[i].spot, expected[i]) << i;
        // The first move is timed from the first frame and must take over 2000 ms; each later one
        // is timed from the move before and must take over 3000 ms.
        EXPECT_GT(moves[i].at - (i ? moves[i - 1].at : entered), i ? 3000u : 2000u) << i;
    }
}

TEST_F(MainMenu, GoesOnWithoutItsHeroineAndDrawsAfterLeavingWithoutItsLogo) {
    ASSERT_TRUE(Play({{"the menu starts", [&] { return app->mainMenu->state == MENUSTATE_MENU; },
                       [&] {
                           // As if another scene had been loaded beneath.
                           AquaList& objects = gAquarium->objects;
                           for (int i = 0; i < objects.Count(); ++i)
                               if (objects.Get(i)->Kind() == AQUA_KIND_TAVRIL) {
                                   // The list holds plain pointers: the object is freed and its
                                   // slot removed in the same step, before another frame can visit
                                   // it. The loop then stops, since the indexes behind it have
                                   // shifted.
                                   delete objects.Get(i);
                                   objects.RemoveAt(i);
                                   break;
                               }
                       }},
                      {"she is gone, the menu goes on", [&] { return app->mainMenu->spot == 2; }, {}},
                      {"the menu works", [&] { return MenuUp(); },
                       [&] {
                           // Leave is called directly on the menu, not through the app, so Draw
                           // meets a menu that has let its picture go; it has to return false.
                           app->mainMenu->Leave();
                           EXPECT_FALSE(app->mainMenu->Draw());
                       }}},
                     60000));
    EXPECT_EQ(cMainMenu::Heroine(), nullptr);
    EXPECT_TRUE(app->mainMenu->welcomed);
}

}  // namespace
