// The computer opponent's three levels, asked for a move of either side.
#pragma once

#include <cstdint>

#include "ai_position.h"
#include "game_state.h"

// The game seen from the side to move, as the opponent sees its own side:
// the mover's row in slots 1..9 and its base and tuz entry first. For
// player 2 this is the window's snapshot; for player 1 the board as it is.
// Either way the sowing order is the board's.
TAiPosition MoverSnapshot(const TGameState& state);

struct TLevelAnswer {
    int32_t Cell = 0;   // the mover's cell number 1..9, 0 when it has no ball
    int32_t Score = 0;  // the look-ahead's value of that cell
    int64_t Nodes = 0;  // the moves the look-ahead played or scored
};

// The cell that level 1, 3 or 5 (the half-moves it looks ahead) plays for
// the side to move. The level is set for the call only.
TLevelAnswer ChooseAtLevel(const TGameState& state, int32_t level);
