// The menu windows as the application makes them on the generated content,
// run headless: their list, places and widgets, and a player answering
// them through the real input queue, as the screens will drive them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/gui/GUIButton.h"
#include "engine/gui/GUIEdit.h"
#include "engine/gui/GUIImage.h"
#include "engine/gui/GUISlider.h"
#include "engine/gui/GUIText2.h"
#include "engine/resources/druxMusicMgr.h"
#include "engine/resources/druxResMgr.h"
#include "launch/CApp.h"
#include "launch/MenuWindows.h"
#include "support/GeneratedGameFolder.h"
#include "support/HeadlessEngine.h"

namespace {

// The application with a stand-in screen that runs gGuiMgr every frame, as
// the screens that show the windows do, and a script of what happens at
// which frame. Events queued at frame n reach the widgets at frame n + 1.
class MenuApp : public CApp {
public:
    bool Update(float dt) override {
        // The script step runs before ProcessFrame, so a check made at frame n sees the widgets as
        // frame n - 1 left them, and a window opened at n is already processed in that frame.
        CApp::Update(dt);
        if (auto step = script.find(frame); step != script.end()) step->second();
        // One entry is pushed per frame, so the index in reported is the frame number. -99 stands
        // for a frame without a manager; a test that expects 0 from every frame fails on it too.
        reported.push_back(gGuiMgr ? gGuiMgr->ProcessFrame(dt) : -99);
        ++frame;
        // frame has just been raised, so the run ends after frame lastFrame itself has been
        // processed: with lastFrame 5, frames 0 to 5 run and reported holds six results.
        return frame > lastFrame;
    }
    bool Draw() override {
        CApp::Draw();
        if (gGuiMgr) gGuiMgr->Draw();
        return false;
    }
    std::map<int, std::function<void()>> script;
    std::vector<int> reported;  // by frame
    int frame = 0, lastFrame = 0;
};

class MenuWindows : public HeadlessEngine {
protected:
    void SetUp() override {
        std::string error;
        const std::filesystem::path folder = test::GeneratedGameFolder(&error);
        ASSERT_FALSE(folder.empty()) << error;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder);
    }
    void TearDown() override {
        // The application goes before the music manager, and the global is cleared so that the
        // next test does not start with a dangling pointer.
        app.reset();
        delete gMusicMgr;
        gMusicMgr = nullptr;
        std::filesystem::current_path(previous_);
    }
    void RunApp() {
        // rbegin is the highest scripted frame, as the map is sorted. Two more frames follow it,
        // so that events queued in the last step are still handled in the next one: a last step at
        // 81 gives lastFrame 83. All steps must be in the script before this call.
        app->lastFrame = std::max(app->lastFrame, app->script.empty() ? 1 : app->script.rbegin()->first + 2);
        ASSERT_TRUE(app->Run(nullptr, "Tavril"));
    }
    void Queue(std::initializer_list<sys::Event> events) {
        for (const sys::Event& e : events) backend().QueueEventNow(e);
    }
    // A click on a point of a window at rest centred at (cx, cy), w x h, in
    // window pixels: press in one frame, release in the next.
    static int ScreenX(float cx, float w, float x) { return int(cx - w / 2 + x); }
    static int ScreenY(float cy, float h, float y) { return int(cy - h / 2 + y); }

    std::unique_ptr<MenuApp> app = std::make_unique<MenuApp>();
    std::filesystem::path previous_;
};

