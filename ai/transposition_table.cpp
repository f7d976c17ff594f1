#include "transposition_table.h"

#include <algorithm>

namespace {

uint64_t Pack(const TTableEntry& entry) {
    return static_cast<uint64_t>(static_cast<uint32_t>(entry.Score)) |
           static_cast<uint64_t>(static_cast<uint8_t>(entry.Depth)) << 32 |
           static_cast<uint64_t>(entry.Bound) << 40 | static_cast<uint64_t>(entry.Move) << 48 |
           static_cast<uint64_t>(entry.Generation) << 56;
}

TTableEntry Unpack(uint64_t data) {
    TTableEntry entry;
    entry.Score = static_cast<int32_t>(static_cast<uint32_t>(data));
    entry.Depth = static_cast<int8_t>(static_cast<uint8_t>(data >> 32));
    entry.Bound = static_cast<EBound>(static_cast<uint8_t>(data >> 40));
    entry.Move = static_cast<uint8_t>(data >> 48);
    entry.Generation = static_cast<uint8_t>(data >> 56);
    return entry;
}

}  // namespace

TTranspositionTable::TTranspositionTable(std::size_t megabytes) {
    // A power of two of slots, so that a key finds its slot with a mask.
    megabytes_ = std::max<std::size_t>(megabytes, 1);
    const std::size_t wanted = megabytes_ * 1024 * 1024 / (sizeof(TSlotEntry) * kWays);
    std::size_t slots = 1;
    while (slots * 2 <= wanted) {
        slots *= 2;
    }
    entries_.reset(new TSlotEntry[slots * kWays]);
    mask_ = slots - 1;
    Clear();
}

bool TTranspositionTable::Find(uint64_t key, TTableEntry& entry) const {
    const TSlotEntry* slot = &entries_[(key & mask_) * kWays];
    for (std::size_t way = 0; way < kWays; ++way) {
        const uint64_t data = slot[way].Data.load(std::memory_order_relaxed);
        const uint64_t check = slot[way].Check.load(std::memory_order_relaxed);
        if ((check ^ data) == key && data != 0) {
            entry = Unpack(data);
            return entry.Bound != EBound::None;
        }
    }
    return false;
}

void TTranspositionTable::Store(uint64_t key, int32_t depth, int32_t score, EBound bound,
                                int32_t move) {
    TSlotEntry* slot = &entries_[(key & mask_) * kWays];
    const uint8_t generation = generation_.load(std::memory_order_relaxed);
    uint64_t data[kWays];
    bool own[kWays];
    for (std::size_t way = 0; way < kWays; ++way) {
        data[way] = slot[way].Data.load(std::memory_order_relaxed);
        own[way] = (slot[way].Check.load(std::memory_order_relaxed) ^ data[way]) == key;
    }
    const TTableEntry kept = Unpack(data[0]);
    std::size_t target = 1;
    if (!own[1] && (own[0] || kept.Generation != generation || depth >= kept.Depth)) {
        // The kept entry gives way to its own position, to a deeper or equal
        // search, or when an earlier search stored it.
        target = 0;
    }
    TTableEntry entry;
    entry.Score = score;
    entry.Depth = static_cast<int8_t>(std::min(depth, 127));
    entry.Bound = bound;
    entry.Move = static_cast<uint8_t>(move);
    entry.Generation = generation;
    if (own[target] && move == 0) {
        entry.Move = Unpack(data[target]).Move;  // a bound without a best move keeps the old one
    }
    const uint64_t packed = Pack(entry);
    slot[target].Data.store(packed, std::memory_order_relaxed);
    slot[target].Check.store(key ^ packed, std::memory_order_relaxed);
}

void TTranspositionTable::Clear() {
    const std::size_t count = (mask_ + 1) * kWays;
    for (std::size_t i = 0; i < count; ++i) {
        entries_[i].Data.store(0, std::memory_order_relaxed);
        entries_[i].Check.store(0, std::memory_order_relaxed);
    }
    generation_.store(0, std::memory_order_relaxed);
}
