// The value the endgame tables keep for a position: who wins with best
// play and in how many half-moves, in one byte.
//
// 0 is a draw: neither side can force a win, so best play goes on for ever
// or ends at 81 each. 1..127 the side to move wins in that many half-moves
// (the fewest he can force), 129..255 he loses in the value less 128 (the
// most the opponent can be held to). A game can be won on the opponent's
// move as well (his balls sown into the mover's tuz), so both kinds of
// count occur for both sides. A count of 127 stands for 127 or more: the
// longest wins of seven balls and more run past it, and their outcome is
// still exact (a win is settled by a losing reply of any length, a loss
// once every reply is a settled win), only their length is not.
#pragma once

#include <cstdint>

enum class ETableOutcome { Draw, Win, Loss };

constexpr int32_t kMaxTablePlies = 127;
constexpr uint8_t kTableDraw = 0;

constexpr uint8_t TableWin(int32_t plies) {
    return static_cast<uint8_t>(plies);
}
constexpr uint8_t TableLoss(int32_t plies) {
    return static_cast<uint8_t>(128 + plies);
}
constexpr ETableOutcome TableOutcome(uint8_t value) {
    return value == kTableDraw ? ETableOutcome::Draw
           : value < 128       ? ETableOutcome::Win
                               : ETableOutcome::Loss;
}
// Half-moves to the end for a win or a loss, 0 for a draw.
constexpr int32_t TablePlies(uint8_t value) {
    return value < 128 ? value : value - 128;
}
// True for every byte a table may hold (128, a loss in none, is no value).
constexpr bool IsTableValue(uint8_t value) {
    return value != 128;
}

// What the tables say of a position, from its side to move.
struct TTableProbe {
    ETableOutcome Outcome = ETableOutcome::Draw;
    int32_t Plies = 0;  // to the end for a win or a loss; 0 for a draw
};
