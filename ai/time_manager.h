// How long the master thinks about one move on a game clock: from the
// time the side to move has left, its increment and the moves to the next
// time control, a target and a hard limit for this move.
//
// The target is a share of the remaining time (as if as many moves were
// still to come as a game usually has left, or the moves to go) plus most
// of the increment: each move given back to the clock is spent again at
// once. No new iteration of the search begins after the target (a little
// later while the best move keeps changing); the hard limit ends the
// search wherever it is, and always leaves a reserve on the clock for the
// answer to reach the host and for the moves still to come.
#pragma once

#include <cstdint>

struct TMoveClock {
    int64_t RemainingMs = 0;  // on the side to move's clock, before this move
    int64_t IncrementMs = 0;  // added to it after each of its moves
    int32_t MovesToGo = 0;    // moves to the next time control, 0 for the rest of the game
};

struct TTimeBudget {
    int64_t TargetMs = 0;  // no new iteration begins after it
    int64_t HardMs = 0;    // the search ends at it; 0 answers at once
};

// Moves the remaining time is spread over when the clock gives no moves to
// go: a game of this program lasts about 60 moves a side, and the moves
// near its end are quick, so about 30 are still to think about in most
// positions. Spending a fixed share of what is left never empties the clock.
constexpr int32_t kMovesLeftGuess = 30;
// Kept on the clock whatever the budget: the answer's way back to the
// host, the threads' start, a slow moment of a busy machine.
constexpr int64_t kClockReserveMs = 50;

TTimeBudget PlanMoveTime(const TMoveClock& clock);

// The time after which no new iteration begins: the target, stretched by
// half while the last iteration changed the best move (the search has not
// settled), never past the hard limit.
int64_t IterationCutoffMs(const TTimeBudget& budget, bool bestMoveChanged);
