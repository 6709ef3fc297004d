// What the player has to see stays clear of the scenes in front of it:
// over ten seconds on the headless recorder, nothing of a scene (scenery,
// fish, the crab, the heroine, bubbles) is drawn over it. In a level, that
// is the match-3 board inside its rectangle, the puzzle's picture and tray
// and every memory shell; and what lies behind the board does not show
// through it: its cells hide every pixel of their squares. In the main
// menu, its six choices; over the story comics and the help pages, which
// the story scene is drawn over, every caption and the words of the pages;
// on the credits, which roll over their scene, every line wherever on its
// way up it shows; on the map, every pearl (at the largest size it is
// drawn). What the game itself puts into the scene is its own, and the sun
// rays are light over the whole water, drawn in front of everything by
// design.
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "aquarium/OysterMiniObj.h"
#include "aquarium/OysterObj.h"
#include "aquarium/PearlObj.h"
#include "aquarium/StaticObj.h"
#include "aquarium/cAquarium.h"
#include "engine/draw/druxBitmapFont.h"
#include "engine/draw/druxTween.h"
#include "engine/gui/GUIWindow.h"
#include "engine/gui/druxGUIMgr.h"
#include "engine/resources/druxResMgr.h"
#include "frontend/ComicLayout.h"
#include "frontend/ComicScreen.h"
#include "frontend/CreditsFile.h"
#include "frontend/CreditsRoll.h"
#include "frontend/WholeTextFile.h"
#include "frontend/cMainMenu.h"
#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"
#include "game/match3/cMatch3Snake.h"
#include "game/memory/cMemoryGame.h"
#include "game/puzzle/cPuzzle.h"
#include "support/DrawnBoxes.h"
#include "support/DrawnOpacity.h"
#include "support/GeneratedContent.h"
#include "tools/contentgen/content/HelpPages.h"
#include "tools/contentgen/content/MapLevels.h"

using namespace contentgen;

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kFrames = 10 * 60;
// Over a cell, what lies behind the board may change a pixel by no more
// than a twentieth of its difference from the cell's own colour.
constexpr float kOpaqueCell = 0.95f;

// What a scene object is, for messages.
std::string Describe(const AquaObj* o) {
    std::string what;
    switch (o->Kind()) {
        case AQUA_KIND_FISH: what = "a fish"; break;
        case AQUA_KIND_CRAB: what = "the crab"; break;
        case AQUA_KIND_TAVRIL: what = "the heroine"; break;
        case AQUA_KIND_SHADOW: what = "a shadow"; break;
        case AQUA_KIND_CAUSTIC: what = "the caustic"; break;
        default: what = o->Name() ? o->Name() : "scene object of kind " + std::to_string(o->Kind());
    }
    const druxVector3 p = o->Position();
    return what + " at x " + std::to_string(int(p.x)) + ", depth " + std::to_string(int(p.z));
}

class ClearPlayArea : public GeneratedContent {
protected:
    void SetUp() override {
        GeneratedContent::SetUp();
        std::memset(&gProfile, 0, sizeof gProfile);
        gProfile.memoryHintsShown = 1;  // the hint balloon is the game's own anyway
        drux().ChangeState(DRUX_STATE_FRAMERATE, 60);
        drux().SeedRandom(5);
        gAquarium = new cAquarium();
    }
    void TearDown() override {
        delete gAquarium;  // never the game kinds, which are the test's
        gAquarium = nullptr;
        for (int i = gTweens.Count() - 1; i >= 0; --i) RemoveTween(i, false);
        GeneratedContent::TearDown();
    }

    // As the level screen enters a level: read for the scene's name, the
    // scene loaded and the game added, read again into it. What is in the
    // scene before the second reading is the scene's.
    void Enter(cGame& game, const std::string& file) {
        game.LoadLevel(file.c_str());
        gAquarium->LoadAquarium(gProfile.levelAquarium);
        TakeScenery();
        gAquarium->AddObject(&game);
        game.LoadLevel(file.c_str());
        game.Start();
    }

