// The player slots and the first-run name entry: a new player takes the
// first free slot, never one that holds a player; slots are chosen (the
// player left is saved first), created, refused for a name another slot
// has, and deleted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FrontEndFixture.h"
#include "aquarium/OysterObj.h"
#include "engine/gui/GUIButton.h"
#include "engine/gui/GUIEdit.h"
#include "engine/gui/GUIText2.h"
#include "engine/resources/druxResMgr.h"
#include "launch/MenuWindows.h"
#include "launch/ScreenIds.h"

namespace {

// Drives the name entry, the slot list and its questions through the running game. A test first
// writes slot files with SavePlayer, then plays a list of steps, joined with the operator+ below,
// in which each step waits for a window, a text or a slot number before it clicks or types.
// Results are checked twice: in gSave and gProfile for the game in memory, and through SavedSave
// and SavedProfile for what reached the disk. Without a current player the name window comes up
// first; with one the menu does.
class Profiles : public FrontEnd {
protected:
    void SetUp() override {
        FrontEnd::SetUp();
        app->firstScreen = SCREEN_MAINMENU;
    }
    // Label and button ids run in slot order from their first id, so slot 3's name is
    // USERS_NAME_FIRST + 3. The slot list must be open, as the widget is used at once.
    static std::string Label(int slot) { return FindMenuWidget<GUIText2>(USERS_NAME_FIRST + slot)->GetText(); }
    static bool Selected(int slot) { return FindMenuWidget<GUIButton>(USERS_SLOT_FIRST + slot)->IsChecked(); }
    // Types the name into the name window and confirms it.
    std::vector<PlayStep> EnterName(const std::string& what, const std::string& name) {
        // The name is captured by value, since the steps run after this function has returned. For
        // an empty name the second condition holds at once, and OK is clicked on an empty field.
        return {{what + ": the name window", [&] { return WindowAtRest(NAME_WINDOW); }, [this, name] { Type(name); }},
                {what + ": typed", [this, name] { return TypedText() == name; }, [this] { ClickMenuWidget(NAME_OK); }}};
    }
    static std::string TypedText();
};

std::string Profiles::TypedText() {
    // Without the edit field the result is empty too, so an empty text alone doesn't tell that the
    // name window is open.
    const auto* edit = FindMenuWidget<GUIEdit>(NAME_EDIT);
    return edit ? edit->GetText() : "";
}

// Joins step lists in playing order, the left one first: two steps from EnterName and three more
// give five. The left list is a copy, so the caller's own stays unchanged.
std::vector<PlayStep> operator+(std::vector<PlayStep> a, const std::vector<PlayStep>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Slots 0 and 2 hold players and slot 1 has an empty name, so Nina must land in slot 1. Before
// that two names are refused: the empty one, and the text the list shows for a free slot, which
// would make a player look like no player.
TEST_F(Profiles, TheFirstRunNameTakesTheFirstFreeSlotAndRefusesEmptyNames) {
    SavePlayer(0, "Old", false);
    SavePlayer(1, "", false);  // a player deleted long ago
    SavePlayer(2, "Other", false);
    const std::vector<PlayStep> steps =
        EnterName("empty", "") +
        std::vector<PlayStep>{{"still open", [&] { return WindowAtRest(NAME_WINDOW) && gSave.currentSlot == -1; },
                               [&] { Type(gResMgr->TextByName("Emptily")); }},
                              {"typed", [&] { return TypedText() == gResMgr->TextByName("Emptily"); },
                               [&] { ClickMenuWidget(NAME_OK); }},
                              {"refused too", [&] { return WindowAtRest(NAME_WINDOW); },
                               [&] {
                                   // A refused name must not claim a slot: -1 still means that no
                                   // player is current.
                                   EXPECT_EQ(gSave.currentSlot, -1);
                                   // Backspace the refused name away.
                                   for (size_t i = 0; i < 10; ++i) {
                                       // The presses are 60 ticks apart, each released 30 after it
                                       // went down: the first at 0 and 30, the last at 540 and
                                       // 570. Each is thus a key stroke of its own.
                                       backend().QueueEvent(backend().Ticks() + 60 * uint32_t(i), test::KeyDown(8, 8));
                                       backend().QueueEvent(backend().Ticks() + 60 * uint32_t(i) + 30, test::KeyUp(8));
                                   }
                               }},
                              {"emptied", [&] { return TypedText().empty(); }, {}}} +
        EnterName("a name", "Nina") +
        std::vector<PlayStep>{{"taken", [&] { return !app->IsActive(SCREEN_PROFILES2); }, {}}};
    ASSERT_TRUE(Play(steps));
    // The slot number and the name are checked in memory and then on disk, as the new player must
    // be there at the next start.
    EXPECT_EQ(gSave.currentSlot, 1);
    EXPECT_STREQ(gProfile.playerName, "Nina");
    EXPECT_EQ(SavedSave().currentSlot, 1);
    EXPECT_STREQ(SavedProfile(1).playerName, "Nina");
    EXPECT_STREQ(SavedProfile(0).playerName, "Old") << "a slot with a player is never taken";
    EXPECT_STREQ(SavedProfile(2).playerName, "Other");
    EXPECT_EQ(drux().MusicMasterVolume(), gProfile.musicVolume) << "the new player's options apply";
}

// With no slot free the typed name can't be placed, so the player has to choose an existing one
// from the list.
TEST_F(Profiles, WithEverySlotTakenTheFirstRunOpensTheSlotList) {
    // Each slot gets a name made of its own number and none becomes current, which brings up the
    // name window and makes any mix-up of slots visible.
    for (int slot = 0; slot < kUserSlots; ++slot) SavePlayer(slot, ("P" + std::to_string(slot)).c_str(), false);
    ASSERT_TRUE(Play(EnterName("a name", "Nina") +
                     std::vector<PlayStep>{{"the slots", [&] { return WindowAtRest(USERS_WINDOW); },
                                            [&] { ClickMenuWidget(USERS_SLOT_FIRST + 4); }},
                                           {"chosen", [&] { return gSave.currentSlot == 4; },
                                            [&] { ClickMenuWidget(USERS_OK); }},
                                           {"closed", [&] { return !app->IsActive(SCREEN_PROFILES); }, {}}}));
    EXPECT_STREQ(gProfile.playerName, "P4");
    // Nina must not have replaced anyone: each file still holds the name it was given.
    for (int slot = 0; slot < kUserSlots; ++slot) EXPECT_EQ(SavedProfile(slot).playerName, "P" + std::to_string(slot));
}

// One long run through the list, where each step builds on the slot chosen before it: leave Marina
// for Lena, try to create in Lena's used slot, create in free slot 5, delete that player again and
// return to Lena.
TEST_F(Profiles, SlotsAreChosenCreatedRefusedAndDeleted) {
    SavePlayer(3, "Lena", false);
    SavePlayer(0, "Marina", true);
    auto steps = std::vector<PlayStep>{
        {"the menu is up", [&] { return OysterIn(OYSTER_STATE_MENU); }, [&] { ClickOysterWidget(MAINMENU_PROFILE); }},
        {"the slots", [&] { return WindowAtRest(USERS_WINDOW); },
         [&] {
             EXPECT_EQ(Label(0), "Marina");
             EXPECT_EQ(Label(3), "Lena");
             // A free slot shows this text in place of a name.
             EXPECT_EQ(Label(5), gResMgr->TextByName("Emptily"));
             EXPECT_TRUE(Selected(0));
             EXPECT_STREQ(gProfile.playerName, "Marina") << "the current player is loaded again";
             // Changed in memory only, so finding 777 in slot 0's file after the switch proves
             // that the switch wrote it.
             gProfile.totalScore = 777;  // what a level would have left
             ClickMenuWidget(USERS_SLOT_FIRST + 3);
         }},
        {"Lena", [&] { return gSave.currentSlot == 3; },
         [&] {
             EXPECT_EQ(SavedProfile(0).totalScore, 777) << "the player left is saved first";
             EXPECT_STREQ(gProfile.playerName, "Lena");
             // Choosing a slot moves the mark: the old button has to be released as the new one is
             // checked.
             EXPECT_TRUE(Selected(3) && !Selected(0));
             ClickMenuWidget(USERS_CREATE);  // not in a used slot
         }},
        {"nothing made", [&] { return WindowAtRest(USERS_WINDOW); }, [&] { ClickMenuWidget(USERS_SLOT_FIRST + 5); }},
        {"a free slot", [&] { return gSave.currentSlot == 5; }, [&] { ClickMenuWidget(USERS_CREATE); }}};
    // The name is already used by slot 3, so a message window comes up instead of a new player.
    // Typing "2" after it adds to the kept text and gives "Lena2", which no slot has.
    steps = steps + EnterName("Lena's name", "Lena") +
            std::vector<PlayStep>{{"refused", [&] { return WindowAtRest(BADNAME_WINDOW); },
                                   [&] { ClickMenuWidget(BADNAME_OK); }}} +
            // The name window comes back with the refused name, to be changed.
            std::vector<PlayStep>{{"the name again", [&] { return WindowAtRest(NAME_WINDOW); }, [&] { Type("2"); }},
                                  {"changed", [&] { return TypedText() == "Lena2"; },
                                   [&] { ClickMenuWidget(NAME_OK); }}} +
            std::vector<PlayStep>{
                {"the slots again", [&] { return WindowAtRest(USERS_WINDOW); },
                 [&] {
                     EXPECT_EQ(Label(5), "Lena2");
                     // Slot 5 is still the chosen one, so the deletion concerns Lena2; it takes
                     // effect after the question is answered with yes.
                     ClickMenuWidget(USERS_DELETE);
                 }},
                {"the delete question", [&] { return WindowAtRest(DELETE_WINDOW); },
                 [&] { ClickMenuWidget(DELETE_YES); }},
                {"deleted", [&] { return WindowAtRest(USERS_WINDOW); },
                 [&] {
                     EXPECT_EQ(Label(5), gResMgr->TextByName("Emptily"));
                     // Deleting one player must leave the other slots alone.
                     EXPECT_EQ(Label(3), "Lena");
                     EXPECT_EQ(Label(0), "Marina");
                     EXPECT_STREQ(gProfile.playerName, gResMgr->TextByName("Emptily"))
                         << "the current profile is the free slot's";
                     ClickMenuWidget(USERS_OK);  // refused: the slot is free
                 }},
                {"still open", [&] { return app->frames > 0 && WindowAtRest(USERS_WINDOW); },
                 [&] { ClickMenuWidget(USERS_SLOT_FIRST + 3); }},
                {"Lena again", [&] { return gSave.currentSlot == 3 && app->IsActive(SCREEN_PROFILES); },
                 [&] { ClickMenuWidget(USERS_OK); }},
                {"closed", [&] { return !app->IsActive(SCREEN_PROFILES); }, {}}};
    ASSERT_TRUE(Play(steps));
    EXPECT_STREQ(gProfile.playerName, "Lena");
    EXPECT_EQ(SavedSave().currentSlot, 3);
    // The deleted slot's file stays and carries the free-slot text as its name. The first test's
    // free slot has an empty name instead, so code that looks for a free slot has to accept both.
    EXPECT_STREQ(SavedProfile(5).playerName, gResMgr->TextByName("Emptily"));
    EXPECT_STREQ(SavedProfile(0).playerName, "Marina");
}

// A damaged file in one slot must not keep the list from opening or disturb the current player in
// another.
TEST_F(Profiles, AMalformedSlotFileIsMovedAsideWhenTheListOpens) {
    SavePlayer(0, "Marina", true);
    // Slot files are numbered from 0 like the labels, so this one belongs to Label(4).
    std::ofstream(PlayerFolder() / "User_4.dat", std::ios::binary) << "not a player";
    ASSERT_TRUE(Play({{"the menu is up", [&] { return OysterIn(OYSTER_STATE_MENU); },
                       [&] { ClickOysterWidget(MAINMENU_PROFILE); }},
                      {"the slots", [&] { return WindowAtRest(USERS_WINDOW); }, {}}}));
    EXPECT_EQ(Label(4), gResMgr->TextByName("Emptily")) << "read as a free slot";
    EXPECT_EQ(Label(0), "Marina");
    EXPECT_STREQ(gProfile.playerName, "Marina");
    // The file is renamed with ".bad" added, which frees the slot's own file name for a new
    // player.
    EXPECT_TRUE(std::filesystem::exists(PlayerFolder() / "User_4.dat.bad")) << "kept aside, not lost";
}

}  // namespace
