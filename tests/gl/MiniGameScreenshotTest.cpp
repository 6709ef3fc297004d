// A puzzle, a hidden-object and a memory level of the generated content in
// the running game on the OpenGL device (offscreen), opened as the map
// opens them and played for a moment by setting the game's own state: a
// screenshot of each is left in the build folder for a person to look at.
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "GlFixture.h"
#include "aquarium/HOGObj.h"
#include "aquarium/OysterMiniObj.h"
#include "aquarium/cAquarium.h"
#include "engine/resources/druxMusicMgr.h"
#include "game/PlayerFiles.h"
#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"
#include "game/cjGame.h"
#include "game/hog/cHOG.h"
#include "game/memory/cMemoryGame.h"
#include "game/puzzle/cPuzzle.h"
#include "launch/CApp.h"
#include "launch/ScreenIds.h"
#include "tools/contentgen/content/Content.h"

namespace {

// Opens a level at the first frame; from the first playing frame on, play
// runs every frame with the count of playing frames, and the screen is read
// after the drawing of playing frame `shotAt`.
class ShotApp : public CApp {
public:
    ShotApp(test::GlTestBackend* gl, int kind, const char* file, int index, int shotAt,
            std::function<void(cjGame&, int)> play)
        : gl_(gl), kind_(kind), file_(file), index_(index), shotAt_(shotAt), play_(std::move(play)) {}
    bool Update(float dt) override {
        CApp::Update(dt);
        ++frames_;
        if (frames_ == 1) {
            ProfileDefaults();
            std::strcpy(gProfile.playerName, "Shot");
            gSave.currentSlot = -1;  // nothing is saved from this run
            gProfile.hogTutorialStep = cHOG::kLastTutorialStep;
            gProfile.memoryHintsShown = 1;
            // The HUD names the level by its place in the list.
            gProfile.currentLevel = index_;
            const std::string id = (index_ < 9 ? "0" : "") + std::to_string(index_ + 1);
            game->SelectGame(kind_, id.c_str(), file_);
            ActivateScreen(SCREEN_GAME, true);
            DeactivateScreen(SCREEN_LOGO);
        }
        if (game->state == GAMESTATE_PLAYING || playing_ > 0) play_(*game, ++playing_);
        return playing_ > shotAt_ || frames_ > 60 * 30;
    }
    bool Draw() override {
        CApp::Draw();
        if (playing_ == shotAt_ && gl_->Gpu()) {
            gl_->DrawableSize(&width, &height);
            shot.assign(size_t(width) * size_t(height), 0);
            gl_->Gpu()->ReadScreen({0, 0, width, height}, shot.data());
        }
        return false;
    }
    std::vector<uint32_t> shot;
    int width = 0, height = 0;

private:
    test::GlTestBackend* gl_;
    int kind_;
    const char* file_;
    int index_;
    int shotAt_;
    std::function<void(cjGame&, int)> play_;
    int frames_ = 0;
    int playing_ = 0;
};

struct Shot {
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(w) + size_t(x)]; }
};

Shot RunLevel(const char* name, int kind, const char* file, int index, int shotAt,
              std::function<void(cjGame&, int)> play) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::filesystem::path folder = std::filesystem::path(TAVRIL_BINARY_DIR) / "artifacts" / name;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    contentgen::GameFolder game;
    std::string error;
    EXPECT_TRUE(contentgen::BuildGameContent(game, &error)) << error;
    EXPECT_TRUE(game.Write(folder, &error)) << error;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    setenv("XDG_DATA_HOME", (folder / "appdata").c_str(), 1);

    auto* drux = static_cast<DRUX_Impl*>(AcquireDrux(1));
    auto backend = std::make_unique<test::GlTestBackend>(1024, 768);
    test::GlTestBackend* gl = backend.get();
    drux->UseBackend(std::move(backend));
    auto* app = new ShotApp(gl, kind, file, index, shotAt, std::move(play));
    EXPECT_TRUE(app->Run(nullptr, "Tavril")) << SDL_GetError();
    Shot shot{app->shot, app->width, app->height};
    delete app;
    delete gMusicMgr;
    gMusicMgr = nullptr;
    drux->DropRef();
    unsetenv("XDG_DATA_HOME");
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder, ignored);

    if (shot.pixels.empty() || shot.pixels.size() != size_t(shot.w) * size_t(shot.h)) {
        ADD_FAILURE() << name << ": the level never reached play";
        return {};
    }
    contentgen::Image image(shot.w, shot.h);
    for (int y = 0; y < shot.h; ++y)
        for (int x = 0; x < shot.w; ++x) image.Set(x, y, shot.At(x, y) | 0xFF000000u);
    const std::vector<uint8_t> png = image.EncodePng();
    const std::filesystem::path out = std::filesystem::path(TAVRIL_BINARY_DIR) / "artifacts" / (std::string(name) + ".png");
    std::ofstream(out, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    ::testing::Test::RecordProperty("screenshot", out.string());
    return shot;
}

