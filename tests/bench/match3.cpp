// The match-3 board's per-frame work on the headless backend:
//   - the move search, run on every still frame, on a full board of four
//     kinds and on the worst board (one kind everywhere: every walk snakes
//     through all 192 cells);
//   - the path finder across a walled serpentine board;
//   - one settling pass over a full board whose every cell carries flows.
// Run from a Release build: bench_match3
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/sys/headless/HeadlessBackend.h"
#include "game/ProfileBlock.h"
#include "game/match3/GWave.h"
#include "game/match3/cMatch3Snake.h"
#include "game/pieces/cGameObj.h"
#include "game/pieces/cGameObjMgr.h"

namespace {

// One headless platform for the whole program: the engine has one instance.
class Platform {
public:
    Platform() {
        drux_ = static_cast<DRUX_Impl*>(AcquireDrux(1));
        drux_->UseBackend(sys::CreateHeadlessBackend());
        drux_->ChangeState(DRUX_STATE_FULLSCREEN, 0);
        drux_->OpenPlatform();
        drux_->SeedRandom(99);
    }
    ~Platform() {
        if (drux_->HasWindow()) drux_->ClosePlatform();
        drux_->DropRef();
    }

private:
    DRUX_Impl* drux_;
};

std::unique_ptr<cMatch3Snake> FullBoard(int kinds) {
    static constexpr int kKinds[4] = {PIECE_STAR, PIECE_URCHIN_BLUE, PIECE_URCHIN_VIOLET, PIECE_MEDUZA};
    auto board = std::make_unique<cMatch3Snake>();
    uint32_t s = 12345;
    for (int i = 0; i < kBoardCells; ++i) {
        board->cells[i].type = CELL_PLAYABLE;
        s = s * 214013u + 2531011u;
        board->PutPiece(i, board->pieces->Create(kKinds[(s >> 16) % uint32_t(kinds)]));
    }
    return board;
}

void FindMovesFourKinds(benchmark::State& state) {
    Platform platform;
    auto board = FullBoard(4);
    for (auto _ : state) benchmark::DoNotOptimize(board->FindMoves());
}
BENCHMARK(FindMovesFourKinds);

void FindMovesOneKind(benchmark::State& state) {
    Platform platform;
    auto board = FullBoard(1);
    for (auto _ : state) benchmark::DoNotOptimize(board->FindMoves());
}
BENCHMARK(FindMovesOneKind);

void PathFinderSerpentine(benchmark::State& state) {
    GWave wave(kBoardColumns, kBoardRows);
    GWaveStep steps[250];
    for (auto _ : state) {
        // As the drag sets it up: walls, the free cells of the path's kind,
        // the border ring.
        for (int y = 0; y < kBoardRows; ++y)
            for (int x = 0; x < kBoardColumns; ++x) {
                const bool wall = y % 2 == 1 && ((y / 2) % 2 == 0 ? x < 14 : x > 1);
                wave.At(x, y) = wall ? GWave::kWall : GWave::kFree;
            }
        wave.SetBorderWalls();
        benchmark::DoNotOptimize(wave.FindPath(steps, 250, 1, 1, 1, 10));
    }
}
BENCHMARK(PathFinderSerpentine);

void SettlePassFullBoard(benchmark::State& state) {
    Platform platform;
    auto board = FullBoard(4);
    for (auto _ : state) {
        // Every cell flows, but the board is full: each tries its directions.
        for (BoardCell& c : board->cells) c.flow = FLOW_DOWN | FLOW_LEFT | FLOW_RIGHT | FLOW_DOWN_LEFT;
        benchmark::DoNotOptimize(board->SettleStep());
    }
}
BENCHMARK(SettlePassFullBoard);

}  // namespace
