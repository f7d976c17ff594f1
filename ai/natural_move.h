// The move that a player who looks only a few half-moves ahead, and counts
// nothing but the balls in the bases, finds best: what the master expects
// of such a player when it sets a trap.
#pragma once

#include <cstdint>
#include <functional>

#include "game_state.h"

// The side to move's cell number 1..9 with the best base difference after
// `depth` half-moves of plain minimax (the lowest number among equals); 0
// when that side has no ball. `stopped`, when given, is asked now and then
// and ends the look-ahead with 0 once it says so: a search under a time
// budget cannot wait for it.
int32_t NaturalMove(const TGameState& state, int32_t depth,
                    const std::function<bool()>& stopped = {});