    // A game kind leaves the scene before it goes (the scene never owns it).
    static void Leave(const cGame& game) {
        AquaList& list = gAquarium->objects;
        for (int i = list.Count() - 1; i >= 0; --i)
            if (list.Get(i) == &game) list.RemoveAt(i);
    }

    void Step(cGame& game) {
        backend().AdvanceClock(17);
        AdvanceTweens(kStep);
        gAquarium->Update(kStep);
        game.Tick(kStep);
    }

    // The scene's own objects as they are drawn this frame, each with its
    // place in the scene's drawing order; their shadows are all drawn
    // before the first object.
    struct Drawn {
        const AquaObj* object;
        int order;
        test::BoxList boxes, shadow;
    };
    std::vector<Drawn> DrawScenery(test::DrawnBoxes& boxes) const {
        std::vector<Drawn> drawn;
        const AquaList& list = gAquarium->objects;
        for (int i = 0; i < list.Count(); ++i) {
            AquaObj* o = list.Get(i);
            if (scenery_.count(o))
                drawn.push_back({o, Order(o), boxes.Of([&] { o->Draw(); }), boxes.Of([&] { o->DrawShadow(); })});
        }
        return drawn;
    }
    // Where the scene draws the object; -1 for one it does not hold, which
    // is drawn before the whole scene.
    static int Order(const AquaObj* o) {
        const AquaList& list = gAquarium->objects;
        for (int i = 0; i < list.Count(); ++i)
            if (list.Get(i) == o) return o->IsOnTop() ? list.Count() + i : i;
        return -1;
    }
    // The first of the drawn objects after `guarded` that meets the area,
    // described; empty when none does. What is drawn before the whole scene
    // is under the shadows too.
    static std::string InFront(const std::vector<Drawn>& drawn, const AquaObj* guarded, const test::ScreenBox& area) {
        const int at = guarded ? Order(guarded) : -1;
        for (const Drawn& d : drawn) {
            if (d.order <= at) continue;
            if (const test::ScreenBox* b = d.boxes.FirstMeeting(area))
                return Describe(d.object) + " draws " + b->Text();
            if (const test::ScreenBox* b = guarded ? nullptr : d.shadow.FirstMeeting(area))
                return Describe(d.object) + " casts its shadow over " + b->Text();
        }
        return "";
    }
    std::string InFront(const AquaObj* guarded, const test::ScreenBox& area, test::DrawnBoxes& boxes) const {
        return InFront(DrawScenery(boxes), guarded, area);
    }
    // Everything in the scene now is the scene's, but the sun rays unless
    // asked for.
    void TakeScenery(bool sunRays = false) {
        scenery_.clear();
        for (AquaObj* o : gAquarium->objects)
            if (sunRays || o->Kind() != AQUA_KIND_SUNRAY) scenery_.insert(o);
    }

    // A named area the scene keeps clear of, every object drawn after
    // `guarded` (null: the whole scene).
    struct Area {
        std::string what;
        test::ScreenBox box;
        const AquaObj* guarded = nullptr;
    };
    // The first fault over the frames, each stepped by `step` (the scene's
    // own update when empty).
    std::string FirstCovered(const std::vector<Area>& areas, test::DrawnBoxes& boxes, int frames = kFrames,
                             const std::function<void()>& step = {}) {
        for (int frame = 0; frame < frames; ++frame) {
            backend().AdvanceClock(17);
            if (step)
                step();
            else
                gAquarium->Update(kStep);
            const std::vector<Drawn> drawn = DrawScenery(boxes);
            for (const Area& a : areas) {
                const std::string fault = InFront(drawn, a.guarded, a.box);
                if (!fault.empty())
                    return "after " + std::to_string(frame + 1) + " frames, " + a.what + " at " + a.box.Text() + ": " +
                           fault;
            }
        }
        return "";
    }
    std::set<const AquaObj*> scenery_;
};

