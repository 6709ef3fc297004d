// Any bytes as a level file, read by the readers of all four game kinds;
// the match-3 board then settles, searches, drags, saves and restores what
// it read, so nothing a file holds can reach outside a table.
#include <cstring>

#include "FuzzFiles.h"
#include "game/ProfileBlock.h"
#include "game/levels/HogLevelFile.h"
#include "game/levels/MemoryLevelFile.h"
#include "game/levels/PuzzleLevelFile.h"
#include "game/match3/cMatch3Snake.h"
#include "game/pieces/cGameObj.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    const fuzz::ScratchSource& source = fuzz::ScratchSource::Get();
    if (!source.Write("fuzz.lvl", data, size)) return 0;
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
        board->FindMoves();
    }
    int cells[cMatch3Snake::kMaxPath], dirs[cMatch3Snake::kMaxPath];
    int n = 0;
    for (int target = 0; target < kBoardCells; target += 37) n = board->ExtendPath(target, n, cells, dirs);
    board->SaveForResume();
    board->LoadLevel("fuzz");
    drux->DropRef();
    return 0;
}
