// Grows an opening book from the start position, one half-move deeper at a
// time: every position of a depth is searched before any of the next, so
// a build stopped at any moment leaves a book whole to the depth it
// finished. A position the book already holds is not searched again: a
// build goes on from the book an earlier one left.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "game_state.h"
#include "opening_book.h"

// The moves a long search finds for the side to move, best first: the
// best and those within the margin of it. Empty when it was stopped.
using TBookSearch = std::function<std::vector<int32_t>(const TGameState& state)>;

struct TBookProgress {
    int32_t Ply = 0;        // the depth under way, half-moves from the start
    int32_t Done = 0;       // positions of that depth gone through
    int32_t Positions = 0;  // positions of that depth
    int32_t Searched = 0;   // positions searched in this run
};

struct TBookBuildOptions {
    ERules Rules = ERules::Program;
    int32_t Depth = 12;  // positions up to this many half-moves from the start less one get moves
    // The first this many half-moves go on with every move, not only the
    // book's: the book then answers each of them.
    int32_t WidePlies = 1;
    const std::atomic<bool>* Stop = nullptr;
    std::function<void(const TBookProgress&)> OnProgress;
    // Called after every search, to keep what was found (the tool writes
    // the file now and then).
    std::function<void(const TOpeningBook&)> OnSearched;
};

// Adds to `book` until the depth is reached or the build is stopped; true
// when the depth was reached. The book's depth is the depth finished.
bool BuildBook(const TBookBuildOptions& options, const TBookSearch& search, TOpeningBook& book);

// The best move and the others whose scores (from the side to move's
// view, `lines` best first) are within `margin` of it.
struct TScoredMove {
    int32_t Move = 0;
    int32_t Score = 0;
};
std::vector<int32_t> MovesWithinMargin(const std::vector<TScoredMove>& lines, int32_t margin);
