// Any bytes as a level file, read by the readers of all four game kinds,
// and as the duel's "enemies.hdq"; the match-3 board then settles,
// searches (for the opponent too), drags, saves and restores what it read,
// and the opponent aims, waits and buys by what it read; the puzzle, the
// hidden-object game and the memory game load it into a scene and run on
// it (the puzzle's tray gliding, re-dealt and left mid-glide), so nothing a
// file holds can reach outside a table or overflow.
#include <cstring>

#include "FuzzFiles.h"
#include "aquarium/cAquarium.h"
#include "engine/draw/druxTween.h"
#include "game/ProfileBlock.h"
#include "game/hog/cHOG.h"
#include "game/memory/cMemoryGame.h"
#include "game/puzzle/cPuzzle.h"
#include "game/levels/HogLevelFile.h"
#include "game/levels/MemoryLevelFile.h"
#include "game/levels/PuzzleLevelFile.h"
#include "game/match3/Enemy.h"
#include "game/match3/cMatch3Snake.h"
#include "game/pieces/cGameObj.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    const fuzz::ScratchSource& source = fuzz::ScratchSource::Get();
    if (!source.Write("fuzz.lvl", data, size) || !source.Write("enemies.hdq", data, size)) return 0;
    std::memset(&gProfile, 0, sizeof gProfile);
    gProfile.playerLife = 20;

    c_DRUX* drux = AcquireDrux(1);
    std::vector<HogStaticEntry> statics;
    ReadHogLevelFile(drux, "fuzz.lvl", &statics);
    std::vector<OysterEntry> oysters;
    ReadMemoryLevelFile(drux, "fuzz.lvl", &oysters);
    PuzzleLevelFile puzzle;
    ReadPuzzleLevelFile(drux, "fuzz.lvl", &puzzle);
    for (const OysterEntry& o : oysters)
        if (o.animation.empty() && (o.kind < 1 || o.kind > 8)) __builtin_trap();

    static cMatch3Snake* board = new cMatch3Snake();  // one board across inputs: BALL and POSITIONS carry over
    board->LoadLevel("fuzz");
    for (const BoardCell& c : board->cells)
        if (c.piece && (c.piece->Kind() < 0 || c.piece->Kind() > 16)) __builtin_trap();
    board->running = true;
    for (int i = 0; i < 8; ++i) {
        board->SettleStep();
        board->UpdateCrab();
        board->playerToMove = i % 2 == 0;  // the opponent searches on odd passes
        board->FindMoves();
    }
    for (int n : {0, 1, 2}) {
        Enemy& e = *board->opponent;
        e.LoadEnemyConfig(n);
        e.enemyMana = n * 10;
        (void)e.SnakeLength();
        if (e.WaitTime() < e.minWaitTime) __builtin_trap();
        e.ChoosePowerUps();
        e.Update(0.016f);
    }
    int cells[cMatch3Snake::kMaxPath], dirs[cMatch3Snake::kMaxPath];
    int n = 0;
    for (int target = 0; target < kBoardCells; target += 37) n = board->ExtendPath(target, n, cells, dirs);
    board->SaveForResume();
    board->LoadLevel("fuzz");

    // The other kinds as the level screen runs them, twice loaded.
    static cAquarium* scene = new cAquarium();
    gAquarium = scene;
    {
        cPuzzle puzzle;
        puzzle.dealSeed = [] { return 1u; };
        cHOG hog;
        cMemoryGame memory;
        for (cGame* game : {static_cast<cGame*>(&puzzle), static_cast<cGame*>(&hog), static_cast<cGame*>(&memory)}) {
            game->LoadLevel("fuzz");
            scene->AddObject(game);
            game->Start();
            for (int frame = 0; frame < 6; ++frame) {
                AdvanceTweens(0.05f);
                scene->Update(0.05f);
                game->Tick(0.05f);
                scene->Draw();
            }
            if (game == &puzzle) puzzle.ScrollTray(-40.0f);
            game->LoadLevel("fuzz");
            AdvanceTweens(0.05f);
            game->Result();
            game->SaveForResume();
        }
        for (int i = scene->objects.Count() - 1; i >= 0; --i)
            if (scene->objects.Get(i)->Kind() == AQUA_KIND_GAME) scene->objects.RemoveAt(i);
    }
    // The puzzle took its tweens with it.
    if (gTweens.Count() != 0) __builtin_trap();
    scene->Clear();
    gAquarium = nullptr;
    drux->DropRef();
    return 0;
}
