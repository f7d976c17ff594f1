// Cell numbering, the board's constants and the lookup tables every sowing
// loop walks with.
//
// Cells are indexed 1..18 over the whole board: 1..9 are player 1's (the
// lower row), 10..18 player 2's (the upper row). Sowing follows the rising
// index and wraps from 18 to 1. A cell's number is its place within its
// row, 1..9. All tables are indexed from 1; index 0 is unused. They are
// worked out by the compiler, so nothing has to fill them before use.
#pragma once

#include <array>
#include <cstdint>

constexpr int32_t kRowCells = 9;                            // cells in each player's row
constexpr int32_t kBoardCells = 18;                         // cells on the whole board
constexpr int32_t kStartBalls = 9;                          // balls in every cell at the start
constexpr int32_t kTotalBalls = kBoardCells * kStartBalls;  // 162, on the board for good
// More than this in a base wins; exactly this, with the other row empty, draws.
constexpr int32_t kHalfOfBalls = kTotalBalls / 2;

// The two rules the cycle tables are made from. They live in their own
// namespace because the tables carry the same names.
namespace PitRule {
constexpr int32_t NextPit(int32_t i) {  // 1 after 18, else i + 1
    return i == kBoardCells ? 1 : i + 1;
}
constexpr int32_t PrevPit(int32_t i) {  // 18 before 1, else i - 1
    return i == 1 ? kBoardCells : i - 1;
}
}  // namespace PitRule

namespace CellTables {
using TByCell = std::array<int32_t, kBoardCells + 1>;
using TByPlayerAndNumber = std::array<std::array<int32_t, kRowCells + 1>, 3>;

template <class Rule>
constexpr TByCell ByCell(Rule rule) {
    TByCell table{};
    for (int32_t cell = 1; cell <= kBoardCells; ++cell) {
        table[cell] = rule(cell);
    }
    return table;
}

constexpr TByPlayerAndNumber MakePlayerPit() {
    TByPlayerAndNumber table{};
    for (int32_t number = 1; number <= kRowCells; ++number) {
        table[1][number] = number;
        table[2][number] = number + kRowCells;
    }
    return table;
}
}  // namespace CellTables

inline constexpr std::array<int32_t, 3> OtherPlayer{0, 2, 1};  // [1] = 2, [2] = 1
// 1 for cells 1..9, 2 for cells 10..18.
inline constexpr CellTables::TByCell PitOwner =
    CellTables::ByCell([](int32_t cell) { return cell <= kRowCells ? 1 : 2; });
inline constexpr CellTables::TByCell NextPit = CellTables::ByCell(PitRule::NextPit);
inline constexpr CellTables::TByCell PrevPit = CellTables::ByCell(PitRule::PrevPit);
// [player][number] -> cell index.
inline constexpr CellTables::TByPlayerAndNumber PlayerPit = CellTables::MakePlayerPit();

// The tables are complete from the start; kept for the name that the
// board's construction has always called first.
inline void InitTables() {}

constexpr bool IsPlayer(int32_t p) {
    return p == 1 || p == 2;
}
constexpr bool IsCellIndex(int32_t c) {
    return c >= 1 && c <= kBoardCells;
}
constexpr bool IsCellNumber(int32_t n) {
    return n >= 1 && n <= kRowCells;
}

// The number of a cell within its row, 1..9, for a cell index 1..18.
constexpr int32_t CellNumber(int32_t cell) {
    return cell <= kRowCells ? cell : cell - kRowCells;
}

// The cell `steps` places after `cell` in sowing order, for any steps >= 0.
// Most moves go less than once round the board: no division for them.
constexpr int32_t CellAfter(int32_t cell, int32_t steps) {
    const int32_t ahead = cell + (steps < kBoardCells ? steps : steps % kBoardCells);
    return ahead > kBoardCells ? ahead - kBoardCells : ahead;
}

// The player who can hold `cell` as his tuz: the owner's opponent. Player
// 1's tuz is always in the upper row, player 2's in the lower one.
constexpr int32_t Claimant(int32_t cell) {
    return OtherPlayer[PitOwner[cell]];
}

// Players take turns, player 1 first: the player to move after `moves`
// half-moves.
constexpr int32_t MoverAfter(int32_t moves) {
    return moves % 2 == 0 ? 1 : 2;
}
