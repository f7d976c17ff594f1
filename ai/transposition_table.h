// The master's transposition table: what earlier visits learnt about a
// position, found by its Zobrist key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

enum class EBound : uint8_t { None, Exact, Lower, Upper };

struct TTableEntry {
    uint64_t Key = 0;
    int32_t Score = 0;  // mate scores relative to this position, not the root
    int16_t Depth = -1;
    EBound Bound = EBound::None;
    uint8_t Move = 0;  // best cell number 1..9, 0 for none
};

class TTranspositionTable {
public:
    explicit TTranspositionTable(std::size_t megabytes);

    // The entry stored for `key`, or nullptr.
    const TTableEntry* Find(uint64_t key) const;
    void Store(uint64_t key, int32_t depth, int32_t score, EBound bound, int32_t move);
    void Clear();

private:
    std::vector<TTableEntry> entries_;
    std::size_t mask_ = 0;
};
