// The play area of every generated level stays clear: over ten seconds of
// play on the headless recorder, nothing of the level's scene (scenery,
// fish, the crab, the heroine, bubbles) is drawn in front of the match-3
// board inside its rectangle, in front of the puzzle's picture and tray, or
// in front of a memory shell; and what lies behind the board does not show
// through it: its cells hide every pixel of their squares. What the game
// itself puts into the scene is its own, and the sun rays are light over
// the whole water, drawn in front of everything by design.
#include <cstring>
#include <set>
#include <string>

#include "aquarium/OysterMiniObj.h"
#include "aquarium/StaticObj.h"
#include "aquarium/cAquarium.h"
#include "engine/draw/druxTween.h"
#include "game/ProfileBlock.h"
#include "game/match3/cMatch3Snake.h"
#include "game/memory/cMemoryGame.h"
#include "game/puzzle/cPuzzle.h"
#include "support/DrawnBoxes.h"
#include "support/DrawnOpacity.h"
#include "support/GeneratedContent.h"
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
        scenery_.clear();
        for (AquaObj* o : gAquarium->objects)
            if (o->Kind() != AQUA_KIND_SUNRAY) scenery_.insert(o);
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

    // The scene's objects drawn after `guarded` (in the scene's drawing
    // order) whose drawing meets the area; the first one, described.
    std::string InFront(const AquaObj* guarded, const test::ScreenBox& area, test::DrawnBoxes& boxes) const {
        const AquaList& list = gAquarium->objects;
        auto order = [&](int i) { return list.Get(i)->IsOnTop() ? list.Count() + i : i; };
        int at = -1;
        for (int i = 0; i < list.Count(); ++i)
            if (list.Get(i) == guarded) at = order(i);
        for (int i = 0; i < list.Count(); ++i) {
            AquaObj* o = list.Get(i);
            if (order(i) <= at || !scenery_.count(o)) continue;
            const test::BoxList drawn = boxes.Of([&] { o->Draw(); });
            if (const test::ScreenBox* b = drawn.FirstMeeting(area)) return Describe(o) + " draws " + b->Text();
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

}  // namespace
