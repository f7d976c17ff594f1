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

// The balls the side to move's cell `number` would take into his base (a
// capture or a tuz claim), worked out without sowing: the count of the last
// cell follows from the number of balls alone.
int32_t CaptureOf(const TGameState& state, int32_t number);

// 0 while the game goes on, 1 or 2 for the winner, 3 for a draw: a base
// above 81 wins, 81 with the other player's row empty draws.
int32_t StateGameResult(const TGameState& state);

// How many of `player`'s nine cells hold a ball.
int32_t NonEmptyCells(const TGameState& state, int32_t player);
