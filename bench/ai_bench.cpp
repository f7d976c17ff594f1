// How fast the computer opponent thinks: one simulated move, and a whole
// choice at each level from the start and from three positions of play,
// beside the plain ball-by-ball model of the same search for comparison.
#include <benchmark/benchmark.h>

#include <vector>

#include "ai.h"
#include "ball_by_ball_model.h"
#include "tables.h"

namespace {

TAiPosition Snapshot(const int32_t (&slots)[22]) {
    TAiPosition pos;
    for (int32_t slot = 1; slot <= 22; ++slot) {
        pos[slot] = slots[slot - 1];
    }
    return pos;
}

// Slots 1..22: the computer's row, the person's row, the bases of the
// computer and the person, then their tuz entries.
const TAiPosition& Position(int64_t which) {
    static const TAiPosition positions[] = {
        TAi().Position,
        // After 13 half-moves: the computer holds a tuz, long rows of 15s.
        Snapshot({1, 2, 1, 16, 5, 16, 5, 15, 15, 1, 2, 15, 2, 14, 14, 0, 0, 1, 35, 2, 7, 0}),
        // A computer well ahead, the person's row thinning out.
        Snapshot({2, 15, 4, 5, 3, 14, 13, 13, 1, 4, 2, 0, 13, 0, 1, 2, 3, 2, 55, 10, 5, 0}),
        // Both tuz claimed, one heavy cell in each row.
        Snapshot({4, 1, 0, 27, 2, 7, 0, 11, 5, 3, 8, 1, 22, 0, 6, 2, 9, 4, 28, 22, 6, 3}),
    };
    return positions[which];
}

const char* const kPositionNames[] = {"start", "tuz_and_15s", "computer_ahead", "both_tuz_heavy"};

void BM_SimulateMove(benchmark::State& state) {
    struct TMove {
        const TAiPosition* pos;
        int32_t player;
        int32_t cell;
    };
    std::vector<TMove> moves;
    for (int64_t which = 0; which < 4; ++which) {
        const TAiPosition& pos = Position(which);
        for (int32_t player = 1; player <= 2; ++player) {
            for (int32_t cell = 1; cell <= 9; ++cell) {
                if (pos[PlayerPit[player][cell]] > 0) {
                    moves.push_back({&pos, player, cell});
                }
            }
        }
    }
    const TAi ai;
    for (auto _ : state) {
        for (const TMove& move : moves) {
            int32_t score = 0;
            TAiPosition next;
            ai.SimulateMove(*move.pos, move.player, move.cell, score, next);
            benchmark::DoNotOptimize(score);
            benchmark::DoNotOptimize(next);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(moves.size()));
}
BENCHMARK(BM_SimulateMove);

void BM_ChooseMove(benchmark::State& state) {
    const int64_t which = state.range(0);
    const auto level = static_cast<int32_t>(state.range(1));
    TAi ai;
    ai.Position = Position(which);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ai.ChooseMove(level));
    }
    state.SetLabel(kPositionNames[which]);
}
BENCHMARK(BM_ChooseMove)
    ->ArgNames({"position", "level"})
    ->ArgsProduct({{0, 1, 2, 3}, {1, 3, 5}})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The same choices made by the plain model, to read the speed-up in the
// same run.
void BM_ModelChoice(benchmark::State& state) {
    const int64_t which = state.range(0);
    const auto level = static_cast<int32_t>(state.range(1));
    const TAiPosition pos = Position(which);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ball_model::Choice(pos, level));
    }
    state.SetLabel(kPositionNames[which]);
}
BENCHMARK(BM_ModelChoice)
    ->ArgNames({"position", "level"})
    ->ArgsProduct({{0, 1, 2, 3}, {5}})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
