// A match-3 level of the generated content in the running game on the
// OpenGL device (offscreen), opened as the map opens it and played for a
// moment: the board, its pieces and layers and a path being dragged are
// drawn; and the duel level with the opponent's plan shown. Screenshots
// are left in the build folder for a person to look at.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "GlFixture.h"
#include "engine/platform/TickCount.h"
#include "engine/resources/druxMusicMgr.h"
#include "game/PlayerFiles.h"
#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"
#include "game/cjGame.h"
#include "game/match3/cMatch3Snake.h"
#include "launch/CApp.h"
#include "launch/ScreenIds.h"
#include "tools/contentgen/content/Content.h"
#include "tools/contentgen/content/LevelScenes.h"

namespace {

class LevelShotApp : public CApp {
public:
    // The duel's shot waits for the opponent's plan instead of a path.
    LevelShotApp(test::GlTestBackend* gl, const char* id, const char* file, bool duel)
        : gl_(gl), id_(id), file_(file), duel_(duel) {}
    bool Update(float dt) override {
        CApp::Update(dt);
        ++frames_;
        if (frames_ == 1) {
            ProfileDefaults();
            std::strcpy(gProfile.playerName, "Shot");
            gSave.currentSlot = -1;  // nothing is saved from this run
            game->SelectGame(GAME_KIND_MATH3, id_, file_);
            ActivateScreen(SCREEN_GAME, true);
            DeactivateScreen(SCREEN_LOGO);
        }
        // Once the board has swept in and is still, its own hint is shown as
        // a path being dragged (this backend has no input).
        cMatch3Snake& b = *game->match3;
        const bool still = game->state == GAMESTATE_PLAYING && !b.sweep.active && !b.sweep.requested && !b.settling;
        if (duel_) {
            // The opponent's turn at once: its plan's arrows after a second.
            if (still && !opponentTurn_) {
                b.playerToMove = false;
                b.moveTimer.Restart(0);
                opponentTurn_ = true;
            }
            if (pathFrames_ < 0 && b.planReady) pathFrames_ = 0;
        } else if (still && pathFrames_ < 0 && b.hint.count >= 3) {
            pathFrames_ = 0;
            path_ = b.hint;
        }
        if (pathFrames_ >= 0) ++pathFrames_;
        return pathFrames_ > 30 || frames_ > 60 * 20;
    }
    bool Draw() override {
        // Only drawn: the game never sees the path, so it is never released.
        cMatch3Snake& b = *game->match3;
        const int n = pathFrames_ >= 0 && !duel_ ? std::min(int(path_.count), 5) : 0;
        for (int k = 0; k < n; ++k) {
            b.pathCells[k] = path_.cells[k];
            b.pathDirections[k] = k + 1 < n ? int(path_.directions[k]) : int(DIR_NONE);
        }
        b.pathLength = n;
        CApp::Draw();
        b.pathLength = 0;
        // The last drawn frame: the one whose update ends the run is not drawn.
        if (pathFrames_ == 30 && gl_->Gpu()) {
            gl_->DrawableSize(&width, &height);
            shot.assign(size_t(width) * size_t(height), 0);
            gl_->Gpu()->ReadScreen({0, 0, width, height}, shot.data());
            plan = b.plan;
            // A cell of the plan's kind outside the plan, to compare with.
            for (int c = 0; c < kBoardCells && twin < 0; ++c) {
                bool inPlan = false;
                for (int k = 0; k < plan.count; ++k) inPlan |= plan.cells[k] == c;
                if (!inPlan && b.PieceKindAt(c) == b.PieceKindAt(plan.cells[0])) twin = c;
            }
        }
        return false;
    }
    std::vector<uint32_t> shot;
    int width = 0, height = 0;
    MoveRecord plan;
    int twin = -1;

private:
    test::GlTestBackend* gl_;
    const char* id_;
    const char* file_;
    bool duel_;
    bool opponentTurn_ = false;
    int frames_ = 0;
    int pathFrames_ = -1;
    MoveRecord path_;
};

// Runs the level until its shot and saves it as artifacts/<name>.png.
void ShootLevel(const char* id, const char* file, bool duel, const char* name, std::vector<uint32_t>* shot, int* w,
                int* h, MoveRecord* plan, int* twin) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::filesystem::path folder = std::filesystem::path(TAVRIL_BINARY_DIR) / "artifacts" / name;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    contentgen::GameFolder game;
    std::string error;
    ASSERT_TRUE(contentgen::BuildGameContent(game, &error)) << error;
    ASSERT_TRUE(game.Write(folder, &error)) << error;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    setenv("XDG_DATA_HOME", (folder / "appdata").c_str(), 1);

