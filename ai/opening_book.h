// The opening book: positions near the start, each with the move or moves
// the master chose there when it searched long, the best first and the
// others that scored within a small margin of it. The master plays a book
// move at once instead of searching.
//
// The book is written as a file of its own (WriteBook) and read back from
// untrusted bytes (ReadBook): a header with a magic word, the format
// version, the depth it was built to, the number of entries and a checksum,
// then the entries in ascending order of their keys. Bytes that break any
// of this are refused with the reason and leave the book empty.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "game_state.h"

// A position as the book keys it: the 18 counts, both bases, both tuz
// (4 bits each), the side to move and the rules. Whole, not hashed: two
// positions never share a key, and a key read from a file can be checked
// for a sound position.
constexpr std::size_t kBookKeyBytes = 22;
using TBookKey = std::array<uint8_t, kBookKeyBytes>;

TBookKey BookKey(const TGameState& state);

class TOpeningBook {
public:
    // The moves of the side to move of `state`, cell numbers 1..9, best
    // first; empty when the book does not hold the position.
    std::vector<int32_t> Moves(const TGameState& state) const;
    bool Holds(const TGameState& state) const { return entries_.count(BookKey(state)) != 0; }
    // One of the position's moves, each as likely as the others (they
    // scored alike); 0 when the book does not hold it.
    int32_t Choose(const TGameState& state, std::mt19937_64& random) const;

    // Sets the moves of a sound position, best first: non-empty cells of
    // the side to move, each once. False, and nothing changed, otherwise.
    bool Set(const TGameState& state, const std::vector<int32_t>& moves);

    // Adds the positions of `other` that this book does not hold yet.
    void Add(const TOpeningBook& other) {
        entries_.insert(other.entries_.begin(), other.entries_.end());
    }

    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    // The half-moves from the start the book was built to.
    int32_t Depth() const { return depth_; }
    void SetDepth(int32_t depth) { depth_ = depth; }

    // In key order, as the file holds them.
    const std::map<TBookKey, std::vector<uint8_t>>& Entries() const { return entries_; }

private:
    std::map<TBookKey, std::vector<uint8_t>> entries_;
    int32_t depth_ = 0;
};

enum class EBookError {
    None,
    NotABook,     // the magic word is not ours
    NewVersion,   // a format version this program does not know
    TooLarge,     // more entries, or more bytes, than a book may have
    Truncated,    // fewer bytes than the header and the entries need, or more
    Damaged,      // the checksum does not hold
    BadHeader,    // a depth out of range, a reserved byte set
    BadPosition,  // an entry's key is no sound position
    BadMove,      // an entry's moves are none, repeated or empty cells
    Unordered,    // the keys are not in strictly ascending order
};

// English words for an error, for the engine's and the builder's messages.
const char* BookErrorText(EBookError error);

// The deepest book and the most entries a file may hold.
constexpr int32_t kMaxBookDepth = 60;
constexpr uint32_t kMaxBookEntries = 1u << 20;

std::string WriteBook(const TOpeningBook& book);
// Reads `bytes` into `book`, which is left empty on any error.
EBookError ReadBook(std::string_view bytes, TOpeningBook& book);