// Every cell the level names, scenery tiles too.
test::ScreenBox BoardArea(const cMatch3Snake& board) {
    test::ScreenBox area;
    for (int i = 0; i < kBoardCells; ++i)
        if (board.cells[i].type != 0) {
            const float x = board.CellX(i), y = board.CellY(i), half = kCellSize / 2.0f;
            area = area.Joined({x - half, y - half, x + half, y + half});
        }
    return area;
}

// The first pixel of a cell of the board where the scene behind it would
// show through what the board draws, described; "" when there is none.
std::string SeeThroughCell(cMatch3Snake& board, test::DrawnOpacity& opacity) {
    const test::OpacityMap drawn = opacity.Of(BoardArea(board), [&] { board.Draw(); });
    for (int i = 0; i < kBoardCells; ++i) {
        if (board.cells[i].type == 0) continue;
        const int x0 = int(board.CellX(i)) - kCellSize / 2, y0 = int(board.CellY(i)) - kCellSize / 2;
        for (int y = y0; y < y0 + kCellSize; ++y)
            for (int x = x0; x < x0 + kCellSize; ++x)
                if (drawn.At(x, y) < kOpaqueCell)
                    return "the cell in column " + std::to_string(CellColumn(i)) + ", row " +
                           std::to_string(CellRow(i)) + " lets the scene through at x " + std::to_string(x) +
                           ", y " + std::to_string(y) + ": opacity " + std::to_string(drawn.At(x, y));
    }
    return "";
}

TEST_F(ClearPlayArea, NothingOfTheSceneCoversABoardAPuzzleOrAShell) {
    test::DrawnBoxes boxes(drux(), backend());
    test::DrawnOpacity opacity(drux(), backend());
    std::set<std::string> done;
    int checked = 0;
    for (const MapLevel& level : MapLevels()) {
        if (level.kind == MapLevelKind::HiddenObject || !done.insert(level.file).second) continue;
        ++checked;
        cMatch3Snake board;
        cPuzzle puzzle;
        cMemoryGame memory;
        cGame& game = level.kind == MapLevelKind::Puzzle ? static_cast<cGame&>(puzzle)
                      : level.kind == MapLevelKind::Memory ? static_cast<cGame&>(memory)
                                                           : static_cast<cGame&>(board);
        Enter(game, level.file);
        const std::string scene = gProfile.levelAquarium;
        ASSERT_NE(gAquarium->background, nullptr) << level.file << ": its scene " << scene;
        test::ScreenBox area;
        if (&game == &board) area = BoardArea(board);
        if (&game == &puzzle) area = boxes.Of([&] { puzzle.Draw(); }).Bounds();
        ASSERT_TRUE(&game == &memory || !area.Empty()) << level.file;
        std::string fault;
        for (int frame = 0; frame < kFrames && fault.empty(); ++frame) {
            Step(game);
            if (&game != &memory) {
                fault = InFront(&game, area, boxes);
                if (!fault.empty()) fault = "over the play area: " + fault;
            } else {
                for (AquaObj* o : gAquarium->objects) {
                    if (o->Kind() != AQUA_KIND_OYSTER_MINI || !fault.empty()) continue;
                    const test::ScreenBox shell = boxes.Of([&] { o->Draw(); }).Bounds();
                    // The game draws its hint balloon over the shells.
                    if (!(o->Position().z > memory.Position().z)) fault = "nearer than the game's hint balloon";
                    if (fault.empty() && !shell.Empty()) fault = InFront(o, shell, boxes);
                    if (!fault.empty()) fault = "the shell at " + shell.Text() + ": " + fault;
                }
            }
            if (!fault.empty()) fault = "after " + std::to_string(frame + 1) + " frames " + fault;
        }
        if (fault.empty() && &game == &board) fault = SeeThroughCell(board, opacity);
        EXPECT_EQ(fault, "") << level.file << " in \"" << scene << "\", play area " << area.Text();
        Leave(game);
    }
    EXPECT_EQ(checked, 11) << "six match-3 levels, the duel, two puzzles, two memory levels";
}

