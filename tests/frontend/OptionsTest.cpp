// The options overlay: each slider sets its master volume (the slider's
// value + 0.02, heard at once), each toggle its state, every change saved
// at once; OK closes it, and the map beneath becomes idle again.
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "aquarium/OysterObj.h"
#include "engine/gui/GUIButton.h"
#include "engine/gui/GUISlider.h"
#include "frontend/cMainMenu.h"
#include "frontend/cMap.h"
#include "launch/MenuWindows.h"
#include "launch/ScreenIds.h"

namespace {

// Plays the options overlay through the running game: a player is saved in slot 0, the main menu
// opens, and a list of steps waits for a condition, then acts on the widgets found by id. The
// helpers turn a widget's rectangle into mouse events, so the sliders are worked by real clicks
// and drags. Once the steps are through, the results are compared in the engine's state, in the
// global profile and in the profile read back from disk.
class Options : public FrontEnd {
protected:
    void SetUp() override {
        FrontEnd::SetUp();
        // The last argument makes slot 0 the current one, so the game starts with a known player
        // and needs no name entry.
        SavePlayer(0, "Marina", true);
        app->firstScreen = SCREEN_MAINMENU;
    }
    // A click on the slider at a fraction of its run.
    void ClickSlider(int id, float fraction) {
        const auto* s = FindMenuWidget<GUISlider>(id);
        ASSERT_NE(s, nullptr);
        // The x is taken along the slider's width and the y at mid height: on a slider from x 100
        // to 300, a fraction of 0.25 clicks at x 150.
        ClickAt(s->rect.x1 + (s->rect.x2 - s->rect.x1) * fraction, (s->rect.y1 + s->rect.y2) / 2.0f);
    }
    // A press on the slider dragged off its left end.
    void DragSliderToZero(int id) {
        const auto* s = FindMenuWidget<GUISlider>(id);
        ASSERT_NE(s, nullptr);
        // The press lands 20 pixels inside the left end and the drag goes 60 to the left, so the
        // release is 40 pixels outside. The slider has to follow the mouse beyond its own edge and
        // stop at 0.
        const int y = int((s->rect.y1 + s->rect.y2) / 2.0f), x = int(s->rect.x1 + 20.0f);
        const uint32_t now = backend().Ticks();
        backend().QueueEvent(now, test::MouseMove(x, y));
        backend().QueueEvent(now, test::ButtonDown(1, x, y));
        backend().QueueEvent(now + 40, test::MouseMove(x - 60, y));
        backend().QueueEvent(now + 80, test::ButtonUp(1, x - 60, y));
    }
    // The widget must exist, so this is called only once the options window is at rest.
    static float Slider(int id) { return FindMenuWidget<GUISlider>(id)->GetValue(); }
};

TEST_F(Options, SlidersAndTogglesApplyAndSaveEachChange) {
    // Filled in by the steps while the sliders exist; the checks after the run need the values
    // when the overlay is closed.
    float sound = 0, music = 0;
    ASSERT_TRUE(Play({{"the menu is up", [&] { return OysterIn(OYSTER_STATE_MENU); },
                       [&] { ClickOysterWidget(MAINMENU_OPTIONS); }},
                      {"the options", [&] { return WindowAtRest(OPTIONS_WINDOW); },
                       [&] {
                           EXPECT_FLOAT_EQ(Slider(OPTIONS_MUSIC), 0.8f) << "a new player's volume";
                           EXPECT_TRUE(FindMenuWidget<GUIButton>(OPTIONS_FULLSCREEN)->IsChecked());
                           ClickSlider(OPTIONS_SOUND, 0.25f);
                       }},
                      {"the sound", [&] { return FindMenuWidget<GUISlider>(OPTIONS_SOUND)->GetValue() < 0.5f; },
                       [&] {
                           // The value is read back instead of taken as 0.25, because the click
                           // lands on a whole position near it; the exact checks below build on
                           // what the slider really holds.
                           sound = Slider(OPTIONS_SOUND);
                           DragSliderToZero(OPTIONS_MUSIC);
                       }},
                      {"the music", [&] { return Slider(OPTIONS_MUSIC) == 0.0f; },
                       [&] {
                           music = Slider(OPTIONS_MUSIC);
                           ClickMenuWidget(OPTIONS_FULLSCREEN);
                       }},
                      {"windowed", [&] { return drux().QueryState(DRUX_STATE_FULLSCREEN) == 0; },
                       [&] { ClickMenuWidget(OPTIONS_CURSOR); }},
                      {"the system cursor", [&] { return drux().QueryState(DRUX_STATE_HIDECURSOR) == 0; },
                       [&] { ClickMenuWidget(OPTIONS_OK); }},
                      {"closed", [&] { return !app->IsActive(SCREEN_OPTIONS); }, {}}}));
    // The click may miss the fraction by a little, but the volumes derived from the slider's value
    // must match it closely.
    EXPECT_NEAR(sound, 0.25f, 0.02f);
    EXPECT_FLOAT_EQ(drux().SoundMasterVolume(), sound + 0.02f);
    EXPECT_FLOAT_EQ(drux().MusicMasterVolume(), 0.02f) << "a slider at 0 is not silence";
    EXPECT_FLOAT_EQ(gProfile.soundVolume, sound + 0.02f);
    EXPECT_FLOAT_EQ(gProfile.musicVolume, music + 0.02f);
    EXPECT_FALSE(backend().Fullscreen());
    EXPECT_TRUE(app->IsActive(SCREEN_MAINMENU)) << "the menu beneath is as it was";
    // Saved at each change, not at closing.
    const ProfileBlock saved = SavedProfile(0);
    // Saving the options must leave the rest of the player's block as it was.
    EXPECT_STREQ(saved.playerName, "Marina");
    EXPECT_FLOAT_EQ(saved.soundVolume, sound + 0.02f);
    EXPECT_FLOAT_EQ(saved.musicVolume, 0.02f);
    EXPECT_EQ(saved.fullScreen, 0);
    // Zero here goes with the cursor step above, which waited for the system cursor to be shown
    // again.
    EXPECT_EQ(saved.customCursor, 0);
}

// The map's state is set by hand and the overlay is opened over the main menu, so the test needs
// no way through the map itself: what counts is that OK resets the state the settings button would
// have set.
TEST_F(Options, ClosingOverTheMapReturnsItToIdle) {
    ASSERT_TRUE(Play({{"the menu is up", [&] { return OysterIn(OYSTER_STATE_MENU); },
                       [&] {
                           // As the map's settings button leaves it.
                           app->map->state = MAPSTATE_OPTIONS;
                           app->ActivateScreen(SCREEN_OPTIONS, true);
                       }},
                      {"the options", [&] { return WindowAtRest(OPTIONS_WINDOW); },
                       [&] { ClickMenuWidget(OPTIONS_OK); }},
                      {"closed", [&] { return !app->IsActive(SCREEN_OPTIONS); }, {}}}));
    EXPECT_EQ(app->map->state, MAPSTATE_IDLE);
}

}  // namespace
