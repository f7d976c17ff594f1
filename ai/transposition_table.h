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
    int8_t Depth = -1;
    EBound Bound = EBound::None;
    uint8_t Move = 0;        // best cell number 1..9, 0 for none
    uint8_t Generation = 0;  // the search that stored it
};

class TTranspositionTable {
public:
    explicit TTranspositionTable(std::size_t megabytes);

    // The entry stored for `key`, or nullptr.
    const TTableEntry* Find(uint64_t key) const;
    void Store(uint64_t key, int32_t depth, int32_t score, EBound bound, int32_t move);
    // Marks what is stored so far as older than what the next search stores.
    void NewSearch() { ++generation_; }
    void Clear();

private:
    // Two entries a slot: one kept for the deeper search it cost, one for
    // the newest position, so that deep results survive the flood of
    // shallow ones and the shallow ones still find a place.
    static constexpr std::size_t kWays = 2;

    std::vector<TTableEntry> entries_;
    std::size_t mask_ = 0;  // over slots, each kWays entries
    uint8_t generation_ = 0;
};