int Channel(uint32_t c, int shift) { return int(c >> shift & 0xFF); }

TEST(MiniGameScreenshot, APuzzleMidPlay) {
    // Two parts in place (one still glowing), one lying free and turned,
    // the rest in the tray scrolled a little.
    const Shot shot = RunLevel("minigame-puzzle", GAME_KIND_PUZZLE, "puzzle02", 10, 200, [](cjGame& g, int frame) {
        cPuzzle& p = *g.puzzle;
        if (frame != 120) return;
        int placed = 0;
        for (auto& piece : p.pieces) {
            if (placed == 2) {
                piece->inTray = false;
                piece->sprite->SetSourceRect(0, 0, float(piece->width), float(piece->height), true);
                piece->x = 620;
                piece->y = 380;
                piece->angle = 1.5707964f;
                break;
            }
            piece->placed = true;
            piece->inTray = false;
            piece->sprite->SetSourceRect(0, 0, float(piece->width), float(piece->height), true);
            piece->x = float(p.OriginX() + piece->targetX);
            piece->y = float(p.OriginY() + piece->targetY);
            piece->highlight = placed == 0 ? 200.0f : 0.001f;
            ++placed;
        }
        // The row closes up behind its head, which the game glides back to
        // the window's left end.
        for (auto& piece : p.pieces)
            if (piece->inTray) {
                piece->left = 200.0f;
                break;
            }
        p.LayoutTray(true, 0);
    });
    ASSERT_FALSE(shot.pixels.empty());
    // The frame's gold runs down the picture's left edge.
    const uint32_t gold = shot.At(129, 400);
    EXPECT_GT(Channel(gold, 16), 150) << std::hex << gold;
    EXPECT_GT(Channel(gold, 16), Channel(gold, 0)) << "warm gold";
}

TEST(MiniGameScreenshot, AHiddenObjectSceneMidPlay) {
    // The sail with its list slides in; one item is found and glows on its
    // way to the middle, another is hinted.
    const Shot shot = RunLevel("minigame-hog", GAME_KIND_HOG, "hog01", 3, 200, [](cjGame& g, int frame) {
        cHOG& hog = *g.hog;
        if (frame != 160) return;
        for (int i = 0; i < gAquarium->objects.Count(); ++i) {
            AquaObj* o = gAquarium->objects.Get(i);
            if (o->Kind() != AQUA_KIND_HOG_ITEM) continue;
            auto* item = static_cast<HOGObj*>(o);
            if (std::strcmp(item->name, "Crown") == 0) item->state = HOGOBJ_STATE_FOUND;
        }
        hog.hintTimer = cHOG::kHintReadySeconds + 1.0f;
        hog.UseHint();
    });
    ASSERT_FALSE(shot.pixels.empty());
    // The sail is in: pale canvas at the right edge.
    const uint32_t sail = shot.At(1000, 300);
    EXPECT_GT(Channel(sail, 16), 180) << std::hex << sail;
    EXPECT_GT(Channel(sail, 8), 160) << std::hex << sail;
}

TEST(MiniGameScreenshot, AMemoryLevelMidPlay) {
    // Two different shells opened: their items show until they close.
    const Shot shot = RunLevel("minigame-memory", GAME_KIND_MEMORY, "memory01", 8, 200, [](cjGame&, int frame) {
        if (frame != 180) return;
        int opened = 0;
        int kind = -1;
        for (int i = 0; i < gAquarium->objects.Count() && opened < 2; ++i) {
            AquaObj* o = gAquarium->objects.Get(i);
            if (o->Kind() != AQUA_KIND_OYSTER_MINI) continue;
            auto* shell = static_cast<OysterMiniObj*>(o);
            if (shell->GetItem() == kind) continue;
            kind = shell->GetItem();
            shell->SetState(OYSTERMINI_STATE_OPEN);
            ++opened;
        }
    });
    ASSERT_FALSE(shot.pixels.empty());
}

}  // namespace
