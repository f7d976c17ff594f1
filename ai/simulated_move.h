// One move played on the computer opponent's snapshot, and its score.
//
// Both functions read the lookup tables of tables.h, so InitTables() must
// have run. `player` is 1 or 2 and `cell` a cell number 1..9; an empty
// start cell scores 0 and changes nothing.
#pragma once

#include <cstdint>

#include "ai_position.h"

// Plays `player`'s cell number `cell` of `pos`, writes the position after
// the move to `next` (which must be another object than `pos`) and returns
// the move's score.
int32_t PlayAiMove(const TAiPosition& pos, int32_t player, int32_t cell, TAiPosition& next);

// The score PlayAiMove gives, without building the position after the
// move: all the last level of the look-ahead needs.
int32_t ScoreAiMove(const TAiPosition& pos, int32_t player, int32_t cell);
