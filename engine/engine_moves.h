// Moves on a TGameState, carried out by the board's own rules, for the
// engine program's `position` command.
#pragma once

#include <cstdint>
#include <string>

#include "game_state.h"

// True when one of `player`'s nine cells holds a ball.
bool HasBall(const TGameState& state, int32_t player);

// 0 while the game goes on, 1 or 2 when that player has won, 3 for a draw:
// the board's own end of the game.
int32_t GameResultOf(const TGameState& state);

// Plays the side to move's cell number `cell` (1..9), or a pass for 0, and
// gives the move to the other side. A pass is the move of a side without a
// ball, and only of such a side. Returns false with `reason` set, and the
// state unchanged, for an empty cell, a pass while a ball is left, a number
// outside 0..9, or any move once the game is over.
bool PlayMove(TGameState& state, int32_t cell, std::string& reason);
