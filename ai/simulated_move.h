// One move played on the computer opponent's snapshot, and its score.
//
// `player` is 1 or 2 and `cell` a cell number 1..9; an empty start cell
// scores 0 and changes nothing.
#pragma once

#include <cstdint>

#include "ai_position.h"

// Plays `player`'s cell number `cell` of `pos`, writes the position after
// the move to `next` (which must be another object than `pos`) and returns
// the move's score.
int32_t PlayAiMove(const TAiPosition& pos, int32_t player, int32_t cell, TAiPosition& next);

// One step of the running average that the look-ahead makes of the
// replies worth more than 0, taken in cell order.
inline int32_t PenaltyStep(int32_t penalty, int32_t reply) {
    return reply > 0 ? (penalty + reply + 1) / 2 : penalty;
}

// What the look-ahead makes of `player`'s move `cell` one level above its
// last: the move's score (-1 should it be negative) less the penalty of
// the opponent's replies, each worth its score (ScoreOnly), folded in cell
// order with PenaltyStep.
// The start cell must hold a ball.
int32_t ValueAboveLastLevel(const TAiPosition& pos, int32_t player, int32_t cell);

// The score PlayAiMove gives `player`'s move `cell` from `pos`, without
// building the position after it: all the last level of the look-ahead
// needs.
int32_t ScoreOnly(const TAiPosition& pos, int32_t player, int32_t cell);
