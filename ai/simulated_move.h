// One move played on the computer opponent's snapshot, and its score.
//
// Both read the lookup tables of tables.h, so InitTables() must have run. `player` is 1 or 2 and
// `cell` a cell number 1..9; an empty start cell scores 0 and changes nothing.
#pragma once

#include <cstdint>

#include "ai_position.h"

// Plays `player`'s cell number `cell` of `pos`, writes the position after
// the move to `next` (which must be another object than `pos`) and returns
// the move's score.
int32_t PlayAiMove(const TAiPosition& pos, int32_t player, int32_t cell, TAiPosition& next);

// The scores PlayAiMove gives to `player`'s moves from `pos`, without
// building the positions after them: all the last level of the look-ahead
// needs. What the moves have in common is worked out once, when the scorer
// is made. `pos` must outlive the scorer and not change meanwhile.
class TMoveScorer {
public:
    TMoveScorer(const TAiPosition& pos, int32_t player);

    // The score of playing cell number `cell` (1..9).
    int32_t Score(int32_t cell) const;

private:
    const TAiPosition& pos_;
    int32_t player_;
    int32_t tuz1_;  // slot of player 1's tuz, 0 for none
    int32_t tuz2_;
    int32_t emptyCells_[9] = {};  // the player's empty cells that are no tuz
    int32_t emptyCount_ = 0;
};
