// A game seen by the computer opponent's look-ahead.
#pragma once

#include "ai_position.h"
#include "game_state.h"

// The game seen from the side to move, as the opponent sees its own side:
// the mover's row in slots 1..9, the other row in slots 10..18, and the
// mover's base and tuz entry first. For the window's computer (the board's
// player 2) this turns the board round by nine cells, a rotation of the
// cycle, so sowing runs in the same order; tuz entries are numbers within
// a row and are copied as they are.
TAiPosition MoverSnapshot(const TGameState& state);
