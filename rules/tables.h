// Cell numbering and the lookup tables every sowing loop walks with.
//
// Cells are indexed 1..18 over the whole board: 1..9 are player 1's (the
// lower row), 10..18 player 2's (the upper row). Sowing follows the rising
// index and wraps from 18 to 1. A cell's number is its place within its
// row, 1..9. All tables are indexed from 1; index 0 is unused.
#pragma once

#include <cstdint>

// The two rules the cycle tables are filled from. They live in their own
// namespace because the tables carry the same names.
namespace PitRule {
int32_t NextPit(int32_t i);  // 1 after 18, else i + 1
int32_t PrevPit(int32_t i);  // 18 before 1, else i - 1
}  // namespace PitRule

extern int32_t OtherPlayer[3];    // [1] = 2, [2] = 1
extern int32_t PitOwner[19];      // 1 for cells 1..9, 2 for cells 10..18
extern int32_t NextPit[19];       // next cell in sowing order
extern int32_t PrevPit[19];       // previous cell in sowing order
extern int32_t PlayerPit[3][10];  // [player][number] -> cell index

// The computer's look-ahead in half-moves: 1, 3 or 5. Written only by the
// main window and its level commands; the computer opponent reads it.
extern int32_t AiDepth;

// Fills the tables. Idempotent; the board calls it once when it is created.
void InitTables();

inline bool IsPlayer(int32_t p) {
    return p == 1 || p == 2;
}
inline bool IsCellIndex(int32_t c) {
    return c >= 1 && c <= 18;
}
inline bool IsCellNumber(int32_t n) {
    return n >= 1 && n <= 9;
}

// The number of a cell within its row, 1..9, for a cell index 1..18.
inline int32_t CellNumber(int32_t cell) {
    return cell <= 9 ? cell : cell - 9;
}
