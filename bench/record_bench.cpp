// How fast a record file opens: N random games played by the rules (seeded)
// are written once, then the whole text is read, every move replayed. The
// counters give the text's size, the games and the moves; time per read is
// the whole file's.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "game_record.h"
#include "random_games.h"

namespace {

// Written once per size: the writing is not what is measured.
const std::string& RecordText(int64_t games) {
    static std::vector<std::pair<int64_t, std::string>> made;
    for (const auto& [count, text] : made) {
        if (count == games) {
            return text;
        }
    }
    std::mt19937 random(20241226);
    std::vector<TGameRecord> records;
    for (int64_t i = 0; i < games; ++i) {
        records.push_back(MakeRandomGame(random));
    }
    made.emplace_back(games, WriteGameRecords(records));
    return made.back().second;
}

void BM_ReadRecordFile(benchmark::State& state) {
    const std::string& text = RecordText(state.range(0));
    size_t moves = 0;
    for (auto _ : state) {
        std::vector<TGameRecord> games;
        TRecordError error;
        if (!ReadGameRecords(text, games, error)) {
            state.SkipWithError(error.Message.c_str());
            break;
        }
        moves = 0;
        for (const TGameRecord& game : games) {
            moves += game.Moves.size();
        }
        benchmark::DoNotOptimize(games.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["games"] = static_cast<double>(state.range(0));
    state.counters["moves"] = static_cast<double>(moves);
}
BENCHMARK(BM_ReadRecordFile)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_WriteRecordFile(benchmark::State& state) {
    std::mt19937 random(20241226);
    std::vector<TGameRecord> games;
    for (int64_t i = 0; i < state.range(0); ++i) {
        games.push_back(MakeRandomGame(random));
    }
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = WriteGameRecords(games);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_WriteRecordFile)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
