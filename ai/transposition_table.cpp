#include "transposition_table.h"

#include <algorithm>

TTranspositionTable::TTranspositionTable(std::size_t megabytes) {
    // A power of two of slots, so that a key finds its slot with a mask.
    const std::size_t wanted =
        std::max<std::size_t>(megabytes, 1) * 1024 * 1024 / (sizeof(TTableEntry) * kWays);
    std::size_t slots = 1;
    while (slots * 2 <= wanted) {
        slots *= 2;
    }
    entries_.resize(slots * kWays);
    mask_ = slots - 1;
}

const TTableEntry* TTranspositionTable::Find(uint64_t key) const {
    const TTableEntry* slot = &entries_[(key & mask_) * kWays];
    for (std::size_t way = 0; way < kWays; ++way) {
        if (slot[way].Key == key && slot[way].Bound != EBound::None) {
            return &slot[way];
        }
    }
    return nullptr;
}

void TTranspositionTable::Store(uint64_t key, int32_t depth, int32_t score, EBound bound,
                                int32_t move) {
    TTableEntry* slot = &entries_[(key & mask_) * kWays];
    TTableEntry* target = &slot[1];
    if (slot[1].Key == key) {
        target = &slot[1];
    } else if (slot[0].Key == key || slot[0].Generation != generation_ || depth >= slot[0].Depth) {
        // The kept entry gives way to its own position, to a deeper or equal
        // search, or when an earlier search stored it.
        target = &slot[0];
    }
    if (target->Key == key && move == 0) {
        move = target->Move;  // a bound without a best move keeps the old one
    }
    target->Key = key;
    target->Score = score;
    target->Depth = static_cast<int8_t>(std::min(depth, 127));
    target->Bound = bound;
    target->Move = static_cast<uint8_t>(move);
    target->Generation = generation_;
}

void TTranspositionTable::Clear() {
    std::fill(entries_.begin(), entries_.end(), TTableEntry{});
    generation_ = 0;
}
