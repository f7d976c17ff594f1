#include "transposition_table.h"

#include <algorithm>

TTranspositionTable::TTranspositionTable(std::size_t megabytes) {
    // A power of two of entries, so that a key finds its slot with a mask.
    const std::size_t wanted =
        std::max<std::size_t>(megabytes, 1) * 1024 * 1024 / sizeof(TTableEntry);
    std::size_t size = 1;
    while (size * 2 <= wanted) {
        size *= 2;
    }
    entries_.resize(size);
    mask_ = size - 1;
}

const TTableEntry* TTranspositionTable::Find(uint64_t key) const {
    const TTableEntry& entry = entries_[key & mask_];
    return entry.Key == key && entry.Bound != EBound::None ? &entry : nullptr;
}

void TTranspositionTable::Store(uint64_t key, int32_t depth, int32_t score, EBound bound,
                                int32_t move) {
    TTableEntry& entry = entries_[key & mask_];
    // Always the newest: the search only takes a score stored at the very
    // depth it needs, which the current iteration is the one to provide.
    entry.Key = key;
    entry.Score = score;
    entry.Depth = static_cast<int16_t>(depth);
    entry.Bound = bound;
    entry.Move = static_cast<uint8_t>(move);
}

void TTranspositionTable::Clear() {
    std::fill(entries_.begin(), entries_.end(), TTableEntry{});
}
