// A position of the game in the board's own numbering, with the side to
// move: what the master searches and what the engine program is told.
#pragma once

#include <algorithm>
#include <cstdint>

class TBoardPosition;

struct TGameState {
    int32_t Cells[19] = {};  // by cell index 1..18; [0] unused
    int32_t Bases[3] = {};   // by player 1..2; [0] unused
    int32_t Tuz[3] = {};     // by player: claimed cell number in the opponent's row, 0 = none
    int32_t ToMove = 1;      // 1 or 2

    // Nine balls in every cell, empty bases, no tuz, player 1 to move.
    static TGameState Start();

    bool operator==(const TGameState& other) const {
        return std::equal(Cells, Cells + 19, other.Cells) &&
               std::equal(Bases, Bases + 3, other.Bases) && std::equal(Tuz, Tuz + 3, other.Tuz) &&
               ToMove == other.ToMove;
    }
    bool operator!=(const TGameState& other) const { return !(*this == other); }
};

// The board's position with `toMove` to move.
TGameState StateOf(const TBoardPosition& board, int32_t toMove);
