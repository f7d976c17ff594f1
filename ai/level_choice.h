// The computer opponent's three levels, asked for a move of either side:
// what the engine program and the match tool play.
#pragma once

#include <cstdint>

#include "game_state.h"

struct TLevelAnswer {
    int32_t Cell = 0;   // the mover's cell number 1..9, 0 when it has no ball
    int32_t Score = 0;  // the look-ahead's value of that cell
    int64_t Nodes = 0;  // the moves the look-ahead played or scored
};

// The cell that level 1, 3 or 5 (the half-moves it looks ahead) plays for
// the side to move of `state`.
TLevelAnswer ChooseAtLevel(const TGameState& state, int32_t level);
