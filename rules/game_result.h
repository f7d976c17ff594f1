// The end of the game. By the program's rules a base of more than half the
// balls wins, and exactly half, with the other player's row empty, draws.
// By the tournament rules a base of more than half wins as well, and the
// game also ends when the side to move has no ball: every ball left on the
// board goes to the owner of its row, and then more than half wins and
// half each draws.
#pragma once

#include <cstdint>

#include "tables.h"

// How many of `player`'s nine cells hold a ball; `cells` by cell index.
inline int32_t NonEmptyCells(const int32_t* cells, int32_t player) {
    const int32_t first = PlayerPit[player][1];
    int32_t nonEmpty = 0;
    for (int32_t cell = first; cell < first + kRowCells; ++cell) {
        nonEmpty += cells[cell] > 0 ? 1 : 0;
    }
    return nonEmpty;
}

// 0 while the game goes on, 1 or 2 for the winner, 3 for a draw; `cells`
// by cell index, `bases` by player. The tests run in this order, each one
// that holds overriding the ones before it; with all the balls on the
// board at most one win can hold, and a draw excludes a win.
inline uint8_t GameResult(const int32_t* cells, const int32_t* bases) {
    if (bases[1] < kHalfOfBalls && bases[2] < kHalfOfBalls) {
        return 0;  // the usual case, decided without counting the rows
    }
    uint8_t result = 0;
    if (bases[1] > kHalfOfBalls) {
        result = 1;
    }
    if (bases[2] > kHalfOfBalls) {
        result = 2;
    }
    if (bases[2] == kHalfOfBalls && NonEmptyCells(cells, 1) == 0) {
        result = 3;
    }
    if (bases[1] == kHalfOfBalls && NonEmptyCells(cells, 2) == 0) {
        result = 3;
    }
    return result;
}

// The balls in `player`'s nine cells; `cells` by cell index.
inline int32_t RowBalls(const int32_t* cells, int32_t player) {
    const int32_t first = PlayerPit[player][1];
    int32_t balls = 0;
    for (int32_t cell = first; cell < first + kRowCells; ++cell) {
        balls += cells[cell];
    }
    return balls;
}

// The tournament rules' result, 0 while the game goes on, with `toMove`
// the side to move; `cells` by cell index, `bases` by player.
inline uint8_t TournamentGameResult(const int32_t* cells, const int32_t* bases, int32_t toMove) {
    if (bases[1] > kHalfOfBalls) {
        return 1;
    }
    if (bases[2] > kHalfOfBalls) {
        return 2;
    }
    if (NonEmptyCells(cells, toMove) > 0) {
        return 0;
    }
    const int32_t first = bases[1] + RowBalls(cells, 1);
    const int32_t second = bases[2] + RowBalls(cells, 2);
    return first > kHalfOfBalls ? 1 : second > kHalfOfBalls ? 2 : 3;
}

// Whether `player` (1 or 2) may still win: all the balls not in the
// opponent's base, gathered in his own, would be more than half. A player
// who cannot win any more can at best draw.
inline bool CanStillWin(const int32_t* bases, int32_t player) {
    return kTotalBalls - bases[3 - player] > kHalfOfBalls;
}