TEST_F(MenuWindows, EveryWindowWithItsChildrenInListOrderAndNoneVisible) {
    // The Part's lists: each window, then its children in order.
    struct Item {
        int id;
        const std::type_info* type;
    };
    std::vector<Item> expected = {{OPTIONS_WINDOW, &typeid(GUIWindow)}, {0, &typeid(GUIImage)},
                                  {OPTIONS_FULLSCREEN, &typeid(GUIButton)}, {OPTIONS_CURSOR, &typeid(GUIButton)},
                                  {OPTIONS_SOUND, &typeid(GUISlider)},      {OPTIONS_MUSIC, &typeid(GUISlider)},
                                  {OPTIONS_OK, &typeid(GUIButton)}};
    // The three questions share the ids ASK_YES and ASK_NO, so an id alone does not name one
    // button; the place in the list does.
    for (int question : {EXIT_WINDOW, SKIPHOG_WINDOW, NEWGAME_WINDOW})
        expected.insert(expected.end(), {{question, &typeid(GUIWindow)}, {0, &typeid(GUIImage)},
                                         {ASK_YES, &typeid(GUIButton)}, {ASK_NO, &typeid(GUIButton)}});
    expected.insert(expected.end(), {{USERS_WINDOW, &typeid(GUIWindow)}, {0, &typeid(GUIImage)}});
    // Each of the ten slots has a button, 4119 to 4128, and a label ten ids higher, 4129 to 4138.
    // The labels come after all the buttons of the window, not next to their own.
    for (int slot = 0; slot < 10; ++slot) expected.push_back({4119 + slot, &typeid(GUIButton)});
    expected.insert(expected.end(), {{4139, &typeid(GUIButton)}, {4140, &typeid(GUIButton)}, {4144, &typeid(GUIButton)}});
    for (int slot = 0; slot < 10; ++slot) expected.push_back({4129 + slot, &typeid(GUIText2)});
    expected.insert(expected.end(),
                    {{DELETE_WINDOW, &typeid(GUIWindow)}, {0, &typeid(GUIImage)}, {DELETE_YES, &typeid(GUIButton)},
                     {DELETE_NO, &typeid(GUIButton)}, {NAME_WINDOW, &typeid(GUIWindow)}, {0, &typeid(GUIImage)},
                     {NAME_OK, &typeid(GUIButton)}, {NAME_EDIT, &typeid(GUIEdit)}, {BADNAME_WINDOW, &typeid(GUIWindow)},
                     {0, &typeid(GUIImage)}, {BADNAME_OK, &typeid(GUIButton)}});

    // Centre and size of each window as it is made. Every one waits above the screen: the first
    // has its bottom edge at -624 + 390 / 2 = -429.
    const struct {
        int id;
        float x, y, w, h;
    } windows[] = {{4105, 512, -624, 441, 390}, {4111, 512, -574, 345, 209}, {4112, 512, -574, 345, 209},
                   {4113, 512, -574, 345, 209}, {4117, 512, -674, 500, 380}, {4141, 512, -574, 345, 209},
                   {4145, 512, -650, 341, 199}, {4148, 512, -574, 345, 209}};

    app->script[1] = [&] {
        ASSERT_NE(gGuiMgr, nullptr);
        size_t i = 0;
        GUIWindow* window = nullptr;
        for (druxGUIObject* w = gGuiMgr->head; w; w = w->next, ++i) {
            ASSERT_LT(i, expected.size());
            EXPECT_EQ(w->id, expected[i].id) << "widget " << i;
            EXPECT_TRUE(typeid(*w) == *expected[i].type) << "widget " << i << " is a " << typeid(*w).name();
            EXPECT_EQ(w->manager, gGuiMgr);
            if (auto* win = dynamic_cast<GUIWindow*>(w)) {
                window = win;
            } else if (auto* child = dynamic_cast<GUIChild*>(w)) {
                EXPECT_EQ(child->window, window) << "widget " << i << " follows its window";
            }
            EXPECT_FALSE(w->visible && dynamic_cast<GUIWindow*>(w)) << "no window shows before a screen moves it";
        }
        EXPECT_EQ(i, expected.size());
        for (const auto& e : windows) {
            auto* w = FindMenuWidget<GUIWindow>(e.id);
            ASSERT_NE(w, nullptr) << e.id;
            EXPECT_EQ(w->x, e.x) << e.id;
            EXPECT_EQ(w->y, e.y) << e.id;
            EXPECT_EQ(w->halfWidth * 2, e.w) << e.id;
            EXPECT_EQ(w->halfHeight * 2, e.h) << e.id;
        }
        // The shared ids are found in the exit question.
        EXPECT_EQ(FindMenuWidget<GUIButton>(ASK_YES)->window, FindMenuWidget<GUIWindow>(EXIT_WINDOW));
        EXPECT_EQ(FindMenuWidget<GUISlider>(OPTIONS_SOUND)->GetValue(), 0.8f);
        EXPECT_EQ(FindMenuWidget<GUISlider>(OPTIONS_MUSIC)->GetValue(), 0.7f);
        EXPECT_EQ(FindMenuWidget<GUISlider>(OPTIONS_SOUND)->knob, gResMgr->SpriteByName("guiSliderRed"));
        EXPECT_EQ(FindMenuWidget<GUIEdit>(NAME_EDIT)->font, gResMgr->FontByName("sevilla_decor"));
        EXPECT_NE(FindMenuWidget<GUIEdit>(NAME_EDIT)->caret.get(), nullptr) << "guiEdCursor";
        EXPECT_EQ(FindMenuWidget<GUISlider>(4114), nullptr) << "a free id";
        EXPECT_EQ(FindMenuWidget<GUISlider>(OPTIONS_OK), nullptr) << "another class";
        // The press is handled in frame 2 and the release queued at 3 in frame 4, both before the
        // run ends at 5. The windows still wait off screen, so neither may report an id.
        Queue({test::MouseMove(512, 300), test::ButtonDown(1, 512, 300)});
    };
    app->script[3] = [&] { Queue({test::ButtonUp(1, 512, 300)}); };
    RunApp();
    for (int acted : app->reported) EXPECT_EQ(acted, 0) << "no click reaches a waiting window";
}

