// Turning the board's position into the computer opponent's snapshot.
#pragma once

#include "ai.h"

class TBoardPosition;

// The board seen from the computer's side, which plays the board's player
// 2: the board's upper row (cells 10..18) becomes slots 1..9, the lower row
// (cells 1..9) slots 10..18, and bases and tuz entries swap players. This
// is a rotation of the cycle by nine cells, so sowing runs in the same
// order. Tuz entries are cell numbers within a row and are copied as they
// are.
TAiPosition AiSnapshot(const TBoardPosition& board);
