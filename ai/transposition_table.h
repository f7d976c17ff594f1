// The master's transposition table: what earlier visits learnt about a
// position, found by its Zobrist key. Searches on several threads share
// one table without a lock: an entry is two words, the key folded with
// the data and the data, so a pair torn by two threads writing at once no
// longer matches its key and reads as empty.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

enum class EBound : uint8_t { None, Exact, Lower, Upper };

struct TTableEntry {
    int32_t Score = 0;  // mate scores relative to this position, not the root
    int8_t Depth = -1;
    EBound Bound = EBound::None;
    uint8_t Move = 0;        // best cell number 1..9, 0 for none
    uint8_t Generation = 0;  // the search that stored it
};

class TTranspositionTable {
public:
    explicit TTranspositionTable(std::size_t megabytes);

    // The entry stored for `key` into `entry`; false when there is none.
    bool Find(uint64_t key, TTableEntry& entry) const;
    void Store(uint64_t key, int32_t depth, int32_t score, EBound bound, int32_t move);
    // Marks what is stored so far as older than what the next search stores.
    void NewSearch() { generation_.fetch_add(1, std::memory_order_relaxed); }
    void Clear();
    std::size_t Megabytes() const { return megabytes_; }

private:
    struct TSlotEntry {
        std::atomic<uint64_t> Check;  // the key xor Data
        std::atomic<uint64_t> Data;   // a TTableEntry packed
    };
    // Two entries a slot: one kept for the deeper search it cost, one for
    // the newest position, so that deep results survive the flood of
    // shallow ones and the shallow ones still find a place.
    static constexpr std::size_t kWays = 2;

    std::unique_ptr<TSlotEntry[]> entries_;
    std::size_t mask_ = 0;  // over slots, each kWays entries
    std::size_t megabytes_ = 0;
    std::atomic<uint8_t> generation_{0};
};