TEST_F(MenuWindows, APlayerAnswersTheNewGameQuestionAndItPopsOut) {
    // At (512, 400) the question's top-left is (339.5, 295.5); its Yes at (122, 164).
    const int yesX = ScreenX(512, 345, 122), yesY = ScreenY(400, 209, 164);
    app->script[2] = [] { EXPECT_TRUE(OpenMenuWindow(NEWGAME_WINDOW, 512, 400, 6, 1)); };
    app->script[40] = [&] {
        EXPECT_EQ(FindMenuWidget<GUIWindow>(NEWGAME_WINDOW)->motion, 0) << "dropped in and at rest";
        Queue({test::MouseMove(yesX, yesY), test::ButtonDown(1, yesX, yesY)});
    };
    app->script[41] = [&] { Queue({test::ButtonUp(1, yesX, yesY)}); };
    app->script[43] = [] { EXPECT_TRUE(CloseMenuWindow(NEWGAME_WINDOW, 512, 400)); };
    app->script[80] = [&] {
        const GUIWindow* w = FindMenuWidget<GUIWindow>(NEWGAME_WINDOW);
        EXPECT_EQ(w->scaleX, 0.0f) << "popped out";
        // The window is enabled again although it has shrunk to nothing, so the second click must
        // miss because the button has no area left, not because the window is off.
        EXPECT_TRUE(w->enabled);
        Queue({test::ButtonDown(1, yesX, yesY)});
    };
    app->script[81] = [&] { Queue({test::ButtonUp(1, yesX, yesY)}); };
    RunApp();
    std::map<int, int> acts;
    // Keyed by frame, so the test fixes when the answer comes as well as how often: the release
    // queued at 41 is handled in 42, and the second click would show at 82.
    for (size_t f = 0; f < app->reported.size(); ++f)
        if (app->reported[f]) acts[int(f)] = app->reported[f];
    EXPECT_EQ(acts, (std::map<int, int>{{42, ASK_YES}})) << "the release answers, once; the same id as the exit question's";
    // The lookup returns the exit question's Yes, the first in the list with this id, which the
    // answer must leave unchecked.
    EXPECT_FALSE(FindMenuWidget<GUIButton>(ASK_YES)->checked);
}

