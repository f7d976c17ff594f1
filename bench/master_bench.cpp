// How fast and how deep the master searches, on one thread: nodes per
// second at a fixed depth, and the full-width depth it completes from the
// start position within 0.1 s, 1 s and 10 s.
#include <benchmark/benchmark.h>

#include <time.h>

#include <atomic>

#include "master.h"
#include "tables.h"

namespace {

// A middle-game position reached after a dozen half-moves of play.
TGameState MiddleGame() {
    TGameState state;
    const int32_t cells[19] = {0, 1, 12, 3, 14, 1, 13, 12, 2, 11, 0, 13, 12, 2, 14, 1, 13, 12, 11};
    std::copy(cells, cells + 19, state.Cells);
    state.Bases[1] = 6;
    state.Bases[2] = 0;
    int32_t total = state.Bases[1];
    for (int32_t cell = 1; cell <= 18; ++cell) {
        total += state.Cells[cell];
    }
    state.Bases[2] = 162 - total;
    return state;
}

void BM_NodesPerSecond(benchmark::State& bench) {
    const TGameState positions[] = {TGameState::Start(), MiddleGame()};
    const TGameState& root = positions[bench.range(0)];
    TMaster master(64);
    TMasterLimits limits;
    limits.TimeMs = TMasterLimits::kNoTimeLimit;
    limits.MaxDepth = static_cast<int32_t>(bench.range(1));
    int64_t nodes = 0;
    for (auto _ : bench) {
        // Emptying the 64 MB table is no part of searching: a game does it
        // once, not before every move.
        bench.PauseTiming();
        master.Clear();
        bench.ResumeTiming();
        benchmark::DoNotOptimize(master.ChooseMove(root, {}, limits));
        nodes += master.LastInfo().Nodes;
    }
    bench.counters["nps"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    bench.counters["nodes"] = static_cast<double>(master.LastInfo().Nodes);
}
BENCHMARK(BM_NodesPerSecond)->Args({0, 11})->Args({1, 11})->Unit(benchmark::kMillisecond);

// Processor time of this thread: the machine is shared, and other work
// must not count against the search.
int64_t ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void BM_DepthInTime(benchmark::State& bench) {
    const int64_t budget = bench.range(0);
    TMaster master(256);
    TSearchInfo deepest;
    int64_t deepestCpuMs = 0;
    for (auto _ : bench) {
        master.Clear();
        // No clock inside the search: every iteration that ends within the
        // budget counts, and the first one that ends after it stops the run.
        std::atomic<bool> stop{false};
        TMasterLimits limits;
        limits.TimeMs = TMasterLimits::kNoTimeLimit;
        limits.Stop = &stop;
        const int64_t started = ThreadCpuMs();
        master.ChooseMove(TGameState::Start(), {}, limits, [&](const TSearchInfo& info) {
            const int64_t spent = ThreadCpuMs() - started;
            if (spent <= budget) {
                deepest = info;
                deepestCpuMs = spent;
            } else {
                stop = true;
            }
        });
    }
    bench.counters["depth"] = deepest.Depth;
    bench.counters["nodes"] = static_cast<double>(deepest.Nodes);
    bench.counters["cpu_ms"] = static_cast<double>(deepestCpuMs);
    bench.counters["wall_ms"] = static_cast<double>(deepest.ElapsedMs);
}
BENCHMARK(BM_DepthInTime)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