// The main menu as it runs with no player yet, so its heroine wanders from
// the start: once the choices have risen out of the oyster, nothing nearer
// than the oyster meets one, over a whole tour of her rest spots.
TEST_F(ClearPlayArea, NothingOfTheMenuSceneCoversItsChoices) {
    test::DrawnBoxes boxes(drux(), backend());
    const int slot = gSave.currentSlot;
    gSave.currentSlot = -1;
    cMainMenu menu;
    menu.Enter();
    TakeScenery();
    const OysterObj* oyster = cMainMenu::Oyster();
    ASSERT_NE(oyster, nullptr);
    for (int frame = 0; frame < 5 * 60 && !(oyster->state == OYSTER_STATE_MENU && oyster->window->motion == 0); ++frame)
        backend().AdvanceClock(17), menu.Update(kStep);
    ASSERT_EQ(oyster->state, OYSTER_STATE_MENU);
    std::vector<Area> choices;
    const char* names[] = {"Play", "Options", "Players", "About", "Help", "Exit"};
    for (int id = MAINMENU_GAME; id <= MAINMENU_EXIT; ++id) {
        druxGUIObject* choice = oyster->widgets->FindWidget(id);
        ASSERT_NE(choice, nullptr);
        choices.push_back({std::string("the choice ") + names[id - MAINMENU_GAME],
                           boxes.Of([&] { choice->Draw(); }).Bounds(), oyster});
        ASSERT_FALSE(choices.back().box.Empty()) << choices.back().what;
    }
    // From her first spot through all seven others, three seconds apart.
    std::set<int> spots;
    EXPECT_EQ(FirstCovered(choices, boxes, 32 * 60, [&] {
                  menu.Update(kStep);
                  spots.insert(menu.spot);
              }),
              "");
    EXPECT_EQ(spots.size(), 8u) << "she rested at every spot";
    menu.Leave();
    gSave.currentSlot = slot;
}

// The story scene is drawn over the comics and the help pages. Each
// caption as its screen draws it, fully faded in; the help pages' words
// where the screen stretches its pages.
TEST_F(ClearPlayArea, NothingOfTheStorySceneCoversACaptionOrTheHelpPagesWords) {
    test::DrawnBoxes boxes(drux(), backend());
    druxBitmapFont* font = gResMgr->FontByName("arial_pro");
    ASSERT_NE(font, nullptr);
    std::vector<Area> areas;
    const std::pair<const char*, ComicLayout> comics[] = {
        {"the opening comic", comics::Intro()},   {"the hidden-object comic", comics::HogIntro()},
        {"the first briefing", comics::Briefing1()}, {"the second briefing", comics::Briefing2()},
        {"the first final comic", comics::Final1()}, {"the last comic", comics::Final2()},
    };
    for (const auto& [name, layout] : comics)
        for (const ComicPageLayout& page : layout.pages)
            for (const ComicCaption& c : page.captions) {
                font->scale = layout.captionScale;
                font->lineSpacing = 0.7f;
                font->SetTint(0xFF000000u | ComicScreen::kCaptionRgb);
                const char* text = gResMgr->TextByName(c.key);
                const test::ScreenBox box =
                    boxes.Of([&] { font->DrawString(c.x, c.y, FONT_ALIGN_CENTRE, text); }).Bounds();
                ASSERT_FALSE(box.Empty()) << c.key;
                areas.push_back({std::string(name) + "'s caption " + c.key, box});
            }
    std::vector<std::vector<contentgen::room::Box>> words;
    std::string error;
    ASSERT_TRUE(contentgen::HelpPageWords(&words, &error)) << error;
    const ComicLayout help = comics::MainMenuHelp();
    ASSERT_EQ(words.size(), help.pages.size());
    for (size_t page = 0; page < words.size(); ++page) {
        const ComicPanel& p = help.pages[page].panels.at(0);
        const float sx = (p.toX - p.atX) / p.w, sy = (p.toY - p.atY) / p.h;
        for (const contentgen::room::Box& w : words[page])
            areas.push_back({"help page " + std::to_string(page + 1) + "'s words",
                             {p.atX + w.left * sx, p.atY + w.top * sy, p.atX + w.right * sx, p.atY + w.bottom * sy}});
    }
    gAquarium->LoadAquarium("AquaIntro");
    TakeScenery();
    ASSERT_FALSE(scenery_.empty());
    EXPECT_EQ(FirstCovered(areas, boxes), "");
}

