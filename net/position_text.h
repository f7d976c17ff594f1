// A position written as one short word, the same for the same position:
// what each side of a network game states with a move and checks against
// its own. It is compared as it is written, never read back, so a peer's
// word cannot set up a position.
//
//   9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9/0,0/0,0/1
//
// the cells 1..18 (player 1's row, then player 2's), the two bases, the
// two tuz cells (the claimed cell's number in the opponent's row, 0 for
// none) and the side to move.
#pragma once

#include <string>

#include "game_state.h"

constexpr size_t kMaxPositionText = 128;  // far above the longest position

std::string PositionText(const TGameState& state);
