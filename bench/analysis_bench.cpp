// The analysis of a whole game on the worker threads, wall time: a game of
// 100 moves at 0.1 s a position, on every core (the goal: at most 12 s on
// a 2-core machine).
#include <benchmark/benchmark.h>

#include <random>
#include <thread>

#include "analysis.h"
#include "game_replay.h"
#include "level_choice.h"

namespace {

// A game as people play it: level 5 against level 3 after a few random
// half-moves, cut at `length` moves; seeds are tried until a game lasts
// that long.
std::vector<TMoveRecord> PlayedGame(int32_t length) {
    for (uint32_t seed = 1;; ++seed) {
        std::mt19937 random(seed);
        TGameReplay replay;
        while (replay.Result() == 0 && replay.Moves() < length) {
            const TGameState& position = replay.Position();
            int32_t cell = 0;
            if (replay.Moves() < 6) {
                const std::vector<int32_t> cells = PlayableCells(position);
                cell = cells.empty() ? 0 : cells[random() % cells.size()];
            } else {
                cell = ChooseAtLevel(position, position.ToMove == 1 ? 5 : 3).Cell;
            }
            replay.Play(cell);
        }
        if (replay.Moves() == length && replay.EndedAfter() < 0) {
            return replay.Records();
        }
    }
}

void BM_AnalyseGame(benchmark::State& bench) {
    const std::vector<TMoveRecord> moves = PlayedGame(static_cast<int32_t>(bench.range(0)));
    TAnalysisLimits limits;
    limits.TimeMs = bench.range(1);
    int32_t marked = 0;
    for (auto _ : bench) {
        const std::optional<TGameAnalysis> analysis = AnalyseGame(moves, limits);
        marked = 0;
        for (const TMoveAnalysis& move : analysis->Moves) {
            marked += move.Mark != EMoveMark::None ? 1 : 0;
        }
    }
    bench.counters["moves"] = static_cast<double>(moves.size());
    bench.counters["marked"] = marked;
    bench.counters["threads"] = std::thread::hardware_concurrency();
}
BENCHMARK(BM_AnalyseGame)
    ->Args({100, 100})
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