// Each credits line wherever it shows on its way up the roll (at its
// largest ripple), against the credits' scene: the roll lies over the
// scene, and what moves behind a line hides it as well as in front; the
// sun rays too, which would light the water behind it.
TEST_F(ClearPlayArea, NothingOfTheCreditsSceneMeetsALineWhereItShows) {
    test::DrawnBoxes boxes(drux(), backend());
    druxBitmapFont* font = gResMgr->FontByName("font4");
    ASSERT_NE(font, nullptr);
    druxArray<AboutLine> lines;
    {
        WholeTextFile file("about.txt");
        ASSERT_NE(file.Text(), nullptr);
        ReadCredits("about.txt", file.Text(), file.Length(), lines);
    }
    ASSERT_GT(lines.Count(), 10);
    std::vector<test::ScreenBox> ways(size_t(lines.Count()));
    std::vector<RollPlacement> placed;
    for (float scroll = 0.0f; !PlaceCreditsRoll(lines, scroll, 0.0f, placed); scroll += 4.0f)
        for (int i = 0; i < lines.Count(); ++i) {
            font->SetTint(placed[size_t(i)].colour);
            font->scale = kRollScale + kRollRipple;
            ways[size_t(i)] = ways[size_t(i)].Joined(
                boxes.Of([&] { font->DrawString(512.0f, placed[size_t(i)].y, FONT_ALIGN_CENTRE, lines.Get(i).text); })
                    .Bounds());
        }
    std::vector<Area> areas;
    for (int i = 0; i < lines.Count(); ++i)
        if (!ways[size_t(i)].Empty())
            areas.push_back({std::string("the line \"") + lines.Get(i).text + "\"", ways[size_t(i)]});
    gAquarium->LoadAquarium("about");
    TakeScenery(true);
    ASSERT_FALSE(scenery_.empty());
    EXPECT_EQ(FirstCovered(areas, boxes), "");
}

// Every pearl of the map, at the frontier pearl's size, in the map's scene
// at its place: nothing of the scene nearer than a pearl meets it.
TEST_F(ClearPlayArea, NothingOfTheMapSceneCoversAPearl) {
    test::DrawnBoxes boxes(drux(), backend());
    gAquarium->LoadAquarium("map");
    TakeScenery();
    const std::vector<MapLevel> levels = MapLevels();
    std::vector<PearlObj*> pearls;
    for (size_t i = 0; i < levels.size(); ++i) {
        pearls.push_back(new PearlObj(levels[i].pearlX, 0.0f, levels[i].pearlZ, int(i), 1.5f, 0, nullptr));
        gAquarium->AddObject(pearls.back());
    }
    for (int frame = 0; frame < 90; ++frame) gAquarium->Update(kStep);  // every pearl has popped up
    std::vector<Area> areas;
    for (const PearlObj* p : pearls)
        areas.push_back({"the pearl of level " + std::to_string(p->levelIndex + 1),
                         boxes.Of([&] { const_cast<PearlObj*>(p)->Draw(); }).Bounds(), p});
    EXPECT_EQ(FirstCovered(areas, boxes), "");
}

}  // namespace