TEST_F(MenuWindows, OptionsTakeASliderDragAndAToggleAndTheNameEntryTakesTyping) {
    // Options at (512, 400): top-left (291.5, 205); the sound slider runs
    // from window x 90 to 350 at y 90, the full-screen box is at (125, 235).
    const int knobX = ScreenX(512, 441, 90 + 0.8f * 260), sliderY = ScreenY(400, 390, 90);
    const int leftEnd = ScreenX(512, 441, 90);
    const int boxX = ScreenX(512, 441, 125), boxY = ScreenY(400, 390, 235);
    app->script[2] = [] {
        FindMenuWidget<GUIWindow>(OPTIONS_WINDOW)->PlaceAt(512, 900);
        OpenMenuWindow(OPTIONS_WINDOW, 512, 400, 0.4f, 0.4f);
    };
    app->script[40] = [&] { Queue({test::MouseMove(knobX, sliderY), test::ButtonDown(1, knobX, sliderY)}); };
    // The pointer leaves the slider, 40 pixels past its left end and 60 below its line. The held
    // slider must still follow and stop at 0.
    app->script[41] = [&] { Queue({test::MouseMove(leftEnd - 40, sliderY + 60)}); };
    app->script[42] = [&] { Queue({test::ButtonUp(1, leftEnd - 40, sliderY + 60)}); };
    app->script[44] = [&] { Queue({test::MouseMove(boxX, boxY), test::ButtonDown(1, boxX, boxY)}); };
    app->script[45] = [&] { Queue({test::ButtonUp(1, boxX, boxY)}); };
    app->script[47] = [] {
        EXPECT_EQ(FindMenuWidget<GUISlider>(OPTIONS_SOUND)->GetValue(), 0.0f);
        EXPECT_TRUE(FindMenuWidget<GUIButton>(OPTIONS_FULLSCREEN)->IsChecked());
        CloseMenuWindow(OPTIONS_WINDOW, 512, 400);
        OpenMenuWindow(NAME_WINDOW, 517, 400, 0.4f, 0.4f);
    };
    const char* typed = "Ann";
    for (int i = 0; i < 3; ++i) {
        // A key event carries the key and the character apart: 'n' is 110 and its key 110 - 32 =
        // 78, while 'A' is 65 for both.
        const int vk = typed[i] >= 'a' ? typed[i] - 32 : typed[i];
        // vk and i are copied because the steps run in RunApp, after the loop's variables are
        // gone; typed is still alive then.
        app->script[80 + 2 * i] = [&, vk, i] { Queue({test::KeyDown(vk, typed[i])}); };
        app->script[81 + 2 * i] = [&, vk, i] { Queue({test::KeyUp(vk, typed[i])}); };
    }
    app->script[90] = [] { EXPECT_STREQ(FindMenuWidget<GUIEdit>(NAME_EDIT)->GetText(), "Ann"); };
    RunApp();
    std::map<int, int> acts;
    for (size_t f = 0; f < app->reported.size(); ++f)
        if (app->reported[f]) acts[app->reported[f]]++;
    EXPECT_EQ(acts[OPTIONS_SOUND], 2) << "the press and the drag";
    EXPECT_EQ(acts[OPTIONS_FULLSCREEN], 1);
    // Reading with [] adds a missing id, so both ids are in the map by now; a size of 2 means that
    // no other widget reported, not even the edit while typing.
    EXPECT_EQ(acts.size(), 2u);
}

TEST_F(MenuWindows, ShutDownDeletesTheWindows) {
    RunApp();
    EXPECT_NE(gGuiMgr, nullptr) << "until the application goes";
    app.reset();
    EXPECT_EQ(gGuiMgr, nullptr);
    // With the manager gone, the lookup and the opening must give null and false instead of
    // reaching into deleted widgets.
    EXPECT_EQ(FindMenuWidget<GUIWindow>(OPTIONS_WINDOW), nullptr);
    EXPECT_FALSE(OpenMenuWindow(OPTIONS_WINDOW, 512, 400, 0.4f, 0.4f));
}

}  // namespace
