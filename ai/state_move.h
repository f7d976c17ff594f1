// The move and the end of the game on a TGameState, without any display:
// what the master searches with and what the match tool plays with. It must
// leave exactly the counts, bases and tuz entries that the board's own
// move leaves.
#pragma once

#include <cstdint>

#include "game_state.h"

// What a move did, beyond the position it left.
struct TStateMoveEffect {
    int32_t Balls = 0;     // lifted from the start cell; 0 for a pass
    int32_t Captured = 0;  // taken into the mover's base: an even count, 3 for a claim
    int32_t LastCell = 0;  // cell index 1..18 of the last ball, 0 for a pass
};

// Sows the side to move's cell number `number` (1..9) and hands the turn to
// the other player. An empty cell, or a number outside 1..9, is a pass:
// only the turn changes. The state must be sound (every tuz cell empty).
TStateMoveEffect PlayStateMove(TGameState& state, int32_t number);

// 0 while the game goes on, 1 or 2 for the winner, 3 for a draw: a base
// above 81 wins, 81 with the other player's row empty draws.
int32_t StateGameResult(const TGameState& state);

// The three below run at almost every node of the master's search: they
// are defined here so that the search has them inline.

// The cell index of `player`'s tuz, 0 while he has none. Player 1 claims in
// the upper row, player 2 in the lower one.
inline int32_t StateTuzCell(const TGameState& state, int32_t player) {
    const int32_t number = state.Tuz[player];
    if (number == 0) {
        return 0;
    }
    return player == 1 ? number + 9 : number;
}

// The balls the side to move's cell `number` would take into his base (a
// capture or a tuz claim), worked out without sowing: the count of the last
// cell follows from the number of balls alone.
inline int32_t CaptureOf(const TGameState& state, int32_t number) {
    const int32_t mover = state.ToMove;
    const int32_t start = mover == 1 ? number : number + 9;
    const int32_t balls = state.Cells[start];
    if (balls <= 0) {
        return 0;
    }
    // The last ball: one step for a single ball, else balls - 1 steps
    // onwards, and every whole lap leaves one ball in every cell. Most
    // cells hold less than a lap, and then no division is needed.
    const int32_t onwards = balls - 1;
    const int32_t laps = onwards < 18 ? 0 : onwards / 18;
    const int32_t steps = balls == 1 ? 1 : onwards - laps * 18;
    if (steps == 0) {
        return 0;  // back in the start cell, the mover's own row
    }
    const int32_t to = start + steps;
    const int32_t last = to > 18 ? to - 18 : to;
    const bool inOwnRow = (last <= 9) == (mover == 1);
    if (inOwnRow || last == StateTuzCell(state, 1) || last == StateTuzCell(state, 2)) {
        return 0;
    }
    const int32_t count = state.Cells[last] + laps + 1;
    if (count % 2 == 0) {
        return count;
    }
    const int32_t owner = 3 - mover;
    const int32_t lastNumber = last <= 9 ? last : last - 9;
    const bool claims =
        count == 3 && state.Tuz[mover] == 0 && lastNumber != 9 && lastNumber != state.Tuz[owner];
    return claims ? 3 : 0;
}

// How many of `player`'s nine cells hold a ball.
inline int32_t NonEmptyCells(const TGameState& state, int32_t player) {
    const int32_t first = player == 1 ? 1 : 10;
    int32_t nonEmpty = 0;
    for (int32_t cell = first; cell < first + 9; ++cell) {
        nonEmpty += state.Cells[cell] > 0 ? 1 : 0;
    }
    return nonEmpty;
}
