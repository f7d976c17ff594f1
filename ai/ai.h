// The computer opponent.
//
// TAi works on its own snapshot of the game (ai_position.h), never on the
// board. Its level, the half-moves it looks ahead, is given with every
// question.
//
// The look-ahead is a plain fixed-depth search whose every detail (the
// scores, the integer halving of the penalty, the order of the cells and
// the exact bubble passes of the sort) decides which cell is played. Keep
// it exactly as it is: a "better" search or sort picks other cells.
#pragma once

#include <array>
#include <cstdint>

#include "ai_position.h"

// One of the computer's candidate moves.
struct TMoveChoice {
    int32_t Cell = 0;   // the computer's cell number, 1..9
    int32_t Balls = 0;  // the cell's count; 0 for an empty cell
    int32_t Score = 0;  // the move's value; -10 for an empty cell
};

using TReplyList = std::array<int32_t, 9>;          // by cell number 1..9 at [0..8]
using TCandidateList = std::array<TMoveChoice, 9>;  // built in cell order 1..9

class TAi {
public:
    // Position starts as the start position: 9 balls in every cell, empty
    // bases, no tuz.
    TAi();

    // What the next ChooseMove works on; the game flow overwrites it
    // before every computer turn.
    TAiPosition Position;

    // Plays `Player`'s cell number `Cell` on a copy of `Pos` and rates it.
    // Player must be 1 or 2 and Cell 1..9. An empty start cell gives Score
    // 0 and NewPos equal to Pos.
    void SimulateMove(const TAiPosition& Pos, int32_t Player, int32_t Cell, int32_t& Score,
                      TAiPosition& NewPos) const;

    // The value of `Player` playing cell number `Cell` (which must hold
    // balls) at half-move level `Depth`: its score, less the penalty of the
    // opponent's replies while Depth is below AiDepth.
    int32_t Search(TAiPosition Pos, int32_t Depth, int32_t Player, int32_t Cell,
                   int32_t AiDepth) const;

    // A running average, in cell order, of the replies worth more than 0.
    static int32_t ReplyPenalty(TReplyList Replies);

    // Nine bubble passes that move the better candidates with balls to the
    // front; equal scores swap too.
    static void SortMoves(TCandidateList& List);

    // The computer's cell number for Position looking AiDepth half-moves
    // ahead (1, 3 or 5), or 0 when none of its cells holds a ball.
    int32_t ChooseMove(int32_t AiDepth) const;
};
