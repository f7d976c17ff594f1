// How fast and how deep the master searches: nodes per second at a fixed
// depth on one and two threads, the time to a depth on one and two threads
// (their ratio is the second thread's speed-up), and the depth it completes
// from the start position within 0.1 s, 1 s and 10 s; and how soon a
// search pondering on the opponent's time stops.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "master.h"
#include "ponder.h"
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

// Arguments: the position (0 the start, 1 the middle game), the depth, the
// threads. Timed on the wall clock: with two threads the calling thread's
// processor time is half the story.
void BM_NodesPerSecond(benchmark::State& bench) {
    const TGameState positions[] = {TGameState::Start(), MiddleGame()};
    const TGameState& root = positions[bench.range(0)];
    TMaster master(64);
    TMasterLimits limits;
    limits.TimeMs = TMasterLimits::kNoTimeLimit;
    limits.MaxDepth = static_cast<int32_t>(bench.range(1));
    limits.Threads = static_cast<int32_t>(bench.range(2));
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
BENCHMARK(BM_NodesPerSecond)
    ->Args({0, 11, 1})
    ->Args({1, 11, 1})
    ->Args({0, 11, 2})
    ->Args({1, 11, 2})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The wall time to finish a depth (13 from the start, 13 in the middle
// game) on one and on two threads: the ratio of the two is the speed-up a
// second thread brings, which is less than the nodes a second gained.
// Arguments: the position, the depth, the threads.
void BM_TimeToDepth(benchmark::State& bench) {
    const TGameState positions[] = {TGameState::Start(), MiddleGame()};
    const TGameState& root = positions[bench.range(0)];
    TMaster master(64);
    TMasterLimits limits;
    limits.TimeMs = TMasterLimits::kNoTimeLimit;
    limits.MaxDepth = static_cast<int32_t>(bench.range(1));
    limits.Threads = static_cast<int32_t>(bench.range(2));
    for (auto _ : bench) {
        bench.PauseTiming();
        master.Clear();
        bench.ResumeTiming();
        benchmark::DoNotOptimize(master.ChooseMove(root, {}, limits));
    }
    bench.counters["depth"] = master.LastInfo().Depth;
}
BENCHMARK(BM_TimeToDepth)
    ->Args({0, 13, 1})
    ->Args({0, 13, 2})
    ->Args({1, 13, 1})
    ->Args({1, 13, 2})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Processor time of this thread: the machine is shared, and other work
// must not count against the search.
int64_t ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

int64_t WallMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Arguments: the budget in milliseconds, the threads. One thread is
// counted in its processor time; two, on the wall clock.
void BM_DepthInTime(benchmark::State& bench) {
    const int64_t budget = bench.range(0);
    const int32_t threads = static_cast<int32_t>(bench.range(1));
    TMaster master(256);
    TSearchInfo deepest;
    int64_t deepestMs = 0;
    for (auto _ : bench) {
        master.Clear();
        // No clock inside the search: every iteration that ends within the
        // budget counts, and the first one that ends after it stops the run.
        std::atomic<bool> stop{false};
        TMasterLimits limits;
        limits.TimeMs = TMasterLimits::kNoTimeLimit;
        limits.Stop = &stop;
        limits.Threads = threads;
        const auto clock = [threads] { return threads == 1 ? ThreadCpuMs() : WallMs(); };
        const int64_t started = clock();
        master.ChooseMove(TGameState::Start(), {}, limits, [&](const TSearchInfo& info) {
            const int64_t spent = clock() - started;
            if (spent <= budget) {
                deepest = info;
                deepestMs = spent;
            } else {
                stop = true;
            }
        });
    }
    bench.counters["depth"] = deepest.Depth;
    bench.counters["nodes"] = static_cast<double>(deepest.Nodes);
    bench.counters["ms"] = static_cast<double>(deepestMs);
    bench.counters["wall_ms"] = static_cast<double>(deepest.ElapsedMs);
}
BENCHMARK(BM_DepthInTime)
    ->Args({100, 1})
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Args({100, 2})
    ->Args({1000, 2})
    ->Args({10000, 2})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// How long the person's move waits for the pondering to stop: Stop() from
// a search under way (20 ms into it) to its thread joined, helpers
// included; the median, the 90th percentile and the longest of the stops.
// On a loaded machine the wait is mostly the search thread's wait for a
// processor to see its flag on. Argument: the threads.
void BM_PonderStop(benchmark::State& bench) {
    TMaster master(64);
    TPonder ponder(master);
    TMasterLimits limits;
    limits.TimeMs = TMasterLimits::kNoTimeLimit;
    limits.Threads = static_cast<int32_t>(bench.range(0));
    std::vector<double> stopsUs;
    for (auto _ : bench) {
        bench.PauseTiming();
        ponder.Start(MiddleGame(), {}, limits);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        bench.ResumeTiming();
        const auto asked = std::chrono::steady_clock::now();
        ponder.Stop();
        const std::chrono::duration<double, std::micro> waited =
            std::chrono::steady_clock::now() - asked;
        stopsUs.push_back(waited.count());
    }
    std::sort(stopsUs.begin(), stopsUs.end());
    const auto at = [&stopsUs](double share) {
        return stopsUs[static_cast<std::size_t>(share * static_cast<double>(stopsUs.size() - 1))];
    };
    bench.counters["median_us"] = at(0.5);
    bench.counters["p90_us"] = at(0.9);
    bench.counters["longest_us"] = stopsUs.back();
}
BENCHMARK(BM_PonderStop)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(200)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
