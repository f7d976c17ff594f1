// Moves on a TGameState checked as the engine program's `position`
// command takes them.
#pragma once

#include <cstdint>
#include <string>

#include "game_state.h"

// Plays the side to move's cell number `cell` (1..9), or a pass for 0, and
// gives the move to the other side. A pass is the move of a side without a
// ball, and only of such a side. Returns false with `reason` set, and the
// state unchanged, for an empty cell, a pass while a ball is left, a number
// outside 0..9, or any move once the game is over.
bool PlayCheckedMove(TGameState& state, int32_t cell, std::string& reason);
