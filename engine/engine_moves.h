// Moves on a TGameState checked as the engine program's `position`
// command takes them.
#pragma once

#include <cstdint>
#include <string>

#include "game_state.h"

// Plays the side to move's cell number `cell` (1..9), or a pass for 0, and
// gives the move to the other side. A pass is the move of a side without a
// ball, and only of such a side, unless `passAsRulesAllow`: then also
// whenever the state's rules allow it (the program's own, to read a record
// as the window does). Returns false with `reason` set, and the state
// unchanged, for an empty cell, a pass not allowed, a number outside 0..9,
// or any move once the game is over (by the state's rules: by the
// tournament ones a side without a ball has lost or drawn, not passed).
bool PlayCheckedMove(TGameState& state, int32_t cell, std::string& reason,
                     bool passAsRulesAllow = false);