    auto* drux = static_cast<DRUX_Impl*>(AcquireDrux(1));
    auto backend = std::make_unique<test::GlTestBackend>(1024, 768);
    test::GlTestBackend* gl = backend.get();
    drux->UseBackend(std::move(backend));
    auto* app = new LevelShotApp(gl, id, file, duel);
    EXPECT_TRUE(app->Run(nullptr, "Tavril")) << SDL_GetError();
    *shot = app->shot;
    *w = app->width;
    *h = app->height;
    *plan = app->plan;
    *twin = app->twin;
    delete app;
    delete gMusicMgr;
    gMusicMgr = nullptr;
    drux->DropRef();
    unsetenv("XDG_DATA_HOME");
    std::filesystem::current_path(previous);

    ASSERT_FALSE(shot->empty()) << "the level never reached its shot";
    ASSERT_EQ(shot->size(), size_t(*w) * size_t(*h));
    contentgen::Image image(*w, *h);
    for (int y = 0; y < *h; ++y)
        for (int x = 0; x < *w; ++x) image.Set(x, y, (*shot)[size_t(y) * size_t(*w) + size_t(x)] | 0xFF000000u);
    const std::vector<uint8_t> png = image.EncodePng();
    const std::filesystem::path out = std::filesystem::path(TAVRIL_BINARY_DIR) / "artifacts" / (std::string(name) + "-screenshot.png");
    std::ofstream(out, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    testing::Test::RecordProperty("screenshot", out.string());
}

TEST(LevelScreenshot, AMatch3LevelMidPlay) {
    std::vector<uint32_t> shot;
    int w = 0, h = 0;
    MoveRecord plan;
    int twin = -1;
    ShootLevel("01", "level01", false, "level", &shot, &w, &h, &plan, &twin);
    if (shot.empty()) return;

    // Level 1's board spans columns 3-12 of rows 2-7 (cell 0 at the
    // boards' place): the gold plates in the middle are bright and warm,
    // the empty rows above and below it are not drawn over.
    auto pixel = [&](int x, int y) { return shot[size_t(y) * size_t(w) + size_t(x)]; };
    using contentgen::kBoardX, contentgen::kBoardY;
    // A gold cell's corner, beside its piece.
    const uint32_t gold = pixel(int(kBoardX) + 64 * 6 - 22, int(kBoardY) + 64 * 5 - 22);
    EXPECT_GT(int(gold >> 16 & 0xFF), 150) << std::hex << gold;
    EXPECT_GT(int(gold >> 16 & 0xFF), int(gold & 0xFF)) << "warm: more red than blue";
}

TEST(LevelScreenshot, TheDuelShowsTheOpponentsPlan) {
    std::vector<uint32_t> shot;
    int w = 0, h = 0;
    MoveRecord plan;
    int twin = -1;
    ShootLevel("10", "duel01", true, "duel", &shot, &w, &h, &plan, &twin);
    if (shot.empty()) return;
    // The plan's first cell carries an arrow over its piece: its centre
    // differs clearly from that of a piece of the same kind elsewhere.
    ASSERT_GE(plan.count, 3);
    ASSERT_GE(twin, 0) << "no other piece of the plan's kind";
    auto centre = [&](int cell) {
        return shot[size_t(52 + 64 * CellRow(cell)) * size_t(w) + size_t(32 + 64 * CellColumn(cell))];
    };
    const uint32_t a = centre(plan.cells[0]), b = centre(twin);
    int difference = 0;
    for (int shift : {0, 8, 16}) difference += std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF));
    EXPECT_GT(difference, 90) << std::hex << a << " against " << b;
}

}  // namespace
