#include "zobrist.h"

#include <array>

namespace {

constexpr int32_t kCountValues = kTotalBalls + 1;  // 0..162 balls

struct TZobristTable {
    std::array<std::array<uint64_t, kCountValues>, 19> Cell{};
    std::array<std::array<uint64_t, kCountValues>, 3> Base{};
    std::array<std::array<uint64_t, 10>, 3> Tuz{};
    uint64_t SecondToMove = 0;
    // The same counts by the tournament rules are another position: the
    // table must never answer one with the other's score.
    uint64_t Tournament = 0;
};

// SplitMix64: fixed keys, so a position has the same key in every run.
uint64_t NextKey(uint64_t& seed) {
    uint64_t z = (seed += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

TZobristTable MakeTable() {
    TZobristTable table;
    uint64_t seed = 0x7A1B0C0FFEEULL;
    for (auto& cell : table.Cell) {
        for (auto& key : cell) {
            key = NextKey(seed);
        }
    }
    for (auto& base : table.Base) {
        for (auto& key : base) {
            key = NextKey(seed);
        }
    }
    for (auto& tuz : table.Tuz) {
        for (auto& key : tuz) {
            key = NextKey(seed);
        }
    }
    table.SecondToMove = NextKey(seed);
    table.Tournament = NextKey(seed);
    return table;
}

const TZobristTable& Table() {
    static const TZobristTable table = MakeTable();
    return table;
}

// Every key of every node passes through here: a count in range, as in
// every sound position, is taken as it is without a division.
inline uint32_t Fold(int32_t value, uint32_t range) {
    const auto unsignedValue = static_cast<uint32_t>(value);
    return unsignedValue < range ? unsignedValue : unsignedValue % range;
}

}  // namespace

uint64_t ZobristKey(const TGameState& state) {
    const TZobristTable& table = Table();
    uint64_t key = state.ToMove == 2 ? table.SecondToMove : 0;
    if (state.Rules == ERules::Tournament) {
        key ^= table.Tournament;
    }
    for (int32_t cell = 1; cell <= 18; ++cell) {
        key ^= table.Cell[cell][Fold(state.Cells[cell], kCountValues)];
    }
    for (int32_t player = 1; player <= 2; ++player) {
        key ^= table.Base[player][Fold(state.Bases[player], kCountValues)];
        key ^= table.Tuz[player][Fold(state.Tuz[player], 10)];
    }
    return key;
}
